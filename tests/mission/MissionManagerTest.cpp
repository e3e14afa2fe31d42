/*
 * Walks the mission list from the choice of page to the start of a mission, with the screens
 * replaced by recorders whose click events the tests raise. StartPhase collects the new missions
 * and picks the page to open, and the missions button then fills that page. A click on a row swaps
 * the list for the detail popup, which either starts the mission or returns to the last page.
 * Handlers are armed and disarmed along the way, so several tests repeat a click to show that it
 * no longer acts. Saved missions are changed directly in the profile, which the list reads.
 */
#include "mission/MissionManager.h"

#include <gtest/gtest.h>

#include "backend/BackendManager.h"
#include "data/managers/TrackingManager.h"
#include "tests/kit/DataTestKit.h"
#include "tests/mission/MissionRoadKit.h"

namespace {

using jyr::managers::MissionManager;
using jyr::managers::OperationType;
using missiontest::Strings;

// The mission list over a profile of 25 missions, "Mission1" to "Mission25",
// each with game data; every mission starts locked and launched once, so none is new.
class MissionManagerTest : public roadtest::MissionRoadTest {
protected:
    // Positions count from 0 while ids count from 1, so position 4 is Mission5. Setting nbLaunch
    // to 1 keeps the whole list from counting as new; a test then picks its own new missions with
    // MakeNew.
    void SetUp() override {
        MissionRoadTest::SetUp();
        Strings ordered;
        for (int index = 1; index <= 25; ++index) {
            ordered.push_back("Mission" + std::to_string(index));
            AddMission({.id = ordered.back()});
        }
        CreateProfile(ordered, 10);
        for (const auto& saved : *profile.GetAllSavedMissions()) saved->nbLaunch = 1;
        list.InitData();
    }
    // The page size is static and outlives the fixture. Without this reset, the 9 set by the
    // paging test would shift the page numbers expected by later ones.
    void TearDown() override {
        MissionManager::MISSIONS_PER_PAGE = 10;
        MissionRoadTest::TearDown();
    }

