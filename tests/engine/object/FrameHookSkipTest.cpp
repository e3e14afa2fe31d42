// The frame loop calls a per-frame hook only on components whose type
// overrides it. These cases are where leaving the others out could change
// what a frame does: how an override is recognised, the order of the calls
// that remain, and components that come, go, or are enabled around a pass.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::FrameHook;
using eng::FrameHookBit;
using eng::SceneObject;
using Journal = std::vector<std::string>;

// --- Recognising overrides ------------------------------------------------------

struct NoHooks : eng::Component {};
struct PrivateUpdate : eng::Component {
private:
    void Update() override {}
};
struct LateAndGui : eng::Component {
protected:
    void LateUpdate() override {}
    void OnGUI() override {}
};
// Inherits its base's override without restating it.
struct InheritsLate : LateAndGui {};
// Overrides a hook its direct base left alone and calls that base's (empty) one.
struct CallsBaseFixed : NoHooks {
    void FixedUpdate() override { NoHooks::FixedUpdate(); }
};
// Another Update, with another signature, hides the base's name.
struct HidesUpdate : eng::Component {
    void Update(int) {}
};
struct SecondBase {
    virtual ~SecondBase() = default;
    virtual void Update() {}
};
// The name Update is ambiguous between the two bases.
struct TwoUpdates : eng::Component, SecondBase {};

constexpr std::uint8_t Bits(std::initializer_list<FrameHook> hooks) {
    std::uint8_t bits = 0;
    for (FrameHook hook : hooks) bits |= FrameHookBit(hook);
    return bits;
}

TEST(FrameHookOverridesTest, AHookCountsAsLeftAloneOnlyWhenItIsPlainlyTheBasesOwn) {
    EXPECT_EQ(eng::FrameHookOverrides<NoHooks>::mask, 0);
    EXPECT_EQ(eng::FrameHookOverrides<PrivateUpdate>::mask, Bits({FrameHook::Update}));
    EXPECT_EQ(eng::FrameHookOverrides<LateAndGui>::mask, Bits({FrameHook::LateUpdate, FrameHook::OnGUI}));
    EXPECT_EQ(eng::FrameHookOverrides<InheritsLate>::mask, Bits({FrameHook::LateUpdate, FrameHook::OnGUI}));
    EXPECT_EQ(eng::FrameHookOverrides<CallsBaseFixed>::mask, Bits({FrameHook::FixedUpdate}));
    // Unclear cases are called, as before.
    EXPECT_EQ(eng::FrameHookOverrides<HidesUpdate>::mask, Bits({FrameHook::Update}));
    EXPECT_EQ(eng::FrameHookOverrides<TwoUpdates>::mask, Bits({FrameHook::Update}));
}

// --- The calls a frame makes ----------------------------------------------------

struct Noter : eng::Component {
    Journal* journal;
    std::string label;
    Noter(Journal& journal, std::string label) : journal(&journal), label(std::move(label)) {}
    void Note(const char* hook) { journal->push_back(label + "." + hook); }
};
struct UpdateOnly : Noter {
    using Noter::Noter;
    void Update() override { Note("Update"); }
};
struct LateOnly : Noter {
    using Noter::Noter;
    void LateUpdate() override { Note("LateUpdate"); }
};
struct EveryHook : Noter {
    using Noter::Noter;
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
};
struct StartOnly : Noter {
    using Noter::Noter;
    void Start() override { Note("Start"); }
};
// Enables another component from its Start.
struct EnablesInStart : Noter {
    eng::Component* target = nullptr;
    using Noter::Noter;
    void Start() override {
        Note("Start");
        target->SetEnabled(true);
    }
};
// Runs an action in its Update.
struct Actor : eng::Component {
    std::function<void()> action;
    void Update() override {
        if (action) action();
    }
};

constexpr float STEP = 0.25f;

class FrameHookSkipTest : public kit::EngineFixture {
protected:
    Journal journal;
    void SetUp() override { kit.Time().fixedDeltaTime = STEP; }
    Journal Take() { return std::exchange(journal, {}); }
    // One frame with exactly one fixed step.
    Journal Frame() {
        kit.Tick(STEP);
        return Take();
    }
};

