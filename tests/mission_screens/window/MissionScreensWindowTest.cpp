// The mission list screens in the game's window at 1920 x 1080 and 2340 x 1080: the screen
// on the map, the paged list and the mission popup as the start-up binds
// them, read back through the capture service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/GlobalViewsManager.h"
#include "engine/object/SceneObject.h"
#include "mission_screens/MissionPopupView.h"
#include "mission_screens/MissionSelectionPopupView.h"
#include "mission_screens/MissionSelectionView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::managers::RewardType;
using jyr::views::LocString;
using namespace desktop_test::palette;

// One reward list shared by the mission entries and the popup, so both screens are given the same
// kinds in the same order.
const std::vector<RewardType> KINDS = {RewardType::Gift, RewardType::BusinessHour, RewardType::BonusCard};

class MissionScreensWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    // Opens a new window per test and layout. The asserts stop the test before its body if the
    // window or the start-up fails.
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // Waits on the popup view and its animator, the part that the last third of the test
        // depends on.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->missionPopupView && views->missionPopupView->popupAnimator;
        }));
        // The instruction bar is the mission's, not the list's.
        window->ClearTheMap();
        auto* views = jyr::managers::GlobalViewsManager::Instance();
        selection = views->missionSelectionView.Get();
        list = views->missionSelectionPopupView.Get();
        popup = views->missionPopupView.Get();
    }

    // Owns the game that the three view pointers below belong to, so they are valid only while it
    // lives.
    std::unique_ptr<ShippedGameWindow> window;
    jyr::views::MissionSelectionView* selection = nullptr;
    jyr::views::MissionSelectionPopupView* list = nullptr;
    jyr::views::MissionPopupView* popup = nullptr;
};

TEST_P(MissionScreensWindowTest, TheListAndThePopupAreDrawnWhereTheirPanelsAre) {
    selection->InitLocalisation(nullptr, LocString{"h", ""}, LocString{"min", ""});
    selection->SetVisibilitySelectionMission(true);
    selection->SetBusinessHourRemaining(4);
    // Read as seconds, 3725 is 1 h 2 min 5 s, which gives both the hour and the minute label a
    // value other than zero.
    selection->StartBusinessHourTimer(3725.0f);
    selection->SetValuePastilleMission(2);
    selection->SetValuePastilleTournament(1);
    window->Frames(60);
    const eng::PixelImage screenFrame = window->Shot("MissionSelection");
    // Rectangles are measured after the shot and before the next change to the screen, so that
    // image and rectangle describe the same state.
    const desktop_test::PixelRect missions =
        window->PixelsOf("Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button");
    EXPECT_TRUE(Near(PixelAt(screenFrame, missions.left + 30, (missions.top + missions.bottom) / 2), LAGOON, 12));
    const desktop_test::PixelRect hours = window->PixelsOf("Canvas/UI/Profil_Selection/Turn_Indicator");
    // Insets are subtracted from right and bottom and added to left and top, as y grows downwards
    // in these rectangles. A wrong sign would read a pixel outside the panel.
    EXPECT_TRUE(Near(PixelAt(screenFrame, hours.right - 20, hours.bottom - 20), HARBOUR, 12));

    list->InitLocalisation(nullptr, LocString{"Missions", ""}, LocString{"Perfect!", ""}, LocString{"GO", ""});
    list->InitPopup(0, 3);
    // The three entries with the flag set differ in score and in the number after it: 140 with 3,
    // 60 with 1, and 0 with 0.
    list->AddMission("Mission4", 140, 3, KINDS, true);
    list->AddMission("Mission5", 60, 1, KINDS, true);
    list->AddMission("Mission6", 0, 0, KINDS, true);
    // Adds Mission7 to Mission13, seven entries with the flag unset, which makes ten in the list.
    for (int i = 7; i <= 13; ++i) list->AddMission("Mission" + std::to_string(i), 0, 0, KINDS, false);
    list->SetVisibilityPopup(true);
    window->Frames(60);
    const eng::PixelImage listFrame = window->Shot("MissionList");
    const desktop_test::PixelRect panel = window->PixelsOf("Canvas/UI/Missions/Popup");
    const desktop_test::PixelRect header = window->PixelsOf("Canvas/UI/Missions/Popup/Header");
    // The panel is read near its lower left corner and the header at half its height, so the two
    // colours come from two separate places of the popup.
    EXPECT_TRUE(Near(PixelAt(listFrame, panel.left + 30, panel.bottom - 30), SAND, 12));
    EXPECT_TRUE(Near(PixelAt(listFrame, header.left + 60, (header.top + header.bottom) / 2), LAGOON, 12));

    // Hides the list before the popup is shown, so that the next shot is not taken with both open.
    list->SetVisibilityPopup(false);
    popup->InitLocalisation(nullptr, LocString{"Mission profile", ""}, LocString{"Start", ""},
                            LocString{"One turn", ""}, LocString{"XXX turns", ""}, LocString{"Perfect!", ""});
    // Uses the id of the first list entry, together with texts given directly, so the expected
    // picture does not depend on loaded translations.
    popup->ShowPopup("Mission4", LocString{"Anna and Tom want a quiet week with their two children.", ""}, "2", 4,
                     LocString{"One week", ""}, LocString{"A family by the sea", ""}, LocString{"Family", ""},
                     {LocString{"Beach", ""}, LocString{"Culture", ""}}, "1200", true, 2, KINDS, 90,
                     {"Video1", "Video2", "Video3", "Video4"}, true);
    window->Frames(60);
    const eng::PixelImage popupFrame = window->Shot("MissionPopup");
    const desktop_test::PixelRect popupPanel = window->PixelsOf("Canvas/UI/Profil_Selection/Profil_Popup/Popup");
    const desktop_test::PixelRect bandeau =
        window->PixelsOf("Canvas/UI/Profil_Selection/Profil_Popup/Popup/Bandeau_MOBILE");
    // The panel is read at its top right and the band inside it at its bottom left. A band that
    // was missing or drawn in the panel's colour would fail the second check.
    EXPECT_TRUE(Near(PixelAt(popupFrame, popupPanel.right - 30, popupPanel.top + 30), SAND, 12));
    EXPECT_TRUE(Near(PixelAt(popupFrame, bandeau.left + 20, bandeau.bottom - 20), HARBOUR, 12));
}

// Each layout gets its own window and its own three shots, as SetUp runs again for it.
INSTANTIATE_TEST_SUITE_P(Layouts, MissionScreensWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
