// The quiz screen and the mission panel in the game's window at 1920 x 1080
// and 2340 x 1080, as the start-up binds them, read back through the capture
// service: the panel with its profile popup, then a quiz with its solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/GlobalViewsManager.h"
#include "engine/object/SceneObject.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/QteView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::views::LocString;
using namespace desktop_test::palette;

// Draws the mission panel and the quiz in a real game window and compares single pixels with the
// palette, once for each layout. SetUp waits until the start-up has bound both views and then
// hides the login, after which the test calls the views directly. Frames are run after each change
// so that the drawing catches up before a shot is taken. Sample points are offsets from rectangles
// looked up in the scene, so they follow the panels when the window's width changes.
class QuizPanelWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        // Comes first because the window opened below needs a display.
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // Each pointer is tested before it is followed, as the condition may be asked before the
        // registry or its views exist. The animators are the sign that a view has been bound, not
        // merely created.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->qteView && views->qteView->qteAnimator && views->missionLeftPanelView &&
                   views->missionLeftPanelView->leftPanelAnimator;
        }));
        window->HideLogin();
        auto* views = jyr::managers::GlobalViewsManager::Instance();
        quiz = views->qteView.Get();
        panel = views->missionLeftPanelView.Get();
    }

    std::unique_ptr<ShippedGameWindow> window;
    // Both views belong to the registry and are only borrowed here; they stay null if SetUp stops
    // early.
    jyr::views::QteView* quiz = nullptr;
    jyr::views::MissionLeftPanelView* panel = nullptr;
};

TEST_P(QuizPanelWindowTest, ThePanelAndTheQuizAreDrawnWhereTheirPanelsAre) {
    panel->InitLocalisation(nullptr, LocString{"1 day", ""}, LocString{"XXX days", ""},
                            LocString{"Mission profile", ""});
    panel->InitLeftPanel("Mission4", LocString{"A family by the sea", ""}, 3, LocString{"One week", ""}, "1200",
                         LocString{"Family", ""}, {LocString{"Beach", ""}, LocString{"Culture", ""}},
                         LocString{"Travels often", ""}, 0, 100, 20, 80);
    panel->ShowWithoutPopup();
    panel->SetVisibilityTurns(true);
    panel->SetVisualNumberOfTurns(1, 3);
    panel->SetLengthOfStayLogo(1);
    panel->SetScore(40, false);
    panel->SetLocation(LocString{"Old town", ""});
    window->Frames(30);
    const eng::PixelImage panelFrame = window->Shot("MissionPanel");
    const desktop_test::PixelRect budget = window->PixelsOf("Canvas/UI/LeftPanel/Indicators/Diamond_Indicator");
    // The point lies 100 pixels in from the indicator's left edge, at half its height.
    EXPECT_TRUE(Near(PixelAt(panelFrame, budget.left + 100, (budget.top + budget.bottom) / 2), HARBOUR, 12));
    panel->SetVisilityLeftPopup(true, true);
    window->Frames(60);
    const eng::PixelImage popupFrame = window->Shot("MissionPanelPopup");
    const desktop_test::PixelRect popup = window->PixelsOf("Canvas/UI/LeftPanel/Profil_Popup");
    // Rows count downwards, so subtracting from bottom moves up into the popup: 30 pixels in from
    // the right edge and 200 above the lower one.
    EXPECT_TRUE(Near(PixelAt(popupFrame, popup.right - 30, popup.bottom - 200), SAND, 12));

    // The popup is closed again before the quiz opens, and the 60 frames that follow serve both
    // changes.
    panel->SetVisilityLeftPopup(false, true);
    quiz->InitData("Mission4", LocString{"Where can the family swim safely with young children?", ""}, 10.0f,
                   {"A1", "A2", "A3", "A4"},
                   {LocString{"The old harbour", ""}, LocString{"The sheltered beach", ""}, LocString{"The cliffs", ""},
                    LocString{"The river mouth", ""}},
                   150);
    quiz->SetTimerPlay(true);
    window->Frames(60);
    const eng::PixelImage quizFrame = window->Shot("Quiz");
    const desktop_test::PixelRect header = window->PixelsOf("Canvas/UI/QTE/Popup/Header");
    // Taken 10 pixels above the header's lower edge, so a header that is drawn too short or out of
    // place shows another colour.
    EXPECT_TRUE(Near(PixelAt(quizFrame, header.left + 300, header.bottom - 10), LAGOON, 12));
    const desktop_test::PixelRect body = window->PixelsOf("Canvas/UI/QTE/Popup");
    EXPECT_TRUE(Near(PixelAt(quizFrame, body.left + 30, body.bottom - 30), SAND, 12));

    // A wrong choice is passed on purpose, so the solution shows a bad mark on the first answer
    // and a good mark on the second.
    quiz->ShowResult("A1", {"A2"});
    window->Frames(45);
    // Called by the test because no quiz rules are driving this view; the 45 frames before it give
    // the fade time to run.
    quiz->LaunchScoreFeedback("150");
    window->Frames(20);
    // This picture is only captured; no pixel of it is compared.
    window->Shot("QuizSolution");
}

// The whole test runs once for the standard and once for the wide layout, and LayoutName makes the
// two runs distinguishable by name.
INSTANTIATE_TEST_SUITE_P(Layouts, QuizPanelWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
