/*
 * Takes components through creation, activation, frames and destruction, and compares the hooks
 * they receive with an exact list. Recorders append to the fixture's journal and Take empties it,
 * so each comparison sees only the calls made since the last Take. Where Start is not the point, a
 * test ticks once and throws that journal away before the step it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::SceneObject;
using Journal = std::vector<std::string>;

// Writes "<label>.<hook>" for every hook it receives.
struct Recorder : eng::Component {
    // Not owned. All recorders of a test share one journal, which is what makes the order of calls
    // between components visible.
    Journal* journal = nullptr;
    std::string label;
    Recorder(Journal& journal, std::string label) : journal(&journal), label(std::move(label)) {}
    void Note(const char* hook) { journal->push_back(label + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// Adds a recorder to its own object during its Start or its first Update.
struct Spawner : eng::Component {
    Journal* journal;
    bool inStart;
    bool spawned = false;
    Spawner(Journal& journal, bool inStart) : journal(&journal), inStart(inStart) {}
    void Spawn() {
        // Update calls this every frame, and Start may have called it already; the flag keeps it
        // to one recorder.
        if (spawned) return;
        spawned = true;
        journal->push_back("spawn");
        Object().AddComponent<Recorder>(*journal, "late");
    }
    void Start() override {
        // When this spawns, the Update that follows finds the flag set and does nothing.
        if (inStart) Spawn();
    }
    void Update() override { Spawn(); }
};

class LifecycleTest : public kit::EngineFixture {
protected:
    Journal journal;
    // Leaves an empty journal behind, so the next comparison starts from nothing.
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, AddedComponentGetsAwakeAndEnableAtOnceThenStartBeforeItsFirstUpdate) {
    SceneObject& object = eng::CreateObject("Object");
    object.AddComponent<Recorder>(journal, "a");
    // No frame has run yet: Awake and OnEnable come from within AddComponent, while Start waits
    // for the tick.
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
    kit.Tick();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    kit.Tick();
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    SceneObject& second = eng::CreateObject("Second");
    SceneObject& first = eng::CreateObject("First");
    // The components alternate between the objects, so a pass that went object by object would
    // give 1, 3, 2 and fail.
    second.AddComponent<Recorder>(journal, "1");
    first.AddComponent<Recorder>(journal, "2");
    second.AddComponent<Recorder>(journal, "3");
    kit.Tick();
    // Drops Awake, OnEnable, Start and the first updates; only the second frame is compared.
    Take();
    kit.Tick();
    EXPECT_EQ(Take(), (Journal{"1.Update", "2.Update", "3.Update", "1.LateUpdate", "2.LateUpdate", "3.LateUpdate"}));
}

class MidFrameTest : public LifecycleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MidFrameTest, ComponentAddedMidFrameStartsOnTheNextFrameBeforeItsFirstUpdate) {
    eng::CreateObject("Object").AddComponent<Spawner>(journal, GetParam());
    kit.Tick();
    // Both cases expect the same journal. The new component is awake and enabled before
    // AddComponent returns, but gets no Start, Update or LateUpdate in this frame, even when it
    // was added as early as Start.
    EXPECT_EQ(Take(), (Journal{"spawn", "late.Awake", "late.OnEnable"}));
    kit.Tick();
    EXPECT_EQ(Take(), (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

// The parameter is Spawner's inStart flag; the lambda turns it into a readable test name.
INSTANTIATE_TEST_SUITE_P(Cases, MidFrameTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "FromStart" : "FromUpdate"); });

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutASecondAwakeOrStart) {
    SceneObject& parent = eng::CreateObject("Parent");
    parent.CreateChild("Child").AddComponent<Recorder>(journal, "c");
    kit.Tick();
    Take();

    // Only the parent is switched off, yet the component on the child gets OnDisable at once, and
    // the frame after it calls nothing.
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Journal{"c.OnDisable"}));
    kit.Tick();
    EXPECT_TRUE(Take().empty());

    parent.SetActive(true);
    kit.Tick();
    // The component has already been awoken and started, so coming back brings only OnEnable and
    // then the normal updates.
    EXPECT_EQ(Take(), (Journal{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentOnAnInactiveObjectWaitsForItsFirstActivationToAwake) {
    SceneObject& object = eng::CreateObject("Sleeper");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "s");
    // A whole frame passes to show that Awake is held back by the inactive object and not merely
    // delayed until a tick.
    kit.Tick();
    EXPECT_TRUE(Take().empty());
    object.SetActive(true);
    // Activation itself makes both calls, without waiting for a frame.
    EXPECT_EQ(Take(), (Journal{"s.Awake", "s.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsNotUpdatedAndGetsStartOnlyOnceEnabled) {
    SceneObject& object = eng::CreateObject("Object");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "r");
    // Disabled before its first frame, so Start is still owed; it comes in the first frame after
    // the component is enabled again.
    recorder.SetEnabled(false);
    kit.Tick();
    EXPECT_EQ(Take(), (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    recorder.SetEnabled(true);
    kit.Tick();
    EXPECT_EQ(Take(), (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyCallsDisableThenDestroyForTheWholeSubtree) {
    SceneObject& parent = eng::CreateObject("Parent");
    parent.AddComponent<Recorder>(journal, "p");
    parent.CreateChild("Child").AddComponent<Recorder>(journal, "c");
    kit.Tick();
    Take();
    // This only marks the subtree. The next frame still updates both components, and the teardown
    // follows at its end: OnDisable for parent and child first, then OnDestroy for both, so no
    // OnDestroy runs while another component of the subtree is still enabled.
    eng::Destroy(parent);
    EXPECT_TRUE(Take().empty());
    kit.Tick();
    EXPECT_EQ(Take(), (Journal{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                               "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, ANeverAwokenComponentGetsNoDestroyCall) {
    SceneObject& object = eng::CreateObject("Sleeper");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "s");
    // The component never had its Awake, so neither OnDisable nor OnDestroy is called to balance
    // it.
    eng::DestroyImmediate(object);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ReparentingFollowsTheNewParentsActivity) {
    SceneObject& sleeping = eng::CreateObject("Sleeping");
    sleeping.SetActive(false);
    SceneObject& mover = eng::CreateObject("Mover");
    mover.AddComponent<Recorder>(journal, "m");
    Take();
    // The move alone disables the component, because activity depends on the parents too. The
    // mover's own active state is untouched, which is why returning to the root is enough to
    // enable it again.
    mover.SetParent(&sleeping);
    EXPECT_EQ(Take(), (Journal{"m.OnDisable"}));
    EXPECT_FALSE(mover.IsActiveInHierarchy());
    mover.SetParent(nullptr);
    EXPECT_EQ(Take(), (Journal{"m.OnEnable"}));
    // Leaving the parent makes the object a root in the same scene.
    EXPECT_EQ(mover.GetScene(), sleeping.GetScene());
}

TEST_F(LifecycleTest, OnlyRootObjectsCanPersist) {
    SceneObject& child = eng::CreateObject("Root").CreateChild("Child");
    // The request is refused: the flag stays false and the console names the object by its full
    // path.
    child.MarkPersistent();
    EXPECT_FALSE(child.IsPersistent());
    EXPECT_TRUE(kit.Console().Contains("only root objects can persist across scene loads; 'Root/Child'"));
}

TEST_F(LifecycleTest, ApplicationFocusAndQuitReachEnabledActiveComponents) {
    eng::CreateObject("On").AddComponent<Recorder>(journal, "on");
    SceneObject& off = eng::CreateObject("Off");
    off.AddComponent<Recorder>(journal, "off");
    // This object was active when its recorder was added, so its silence below comes from being
    // inactive now and not from never having been awoken.
    off.SetActive(false);
    Take();
    kit.Engine().NotifyApplicationFocus(false);
    kit.Engine().NotifyApplicationFocus(true);
    kit.Engine().NotifyApplicationQuit();
    EXPECT_EQ(Take(), (Journal{"on.Blur", "on.Focus", "on.Quit"}));
}

}  // namespace