TEST_F(FrameHookSkipTest, EachHookReachesItsComponentsInCreationOrderAcrossObjects) {
    SceneObject& first = eng::CreateObject("First");
    SceneObject& second = eng::CreateObject("Second");
    second.AddComponent<LateOnly>(journal, "a");
    first.AddComponent<NoHooks>();
    first.AddComponent<EveryHook>(journal, "b");
    second.AddComponent<UpdateOnly>(journal, "c");
    first.AddComponent<LateOnly>(journal, "d");
    second.AddComponent<EveryHook>(journal, "e");
    EXPECT_EQ(Frame(), (Journal{"b.Start", "e.Start", "b.FixedUpdate", "e.FixedUpdate", "b.Update", "c.Update",
                                "e.Update", "a.LateUpdate", "b.LateUpdate", "d.LateUpdate", "e.LateUpdate",
                                "b.OnGUI", "e.OnGUI"}));
}

TEST_F(FrameHookSkipTest, ComponentsEnabledDisabledOrDestroyedDuringAPassAreTakenAsTheyAreWhenReached) {
    SceneObject& object = eng::CreateObject("Object");
    Actor& actor = object.AddComponent<Actor>();
    UpdateOnly& destroyed = object.AddComponent<UpdateOnly>(journal, "destroyed");
    EveryHook& reenabled = object.AddComponent<EveryHook>(journal, "reenabled");
    LateOnly& disabled = object.AddComponent<LateOnly>(journal, "disabled");
    EveryHook& neverStarted = object.AddComponent<EveryHook>(journal, "neverStarted");
    neverStarted.SetEnabled(false);
    Frame();
    reenabled.SetEnabled(false);

    actor.action = [&] {
        eng::DestroyImmediate(destroyed);
        reenabled.SetEnabled(true);
        disabled.SetEnabled(false);
        neverStarted.SetEnabled(true);
        object.AddComponent<EveryHook>(journal, "added");
        actor.action = nullptr;
    };
    // A started component enabled again is called for the rest of the frame;
    // one enabled for the first time, like one added, waits for its Start.
    EXPECT_EQ(Frame(), (Journal{"reenabled.Update", "reenabled.LateUpdate", "reenabled.OnGUI"}));
    EXPECT_EQ(Frame(), (Journal{"neverStarted.Start", "added.Start", "reenabled.FixedUpdate", "neverStarted.FixedUpdate",
                                "added.FixedUpdate", "reenabled.Update", "neverStarted.Update", "added.Update",
                                "reenabled.LateUpdate", "neverStarted.LateUpdate", "added.LateUpdate",
                                "reenabled.OnGUI", "neverStarted.OnGUI", "added.OnGUI"}));
}

TEST_F(FrameHookSkipTest, AfterMostComponentsAreDestroyedTheRestKeepTheirOrderAndCanStillBeDestroyed) {
    // Enough gone that the runtime's lists close their gaps at the end of the frame.
    SceneObject& object = eng::CreateObject("Object");
    std::vector<eng::Component*> doomed;
    for (int i = 0; i < 6; ++i) doomed.push_back(&object.AddComponent<EveryHook>(journal, "doomed"));
    EveryHook& kept = object.AddComponent<EveryHook>(journal, "kept");
    UpdateOnly& alsoKept = object.AddComponent<UpdateOnly>(journal, "alsoKept");
    EveryHook& last = object.AddComponent<EveryHook>(journal, "last");
    StartOnly& waiting = object.AddComponent<StartOnly>(journal, "waiting");
    waiting.SetEnabled(false);
    Frame();
    for (eng::Component* component : doomed) eng::Destroy(*component);
    Frame();

    eng::DestroyImmediate(alsoKept);
    object.AddComponent<LateOnly>(journal, "new");
    // One added between frames is called from the next frame on, after the others.
    EXPECT_EQ(Frame(), (Journal{"kept.FixedUpdate", "last.FixedUpdate", "kept.Update", "last.Update",
                                "kept.LateUpdate", "last.LateUpdate", "new.LateUpdate", "kept.OnGUI", "last.OnGUI"}));
    eng::DestroyImmediate(kept);
    waiting.SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"waiting.Start", "last.FixedUpdate", "last.Update", "last.LateUpdate",
                                "new.LateUpdate", "last.OnGUI"}));
}

TEST_F(FrameHookSkipTest, AnOlderComponentEnabledByAStartStartsOnTheNextFrame) {
    SceneObject& object = eng::CreateObject("Object");
    StartOnly& early = object.AddComponent<StartOnly>(journal, "early");
    early.SetEnabled(false);
    EnablesInStart& enabler = object.AddComponent<EnablesInStart>(journal, "enabler");
    enabler.target = &early;
    EXPECT_EQ(Frame(), Journal{"enabler.Start"});
    EXPECT_EQ(Frame(), Journal{"early.Start"});
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