    // Returns a reference into the profile itself, so a write through it changes what the list
    // reads next.
    jyr::model::SavedMission& Saved(int position) { return *(*profile.GetAllSavedMissions())[position]; }
    // Authorised and never launched: a new mission.
    void MakeNew(int position) {
        Saved(position).state = 1;
        Saved(position).nbLaunch = 0;
    }
    Strings RowIds() const {
        Strings ids;
        for (const auto& row : listScreen.rows) ids.push_back(row.id);
        return ids;
    }
    // The pointer leads into the recorded rows and is null when the mission is not on the page.
    // Look the row up again after the page is refilled, as the old pointer may no longer be valid.
    const roadtest::AddedRow* Row(const std::string& id) const {
        for (const auto& row : listScreen.rows) {
            if (row.id == id) return &row;
        }
        return nullptr;
    }
};

// The page count includes the three unlisted missions: 25 missions make 3 pages at 10 or at 9 per
// page. Page 0 therefore shows 10 - 3 = 7 rows, or 6. The last page holds what is left: 25 - 20 =
// 5, or 25 - 18 = 7.
TEST_F(MissionManagerTest, PagesHoldTheirShareOfTheSavedListAndTheFirstMissionsAreNotRows) {
    for (int perPage : {10, 9}) {
        SCOPED_TRACE(perPage);
        MissionManager::MISSIONS_PER_PAGE = perPage;
        journal.calls.clear();
        list.SetPopupMissionToPage(0);
        EXPECT_EQ(journal.calls, (Strings{"List.InitPopup 0 3"}));
        // The first three missions count in the pages but are never listed.
        EXPECT_EQ(listScreen.rows.size(), static_cast<std::size_t>(perPage - 3));
        EXPECT_EQ(RowIds().front(), "Mission4");
        list.SetPopupMissionToPage(2);
        EXPECT_EQ(listScreen.rows.size(), static_cast<std::size_t>(25 - 2 * perPage));
        EXPECT_EQ(RowIds().back(), "Mission25");
    }
}

// A win opens a locked row only if its score is above 0, while authorisation opens it without any
// win. The score is shown only with a win, so an authorised mission with 30 points and no win
// shows 0.
TEST_F(MissionManagerTest, ARowIsUnlockedWhenAuthorisedOrWonWithAScore) {
    struct Case {
        const char* name;
        int state, nbWin, score;
        bool unlocked;
        int shownScore;
    };
    const std::vector<Case> cases{
        {"locked", 0, 0, 0, false, 0},
        {"authorised", 1, 0, 0, true, 0},
        {"won with score 0", 0, 1, 0, false, 0},
        {"won with score 12", 0, 1, 12, true, 12},
        {"a score without a win is not shown", 1, 0, 30, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Saved(4).state = c.state;
        Saved(4).nbWin = c.nbWin;
        Saved(4).score = c.score;
        list.SetPopupMissionToPage(0);
        const roadtest::AddedRow* row = Row("Mission5");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->unlocked, c.unlocked);
        EXPECT_EQ(row->score, c.shownScore);
    }
}

// The page is the position divided by the page size: 12 / 10 gives page 1, 23 / 10 gives page 2.
// Among new missions the lowest position counts, whatever order they were marked in. Discovery
// mode opens page 0 even though position 23 is authorised.
TEST_F(MissionManagerTest, TheListOpensOnTheFirstNewMissionElseOnTheLastAuthorisedOne) {
    struct Case {
        const char* name;
        std::vector<int> newPositions;
        std::vector<int> authorised;
        bool discovery;
        int page;
    };
    const std::vector<Case> cases{
        {"new missions at 12 and 4", {12, 4}, {}, false, 0},
        {"a new mission at 12", {12}, {}, false, 1},
        {"the last authorised at 23", {}, {3, 23}, false, 2},
        {"only the first one authorised", {}, {0}, false, 0},
        {"nothing authorised", {}, {}, false, 0},
        {"discovery", {}, {23}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // States and launch counts carry over from the previous case, so all are locked and marked
        // as launched before the case sets its own.
        for (const auto& saved : *profile.GetAllSavedMissions()) {
            saved->state = 0;
            saved->nbLaunch = 1;
        }
        for (int position : c.newPositions) MakeNew(position);
        for (int position : c.authorised) Saved(position).state = 1;
        if (c.discovery) {
            registry.backendManager->SetGameInDiscoveryMode();
        } else {
            registry.backendManager->SetGameInGameMode();
        }
        list.StartPhase();
        EXPECT_EQ(list.GetPageToOpen(), c.page);
    }
}

TEST_F(MissionManagerTest, ANewMissionIsShownLockedThenUnlockedAndTheBadgeCountsDown) {
    MakeNew(4);
    MakeNew(6);
    MakeNew(12);
    list.StartPhase();
    EXPECT_EQ(list.newMissionsNotifications, (Strings{"Mission5", "Mission7", "Mission13"}));
    screen.calls.clear();
    journal.calls.clear();

    screen.OnClickOnMissionPetal.Invoke();
    EXPECT_EQ(journal.calls.front(), "List.InitPopup 0 3");
    EXPECT_FALSE(Row("Mission5")->unlocked);
    EXPECT_FALSE(Row("Mission7")->unlocked);
    // The button does nothing while the list is open.
    screen.OnClickOnMissionPetal.Invoke();
    EXPECT_EQ(journal.Count("List.InitPopup 0 3"), 1);

    listScreen.OnAnimationEnded.Invoke();
    // The unlocking starts between 0.25 s and 0.35 s after the opening animation ends. Both new
    // missions of the page are then unlocked, and the badge goes from 3 to 2 to 1, leaving
    // Mission13, which is on the next page.
    kit.RunFor(0.25);
    EXPECT_FALSE(journal.Has("List.UnlockMission Mission5"));
    kit.RunFor(0.1);
    EXPECT_TRUE(journal.Has("List.UnlockMission Mission5"));
    EXPECT_TRUE(journal.Has("List.UnlockMission Mission7"));
    EXPECT_EQ(screen.calls, (Strings{"Badge 2", "Badge 1"}));
    EXPECT_EQ(list.newMissionsNotifications, (Strings{"Mission13"}));

    // Opened again in the same list phase: shown unlocked at once.
    listScreen.OnClickOnClose.Invoke();
    screen.OnClickOnMissionPetal.Invoke();
    // Mission13, at position 12, is the only new mission left, so the button now opens page 1.
    // Page 0 has to be asked for to see Mission5 again.
    EXPECT_EQ(listScreen.shownPage, 1);
    list.OpenPopupMissionToPage(0);
    EXPECT_TRUE(Row("Mission5")->unlocked);
}

// The new mission is Mission4 on page 0, but page 1 is the one shown. With no new mission of its
// own to unlock, that page falls back to Mission4, and the list of new missions still empties.
TEST_F(MissionManagerTest, APageWithoutNewMissionsUnlocksTheFourthMission) {
    MakeNew(3);
    list.StartPhase();
    list.SetPopupMissionToPage(1);
    screen.calls.clear();
    list.LaunchAnimationNewMissions();
    kit.RunFor(0.35);
    EXPECT_TRUE(journal.Has("List.UnlockMission Mission4"));
    EXPECT_EQ(screen.calls, (Strings{"Badge 1", "Badge 0"}));
    EXPECT_TRUE(list.newMissionsNotifications.empty());
}

TEST_F(MissionManagerTest, TheDetailPopupStartsItsMissionOnce) {
    Saved(4).state = 1;
    list.StartPhase();
    screen.OnClickOnMissionPetal.Invoke();
    journal.calls.clear();

    listScreen.OnClickOnMission.Invoke("Mission5");
    EXPECT_TRUE(journal.Has("List.SetVisibilityPopup false"));
    EXPECT_EQ(detailScreen.shown.missionId, "Mission5");
    EXPECT_EQ(detailScreen.shown.cost, "3");
    EXPECT_EQ(detailScreen.shown.budget, "40");
    EXPECT_EQ(detailScreen.shown.numberOfTurns, 2);
    EXPECT_TRUE(detailScreen.shown.startEnabled);
    EXPECT_EQ(detailScreen.shown.rewardTypes.size(), 3u);

    // The second click must find the Start button disarmed. One charge leaves 10 - 3 = 7 hours; a
    // second one would leave 4.
    detailScreen.OnClickOnMission.Invoke("Mission5");
    detailScreen.OnClickOnMission.Invoke("Mission5");
    EXPECT_TRUE(game.IsInMission());
    EXPECT_EQ(profile.GetSavedBusinessHour(), 7);
    // The missions button is armed again and the list's close is not.
    listScreen.OnClickOnClose.Invoke();
    EXPECT_EQ(journal.Count("List.SetVisibilityPopup false"), 1);
    screen.OnClickOnMissionPetal.Invoke();
    EXPECT_TRUE(journal.Has("List.SetVisibilityPopup true"));
}

// The turns are checked before any screen changes, so a mission that cannot be shown does not
// leave the player without the list. The journal stays empty through both calls.
TEST_F(MissionManagerTest, AMissionWithoutTurnsKeepsTheListOpen) {
    AddMission({.id = "Empty", .turns = 0});
    list.StartPhase();
    journal.calls.clear();
    list.ShowPopupMission("Empty");
    EXPECT_TRUE(kit.Log().ContainsError("Mission Empty has an empty turns"));
    EXPECT_FALSE(journal.Has("List.SetVisibilityPopup false"));
    EXPECT_TRUE(detailScreen.shown.missionId.empty());
    // Unknown: nothing at all.
    list.ShowPopupMission("Nope");
    EXPECT_TRUE(journal.calls.empty());
}

// With 2 hours against a cost of 3, Start is disabled. The click then shows the balance as saved,
// 2, and not the cost taken from it; the counter is not marked empty because 2 is above 0.
TEST_F(MissionManagerTest, ShortOfHoursTheCounterShowsTheSavedHours) {
    profile.UpdateSavedBusinessHour(2, OperationType::Replace);
    list.ShowPopupMission("Mission5");
    EXPECT_FALSE(detailScreen.shown.startEnabled);
    screen.calls.clear();
    detailScreen.OnClickOnMission_NoBudget.Invoke();
    EXPECT_EQ(screen.calls, (Strings{"Empty false", "Remaining 2"}));
}

// Closing the popup refills the page that was open before it, page 2, and shows it through the
// instant call rather than the usual SetVisibilityPopup.
TEST_F(MissionManagerTest, ClosingTheDetailPopupShowsTheLastPageAtOnce) {
    list.StartPhase();
    list.OpenPopupMissionToPage(2);
    list.ShowPopupMission("Mission22");
    journal.calls.clear();
    detailScreen.OnClickOnClose.Invoke();
    EXPECT_EQ(journal.calls, (Strings{"List.InitPopup 2 3", "List.SetVisibilityInstantlyPopup true"}));
    // Its Start is disarmed.
    detailScreen.OnClickOnMission.Invoke("Mission22");
    EXPECT_FALSE(game.IsInMission());
}

TEST_F(MissionManagerTest, AVideoOfTheDetailPopupPlaysAndIsCountedWithoutAnUpload) {
    const std::string loc =
        datatest::LocalisationDocument({{"LocMarevoConsts+Loc_Media_Video", "Video_OldTown", "Title", "Old town"}});
    ASSERT_TRUE(data.SetData_LocMisc(std::vector<std::uint8_t>(loc.begin(), loc.end())));
    // Only the difference is checked, so the test does not depend on how many videos the tracking
    // data already count.
    const int viewedBefore = registry.trackingManager->GetTrackingData()->viewed_videos;
    trackingSends = 0;
    uploads = 0;
    detailScreen.OnClickVideo.Invoke("Video_OldTown");
    EXPECT_TRUE(journal.Has("Shell.PlayVideo Video_OldTown"));
    EXPECT_EQ(registry.trackingManager->GetTrackingData()->viewed_videos, viewedBefore + 1);
    EXPECT_EQ(trackingSends, 1);
    EXPECT_EQ(uploads, 0);
    // The popup asks the list for its videos' titles.
    ASSERT_TRUE(detailScreen.GetLocTitle);
    EXPECT_EQ(detailScreen.GetLocTitle("Video_OldTown").content, "Old town");
}

}  // namespace
