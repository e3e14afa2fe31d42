// The detailed results pages in the game's window at 1920 x 1080 and 2340 x 1080: the quiz,
// the played cards with their stamps and a combo page, as the start-up binds the view,
// read back through the capture service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/model/Combo.h"
#include "data/model/Qte.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "mission_screens/MissionBilanExpandedView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::managers::DetailledCard;
using jyr::managers::DetailledTurn;
using jyr::views::LocString;
using namespace desktop_test::palette;

// Runs once per window layout on the real start-up. SetUp has to keep its order: the window opens,
// the view gets bound, the sample content loads, and only then can cards and view be fetched for
// the test body.
class DetailPagesWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // The condition tells when start-up has got far enough: the views manager exists and the
        // expanded view has its animator. The later lines use these pointers without checking them
        // again.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->missionBilanExpandedView &&
                   views->missionBilanExpandedView->expandedBilanAnimator;
        }));
        ui = &window->Ui();
        // A mission hides the map's buttons and instruction bar behind its results.
        ui->RequireChild("Canvas/UI/Consigne")->SetActive(false);
        ui->RequireChild("Canvas/UI/UpperRigth_Buttons")->SetActive(false);
        window->HideLogin();

        // The sample content's cards, as the download would have stored them.
        ASSERT_TRUE(desktop_test::LoadSampleContent());
        jyr::managers::DataManager& data = *jyr::managers::GlobalManager::Instance()->dataManager;
        // The cards are kept in content order, and the test reaches them by index, so the sample
        // content must hold at least five.
        for (const auto& card : *data.GetCards()->itemCards) cards.push_back(card);
        view = jyr::managers::GlobalViewsManager::Instance()->missionBilanExpandedView.Get();
        view->InitLocalisation(nullptr, LocString{"Characteristics", ""}, LocString{"More information", ""},
                               LocString{"TURN", ""});
    }

    void Click(const std::string& button) {
        // The button's handlers are called directly, not through a pointer event, so this does not
        // show that the button can be hit on screen. The 40 frames let the slide finish before a
        // screenshot.
        ui->RequireChild<eng::Button>("Canvas/UI/Victory_Details/Popup/" + button)->onClick.Invoke();
        window->Frames(40);
    }

    std::unique_ptr<ShippedGameWindow> window;
    eng::SceneObject* ui = nullptr;
    jyr::views::MissionBilanExpandedView* view = nullptr;
    std::vector<std::shared_ptr<jyr::model::Card>> cards;
};

TEST_P(DetailPagesWindowTest, TheQuizTheStampedCardsAndAComboAreDrawnInThePopup) {
    DetailledTurn turn;
    turn.turnNumber = 2;
    auto quiz = std::make_shared<jyr::model::Qte>();
    quiz->listAnswersIds = jyr::model::NewList<std::string>();
    *quiz->listAnswersIds = {"A1", "A2", "A3", "A4"};
    quiz->listGoodAnswersIds = jyr::model::NewList<std::string>();
    *quiz->listGoodAnswersIds = {"A1", "A3"};
    quiz->playerAnswer = "A2";
    turn.qte->push_back(quiz);
    // Card 0 must be a suited one, because its Good stamp is the one sampled later.
    const bool suited[] = {true, false, true, true, false};
    for (std::size_t i = 0; i < 5; ++i) {
        turn.detailledCards->push_back(
            std::make_shared<DetailledCard>(cards.at(i), suited[i], suited[i], i % 2 == 0, true, !suited[i]));
    }
    // The combo itself stays empty; the cards on its page, 0 and 3, come from the last argument of
    // InitExpandedView.
    turn.combos->push_back(std::make_shared<jyr::model::Combo>());
    jyr::managers::QTELocalization texts;
    texts.QTEQuestion = LocString{"Which line of the tram stops at the old harbour?", ""};
    texts.QTEAnswers = {LocString{"Line 1, every ten minutes", ""}, LocString{"Line 2, on Sundays only", ""},
                        LocString{"Line 3, at night too", ""}, LocString{"None: it is a walk", ""}};
    texts.QTEAnswersId = {"A1", "A2", "A3", "A4"};
    view->InitExpandedView("Mission4", 2, LocString{"A family by the sea", ""},
                           LocString{"Anna and Tom want a quiet week with their two children, close to the beach.", ""},
                           3, turn, texts, {{-1, cards.at(0), cards.at(3)}});
    // Visibility and result are set before the 60 frames, so the popup has settled in its won look
    // when the first picture is taken.
    view->SetVisibilityExpandedBilanPopup(true);
    view->SetStateVictoryExpandedBilan(true);
    window->Frames(60);

    const eng::PixelImage quizFrame = window->Shot("DetailQuiz");
    // Both rectangles are measured once, on the quiz page, and the header's is used again for the
    // combo picture. That holds as long as paging moves only what is inside the popup.
    const desktop_test::PixelRect panel = window->PixelsOf("Canvas/UI/Victory_Details/Popup");
    const desktop_test::PixelRect header = window->PixelsOf("Canvas/UI/Victory_Details/Popup/Header");
    // The points lie 20 pixels inside an edge, away from the border, and the last argument of Near
    // leaves room for small colour differences.
    EXPECT_TRUE(Near(PixelAt(quizFrame, panel.left + 20, panel.bottom - 20), SAND, 12));
    EXPECT_TRUE(Near(PixelAt(quizFrame, (header.left + header.right) / 2, header.top + 20), LAGOON, 12));

    Click("Next_Button");
    const eng::PixelImage cardsFrame = window->Shot("DetailCards");
    const std::string firstCard = "Canvas/UI/Victory_Details/Popup/Mask/PlayedCards_Container/" + cards.at(0)->id;
    // The stamp is measured only after the click, once its page has slid into place; measured
    // earlier, the rectangle could lie elsewhere.
    const desktop_test::PixelRect stamp = window->PixelsOf(firstCard + "/Stamp/Good");
    EXPECT_TRUE(Near(PixelAt(cardsFrame, stamp.left + 4, (stamp.top + stamp.bottom) / 2), LAGOON, 16));

    Click("Next_Button");
    // The result turns to lost only on this page, so the same header point that was LAGOON on the
    // quiz picture must now be CORAL.
    view->SetStateVictoryExpandedBilan(false);
    window->Frames(10);
    const eng::PixelImage comboFrame = window->Shot("DetailCombo");
    EXPECT_TRUE(Near(PixelAt(comboFrame, (header.left + header.right) / 2, header.top + 20), CORAL, 12));
}

// The sample points are taken from measured rectangles, not fixed screen positions, which lets one
// test body serve both layouts.
INSTANTIATE_TEST_SUITE_P(Layouts, DetailPagesWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
