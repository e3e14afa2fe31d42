#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

class TabClaimTest : public kit::UiFixture {
protected:
    eng::SceneObject& canvas = uitest::MakeCanvas();
};

// A form that walks its own fields turns the event system's Tab off; given
// back, Tab moves the selection again.
TEST_F(TabClaimTest, TabMovesTheSelectionOnlyWhileNoFormHasTakenItOver) {
    eng::SceneObject& first = uitest::MakeBox(canvas, "First", {0, 0}, {100, 40});
    first.AddComponent<eng::Button>();
    uitest::MakeBox(canvas, "Second", {0, 100}, {100, 40}).AddComponent<eng::Button>();
    eng::EventSystem& events = *eng::EventSystem::Current();
    events.SetSelectedGameObject(&first);

    events.tabNavigation = false;
    ui.PressKey(eng::KeyCode::Tab);
    EXPECT_EQ(events.GetCurrentSelectedGameObject(), &first);

    events.tabNavigation = true;
    ui.PressKey(eng::KeyCode::Tab);
    EXPECT_EQ(events.GetCurrentSelectedGameObject()->Name(), "Second");
}

}  // namespace
