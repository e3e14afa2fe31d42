/*
 * Checks when toggles change, whom they notify and in what order, alone and in a group. MakeToggle
 * places toggles side by side and has each write its changes to a shared journal, which the tests
 * empty with Take after each step. Changes come both from code and from simulated taps, since the
 * two differ for a toggle that is not interactable.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

using uitest::Journal;

class ToggleTest : public kit::UiFixture {
protected:
    eng::Toggle& MakeToggle(const std::string& name, bool on, eng::ToggleGroup* group) {
        eng::SceneObject& object = uitest::MakeBox(canvas, name, {offset, 0}, {100, 100});
        // The offset spaces the boxes out, and its new value also gives each toggle's handler a
        // key of its own: 200 for the first, 400 for the second.
        offset += 200;
        auto& toggle = object.AddComponent<eng::Toggle>();
        toggle.SetIsOnWithoutNotify(on);
        toggle.onValueChanged.Add(eng::HandlerKey::Explicit(this, static_cast<int>(offset)),
                                  [this, name](bool value) { journal.push_back(name + (value ? ".on" : ".off")); }).Release();
        // Joining the group comes last, after the handler is added, so a notification caused by
        // joining would reach the journal.
        toggle.SetGroup(group);
        return toggle;
    }
    // Returns the entries and leaves the journal empty, so each check sees only what happened
    // since the last one.
    Journal Take() { return std::exchange(journal, {}); }

    eng::SceneObject& canvas = uitest::MakeCanvas();
    // Must stay declared after canvas: members are initialized in declaration order, and this one
    // uses it.
    eng::ToggleGroup& group = canvas.AddComponent<eng::ToggleGroup>();
    Journal journal;
    float offset = 0;
};

TEST_F(ToggleTest, SwitchingGroupFromAToBTurnsBOnThenNotifiesAOffThenBOn) {
    eng::Toggle& a = MakeToggle("A", true, &group);
    eng::Toggle& b = MakeToggle("B", false, &group);
    std::vector<std::string> seenByAOff;
    // When A hears it went off, B is already on.
    a.onValueChanged.Add(eng::HandlerKey::Explicit(&seenByAOff), [&](bool) { seenByAOff.push_back(b.IsOn() ? "B on" : "B off"); }).Release();

    // Both states change before either handler runs; the toggle going off is then notified first.
    b.SetIsOn(true);
    EXPECT_EQ(Take(), (Journal{"A.off", "B.on"}));
    EXPECT_EQ(seenByAOff, (std::vector<std::string>{"B on"}));
    EXPECT_FALSE(a.IsOn());

    // The same switch by the player.
    ui.Tap("Canvas/A");
    EXPECT_EQ(Take(), (Journal{"B.off", "A.on"}));
}

TEST_F(ToggleTest, OnlyRealChangesNotify) {
    eng::Toggle& a = MakeToggle("A", true, &group);
    eng::Toggle& b = MakeToggle("B", false, &group);

    a.SetIsOn(true);
    b.SetIsOn(false);
    EXPECT_EQ(Take(), Journal{});

    // The last toggle on cannot go off while the group forbids it: no change, no notification.
    a.SetIsOn(false);
    EXPECT_TRUE(a.IsOn());
    ui.Tap("Canvas/A");
    EXPECT_EQ(Take(), Journal{});

    group.allowSwitchOff = true;
    a.SetIsOn(false);
    EXPECT_EQ(Take(), Journal{"A.off"});
    EXPECT_FALSE(group.AnyTogglesOn());

    // The silent setter still changes the state; only the notification is left out.
    b.SetIsOnWithoutNotify(true);
    EXPECT_EQ(Take(), Journal{});
    EXPECT_TRUE(b.IsOn());
}

TEST_F(ToggleTest, ToggleWithoutGroupFlipsOnClickWhenInteractable) {
    eng::Toggle& solo = MakeToggle("Solo", false, nullptr);
    ui.Tap("Canvas/Solo");
    ui.Tap("Canvas/Solo");
    EXPECT_EQ(Take(), (Journal{"Solo.on", "Solo.off"}));

    solo.SetInteractable(false);
    ui.Tap("Canvas/Solo");
    EXPECT_EQ(Take(), Journal{});
    // Code still sets a control the player cannot operate.
    solo.SetIsOn(true);
    EXPECT_EQ(Take(), Journal{"Solo.on"});
}

TEST_F(ToggleTest, GroupSetAllTogglesOffAndJoiningSwitchesOthersOff) {
    eng::Toggle& a = MakeToggle("A", true, &group);
    eng::Toggle& b = MakeToggle("B", true, nullptr);
    EXPECT_EQ(Take(), Journal{});
    b.SetGroup(&group);  // joining while on: A goes off
    EXPECT_EQ(Take(), Journal{"A.off"});
    // B was on before it joined, so its state did not change and it sent nothing.
    EXPECT_EQ(group.ActiveToggles(), (std::vector<eng::Toggle*>{&b}));

    // This turns off even the last toggle on, which SetIsOn(false) cannot do while allowSwitchOff
    // is false, and it leaves that flag as it was.
    group.SetAllTogglesOff();
    EXPECT_EQ(Take(), Journal{"B.off"});
    EXPECT_FALSE(group.allowSwitchOff);
    EXPECT_FALSE(a.IsOn());
}

TEST_F(ToggleTest, HandlerDestroyingTheToggleBeingSwitchedOnIsSurvived) {
    eng::Toggle& a = MakeToggle("A", true, &group);
    eng::Toggle& b = MakeToggle("B", false, &group);
    // This runs inside b.SetIsOn, between B's change and B's notification. The reference b dangles
    // afterwards, so the checks below use only the journal and the group.
    a.onValueChanged.Add(eng::HandlerKey::Explicit(&group), [&](bool) { eng::DestroyImmediate(b.Object()); }).Release();
    b.SetIsOn(true);
    EXPECT_EQ(Take(), Journal{"A.off"}) << "B's own notification is not sent from a destroyed toggle";
    EXPECT_TRUE(group.ActiveToggles().empty());
}

}  // namespace
