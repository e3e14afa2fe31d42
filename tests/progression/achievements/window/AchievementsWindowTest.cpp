// The achievements popup, its banner and the certificate popup in the game's
// window at 1920 x 1080 and 2340 x 1080, read back through the capture service.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "progression/AchievementView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::model::AchievementType;
using jyr::views::AchievementView;
using jyr::views::LocString;
using namespace desktop_test::palette;

// An achievement together with the progress and the description the view will be told for it.
// `saved` and `description` are not part of the achievement built from the row: SetUp keeps them
// in maps by id, where the view's callbacks look them up. A1, for instance, stands at 1 of 3,
// while A3 stands at 5000 of 5000 and is the row the test reads as claimable.
struct Row {
    std::string id;
    AchievementType type;
    int valueToReach;
    int saved;
    std::string description;
};

// A page with the three row states: in progress, claimable and claimed.
const std::vector<Row> ROWS = {
    {"A1", AchievementType::MissionWon, 3, 1, "Win three missions"},
    {"A2", AchievementType::Qtes, -1, 2, "Answer every quiz right"},
    {"A3", AchievementType::ScoreTotal, 5000, 5000, "Score 5000 points in all"},
    {"A4", AchievementType::DailyReward, 5, -1, "Come back five days in a row"},
    {"A5", AchievementType::Videos, 4, 4, "Watch four videos"},
    {"A6", AchievementType::Expert, 3, 0, "Become an expert of the city"},
    {"A7", AchievementType::CollectionItem, 10, 6, "Collect ten attractions"},
};

class AchievementsWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    // The steps build on each other: the window opens before the game starts, the game must have
    // its achievement view before that view can be filled, and the callbacks and texts are set
    // before the list is handed over. An ASSERT that fails ends SetUp there, so the later steps
    // don't run on a half-started game.
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // Each pointer is tested before the next is read through it, as the manager or its view
        // may not be there yet while the game boots. Once this condition has held, the code below
        // can use the instance and its view without a null check.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->achievementView && views->achievementView->popupAnimator;
        }));
        window->ClearTheMap();
        view = jyr::managers::GlobalViewsManager::Instance()->achievementView.Get();

        auto list = jyr::model::NewList<std::shared_ptr<jyr::model::Achievement>>();
        for (const Row& row : ROWS) {
            auto achievement = std::make_shared<jyr::model::Achievement>();
            achievement->id = row.id;
            achievement->type = row.type;
            achievement->valueToReach = row.valueToReach;
            list->push_back(achievement);
            saved[row.id] = row.saved;
            descriptions[row.id] = row.description;
        }
        // operator[] gives an id without a row progress 0 and adds it to the map.
        view->GetElementSavedState = [this](const std::string& id, jyr::managers::SavedDataType) { return saved[id]; };
        view->GetAllValue = [](AchievementType) { return 6; };
        view->GetDescLoc = [this](const std::string& id) { return LocString{descriptions[id], ""}; };
        // The outcome is called with true inside the call itself, so a claim succeeds at once and
        // needs no answer from a service.
        view->ClaimReward = [](const auto&, AchievementView::ClaimOutcome outcome) { outcome(true); };
        view->InitLocalisation(nullptr, LocString{"Achievements", ""}, LocString{"Claim", ""}, LocString{"Claimed", ""},
                               LocString{"Congratulations!", ""}, LocString{"Certificate", ""},
                               LocString{"Your certificate of city expert is on its way to your inbox.", ""});
        view->achievements = list;
        view->initPageIndicators();
    }

    std::unique_ptr<ShippedGameWindow> window;
    // Not owned: it points at the view held by the running game's GlobalViewsManager.
    AchievementView* view = nullptr;
    std::map<std::string, int> saved;
    std::map<std::string, std::string> descriptions;
};

TEST_P(AchievementsWindowTest, ThePopupTheBannerAndTheCertificateAreDrawnWhereTheirPanelsAre) {
    view->SetAchievementButtonVisible(true);
    view->Show();
    window->Frames(60);
    const eng::PixelImage page = window->Shot("AchievementsPage");
    const desktop_test::PixelRect panel = window->PixelsOf("Canvas/UI/Achievements/Popup");
    const desktop_test::PixelRect header = window->PixelsOf("Canvas/UI/Achievements/Popup/Header");
    // The sample lies 20 pixels in from the panel's lower left corner; rows count downward, so
    // `bottom - 20` is inside the panel.
    EXPECT_TRUE(Near(PixelAt(page, panel.left + 20, panel.bottom - 20), SAND, 12));
    EXPECT_TRUE(Near(PixelAt(page, header.left + 60, (header.top + header.bottom) / 2), LAGOON, 12));
    // The claimable row's claim label is drawn in the primary colour.
    eng::SceneObject* claimable = view->rowsContainer->FindChild("A3");
    // The rows are looked up by achievement id. This has to be an ASSERT, since the next line
    // dereferences the pointer.
    ASSERT_NE(claimable, nullptr);
    const desktop_test::PixelRect claim = window->PixelsOf(*claimable->FindChild("Claim"));
    EXPECT_TRUE(Near(PixelAt(page, claim.left + 12, (claim.top + claim.bottom) / 2), LAGOON, 16));

    view->SetVisibilityPopup(false);
    // Index 1 is A2, because the list keeps the order of ROWS. The page is hidden first so that
    // the banner is shot without it.
    view->ShowEventPopup(*(*view->achievements)[1]);
    window->Frames(60);
    const eng::PixelImage banner = window->Shot("AchievementBanner");
    const desktop_test::PixelRect content = window->PixelsOf("Canvas/UI/Achievement_Event/Content");
    EXPECT_TRUE(Near(PixelAt(banner, content.right - 20, content.bottom - 20), HARBOUR, 12));

    view->EventPopupOff();
    // The preference is stored as the text "True", and before the call, so it is in place when the
    // popup is shown.
    jyr::utils::PlayerPreferencesManager::Instance()->SavePrefs(jyr::utils::PrefConst::VANDREL_VALIDATED, "True");
    view->ShowCertiPopup(true);
    window->Frames(60);
    const eng::PixelImage certificate = window->Shot("CertificatePopup");
    const desktop_test::PixelRect popup = window->PixelsOf("Canvas/UI/Popups/Certificate_Popup/Popup");
    EXPECT_TRUE(Near(PixelAt(certificate, popup.left + 20, popup.bottom - 20), SAND, 12));
}

// Each layout runs the whole test in a window of its own, which SetUp creates from GetParam().
INSTANTIATE_TEST_SUITE_P(Layouts, AchievementsWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
