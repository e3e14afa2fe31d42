// The tutorial's step panels and combo explanation in the game's window at
// 1920 x 1080 and 2340 x 1080, read back through the capture service: a step
// over the darkened screen, a step without overlay, and the combo explanation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <cstdlib>
#include <filesystem>

#include "core/managers/GlobalManager.h"
#include "data/managers/DataManager.h"
#include "tests/kit/DataTestKit.h"
#include "engine/object/SceneObject.h"
#include "progression/TutorialManager.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::managers::TutorialManager;
using namespace desktop_test::palette;

// The id doubles as the panel's name: the test finds the panel under Tutorial_Container by it. The
// eventId names the manager's event that the test invokes to bring the step up.
std::shared_ptr<jyr::model::TutorialStep> Step(const std::string& id, const std::string& eventId, bool overlay) {
    auto step = std::make_shared<jyr::model::TutorialStep>();
    step->id = id;
    step->eventId = eventId;
    step->isOverlayActive = overlay;
    return step;
}

class TutorialWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    // A fatal assertion ends only SetUp, but gtest then skips the test body, so the test never
    // runs with a null tutorial or a window that failed to open.
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Start());
        window->HideLogin();
        ASSERT_TRUE(desktop_test::LoadSampleContent());
        // The combo explanation's text is one of the game's screen texts.
        jyr::managers::DataManager& data = *jyr::managers::GlobalManager::Instance()->dataManager;
        // Without MAREVO_SOURCE_DIR the texts are looked for under the working directory, so the
        // test must then be started from the source root.
        const char* source = std::getenv("MAREVO_SOURCE_DIR");
        const std::filesystem::path texts =
            std::filesystem::path(source ? source : ".") / "content" / "Game" / "English" / "UIGame_English.xml";
        ASSERT_TRUE(data.SetData_LocUIGame(datatest::ReadFileBytes(texts)));
        tutorial = jyr::managers::GlobalManager::Instance()->tutorialManager.get();
        ASSERT_NE(tutorial, nullptr);
        tutorial->InitData();
    }

    std::unique_ptr<ShippedGameWindow> window;
    // Borrowed from the GlobalManager's smart pointer, so the fixture must not delete it.
    TutorialManager* tutorial = nullptr;
};

TEST_P(TutorialWindowTest, StepsAndTheComboExplanationAreDrawnOverTheScreens) {
    window->Frames(30);
    // Taken before any step is shown; its pixels are the reference for both the darkened and the
    // undarkened screen.
    const eng::PixelImage before = window->Shot("TutorialNone");
    auto steps = jyr::model::NewList<std::shared_ptr<jyr::model::TutorialStep>>();
    steps->push_back(Step("Map_Tuto_1_Step_01", "OnWelcomePopupClosed", true));
    steps->push_back(Step("Map_Tuto_3_Step_02", "OnMissionListShown", false));
    tutorial->InitSteps(steps, "");

    tutorial->OnWelcomePopupClosed.Invoke([] {}, {});
    window->Frames(30);
    const eng::PixelImage overlaid = window->Shot("TutorialStepWithOverlay");
    // Measured once, while the first step is up, and used again for the second step's shot, so
    // both panels have to cover the same sample points.
    const desktop_test::PixelRect panel = window->PixelsOf("Canvas/UI/Tutorial_Container/Map_Tuto_1_Step_01");
    EXPECT_TRUE(Near(PixelAt(overlaid, (panel.left + panel.right) / 2, panel.bottom - 20), SAND, 12));
    const desktop_test::PixelRect next = window->PixelsOf("Canvas/UI/Tutorial_Container/Map_Tuto_1_Step_01/NextButton");
    EXPECT_TRUE(Near(PixelAt(overlaid, next.left + 10, (next.top + next.bottom) / 2), LAGOON, 12));
    // Below the panel the screen is darkened by the overlay.
    const eng::Color under = PixelAt(before, panel.left, panel.bottom + 200);
    const eng::Color dark = PixelAt(overlaid, panel.left, panel.bottom + 200);
    // The channel sums are compared: a pixel of 200, 180, 120 sums to 500 and must fall below 300.
    // A black reference pixel would fail, since 0 is not less than 0.
    EXPECT_LT(dark.r + dark.g + dark.b, (under.r + under.g + under.b) * 0.6f);

    tutorial->OnMissionListShown.Invoke([] {}, {});
    window->Frames(30);
    const eng::PixelImage plain = window->Shot("TutorialStepWithoutOverlay");
    // The same pixel has to be back at its first colour, which shows that the second step also
    // took away the overlay left by the first.
    EXPECT_TRUE(Near(PixelAt(plain, panel.left, panel.bottom + 200), under, 12));
    EXPECT_TRUE(Near(PixelAt(plain, (panel.left + panel.right) / 2, panel.bottom - 20), SAND, 12));

    tutorial->CloseTutoPopups();
    tutorial->ShowTutoComboPopup([] {}, {});
    window->Frames(30);
    const eng::PixelImage combo = window->Shot("TutorialCombo");
    // Here the rectangle comes from the child named Panel, whereas a step is measured by its own
    // root object.
    const desktop_test::PixelRect comboPanel = window->PixelsOf("Canvas/UI/Tutorial_Container/Tutorial_Combo/Panel");
    EXPECT_TRUE(Near(PixelAt(combo, (comboPanel.left + comboPanel.right) / 2, comboPanel.bottom - 20), SAND, 12));
}

// Runs the test once per layout; GetParam hands the layout to the window in SetUp.
INSTANTIATE_TEST_SUITE_P(Layouts, TutorialWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
