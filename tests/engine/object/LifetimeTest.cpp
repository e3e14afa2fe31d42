/*
 * Checks when destroyed objects and components disappear, as seen through Ref handles, lookup by
 * name and the component count. Destroy leaves its target usable until the end of a frame, while
 * DestroyImmediate removes it before returning; both take children and their components along.
 * After removal a handle reads null instead of dangling.
 */
#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Find.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::Ref;
using eng::SceneObject;

struct Marker : eng::Component {};

// Destroys a target during its own Update, to see deferred destruction from
// inside the frame.
struct DestroyOnUpdate : eng::Component {
    Ref<SceneObject> target;
    bool stillFoundAfterDestroy = false;
    void Update() override {
        // The handle is reset after the first kill, so later updates stop here.
        if (!target) return;
        eng::Destroy(*target);
        // Runs right after Destroy, still inside the frame: both the lookup and the handle must
        // reach the target. The result is stored because the test can only look once the tick is
        // over.
        stillFoundAfterDestroy = eng::FindObject(target->Name()) != nullptr && target;
        target.Reset();
    }
};

class LifetimeTest : public kit::EngineFixture {};

TEST_F(LifetimeTest, DestroyedObjectIsFoundUntilTheEndOfTheFrameThenEveryHandleReadsNull) {
    SceneObject& doomed = eng::CreateObject("Doomed");
    SceneObject& child = doomed.CreateChild("Child");
    Marker& marker = child.AddComponent<Marker>();
    Ref<SceneObject> doomedRef(doomed), childRef(child);
    Ref<Marker> markerRef(marker);
    auto& killer = eng::CreateObject("Killer").AddComponent<DestroyOnUpdate>();
    killer.target = doomedRef;

    kit.Tick();

    EXPECT_TRUE(killer.stillFoundAfterDestroy);
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(eng::FindObject("Doomed"), nullptr);
}

TEST_F(LifetimeTest, DeferredDestroyOutsideAFrameWaitsForTheNextFrameEnd) {
    SceneObject& doomed = eng::CreateObject("Doomed");
    Ref<SceneObject> handle(doomed);
    eng::Destroy(doomed);
    eng::Destroy(doomed);  // twice is harmless
    // No frame was running, so the object is only marked and stays reachable until the next tick
    // ends.
    EXPECT_TRUE(handle);
    EXPECT_TRUE(doomed.IsDestroyPending());
    EXPECT_EQ(eng::FindObject("Doomed"), &doomed);
    kit.Tick();
    EXPECT_FALSE(handle);
}

TEST_F(LifetimeTest, DestroyImmediateClearsAtOnceWithTheSubtreeAndItsComponents) {
    SceneObject& parent = eng::CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    Ref<Marker> childMarker(child.AddComponent<Marker>());
    Ref<SceneObject> childRef(child);
    Ref<SceneObject> parentRef(parent);

    eng::DestroyImmediate(parent);

    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childMarker);
    EXPECT_EQ(eng::FindObject("Child"), nullptr);
}

TEST_F(LifetimeTest, DestroyingOneComponentLeavesItsObject) {
    SceneObject& object = eng::CreateObject("Holder");
    Ref<Marker> first(object.AddComponent<Marker>());
    // A second component of the same type; the count of 1 at the end shows that only the chosen
    // one was removed.
    object.AddComponent<Marker>();
    eng::Destroy(*first);
    EXPECT_TRUE(first);
    kit.Tick();
    EXPECT_FALSE(first);
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST_F(LifetimeTest, HandlesCompareByTheTargetTheyReadNow) {
    SceneObject& a = eng::CreateObject("A");
    SceneObject& b = eng::CreateObject("B");
    Ref<SceneObject> first(a), second(a), other(b);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == other);
    // Both handles pointed at this object, so both now read null and still compare equal.
    eng::DestroyImmediate(a);
    EXPECT_TRUE(first == nullptr);
    EXPECT_TRUE(first == second);
}

}  // namespace
