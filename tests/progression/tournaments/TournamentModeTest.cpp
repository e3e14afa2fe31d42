/*
 * Follows a tournament from the opening of its mission popup to the end of tournament mode.
 * ShowTournament prepares the answer, the held mission and the current tournament;
 * OpenMissionPopup then finds the held mission among the tournament's missions, fills the popup,
 * hooks its start and close events and turns the mode on. EndMission or a new GetTournaments turns
 * it off. If the tournament has ended or no longer lists the held mission, the obsolete popup
 * appears instead and the mode stays off. The accessors read this current state from the manager,
 * so the order of these calls matters.
 */
#include <gtest/gtest.h>

#include "core/views/PopupView.h"
#include "data/managers/LocalisationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mission/MissionGameManager.h"
#include "mission_screens/MissionPopupView.h"
#include "tests/progression/tournaments/TournamentRulesFixture.h"

namespace tournamentstest {
namespace {

using jyr::views::LocString;

// One tournament listed with Mission4 held for the player, shown as the
// tournament popup leaves it (current tournament set).
class TournamentModeTest : public TournamentRulesTest {
protected:
    // The base SetUp comes first because it boots the game with its views bound, and the popup is
    // taken from those views.
    void SetUp() override {
        TournamentRulesTest::SetUp();
        popup = jyr::managers::GlobalViewsManager::Instance()->missionPopupView.Get();
        ASSERT_NE(popup, nullptr);
    }
    // Mission4 is the second of the two missions, so code that simply took the first would show
    // "Title 2". The mission is held before the answer to avoid a draw. A test may call this
    // again, since GetTournaments clears what the previous round left current.
    void ShowTournament(const Dates& dates = {}, int cost = 0) {
        Hold("T1", "Mission4");
        manager->GetTournaments();
        Answer({MakeTournament("T1",
                               {{"Entry_7", "Mission2", "Title 2", "Pitch 2"},
                                {"Entry_9", "Mission4", "Harbour cup", "Win by the sea"}},
                               dates, cost)},
               {MakeRank("T1", 2)});
        // Looked up after the answer, because GetTournaments has cleared both the list and the
        // current tournament.
        manager->currentTournament = manager->GetTournament("T1");
    }

    jyr::views::MissionPopupView* popup = nullptr;
};

TEST_F(TournamentModeTest, TheMissionPopupPutsTheGameInTournamentMode) {
    ShowTournament();
    // A current tournament is not enough for tournament mode; the mode begins when the mission
    // popup opens.
    EXPECT_FALSE(manager->IsInTournamentMode());
    manager->OpenMissionPopup();
    ASSERT_TRUE(manager->IsInTournamentMode());
    EXPECT_EQ(manager->GetCurrentTournament_ID(), "T1");
    // A mission has two IDs: Entry_9 is the service's and Mission4 the game's. The profile holds
    // the game's ID, so mixing them up would break the lookup of the held mission.
    EXPECT_EQ(manager->GetCurrentMission_IDInBackend(), "Entry_9");
    EXPECT_EQ(manager->GetCurrentMission_IDInGame(), "Mission4");
    EXPECT_EQ(manager->GetCurrentMission_Name(), LocString("Harbour cup", "ERROR"));
    EXPECT_EQ(manager->GetCurrentMission_Description(), LocString("Win by the sea", "ERROR"));
    EXPECT_EQ(popup->missionNameText->text, "Harbour cup");
    EXPECT_EQ(popup->headerPitchText->text, "Win by the sea");
    EXPECT_EQ(popup->budgetText->text, "40");
    EXPECT_TRUE(popup->OnClickOnMission.Contains(manager, &TournamentManager::ClickOnStartMission));
    EXPECT_TRUE(popup->OnClickOnClose.Contains(manager, &TournamentManager::CloseMissionPopup));

    // Closing the mission popup goes back to the tournament popup.
    manager->CloseMissionPopup();
    // Closing has to unhook both events, or the tournament's handlers would still answer the next
    // time this popup is used.
    EXPECT_FALSE(popup->OnClickOnMission.Contains(manager, &TournamentManager::ClickOnStartMission));
    EXPECT_FALSE(popup->OnClickOnClose.Contains(manager, &TournamentManager::CloseMissionPopup));
}

TEST_F(TournamentModeTest, StartingTheHeldMissionMarksThePrizesUnclaimedAndKeepsTournamentMode) {
    // Starts as claimed, so the unclaimed state checked below has to be brought about by the steps
    // in between.
    profile().UpdateSavedRewardsClaimedForTournament("T1", true);
    ShowTournament();
    manager->OpenMissionPopup();
    ASSERT_NE(popup->nextButton.Get(), nullptr);
    // The player presses Start on the mission popup.
    popup->nextButton->Click();
    EXPECT_FALSE(profile().IsTournamentHasRewardsClaimed("T1"));
    // Both handlers are gone once the click returns, so a second press cannot start the mission
    // again.
    EXPECT_FALSE(popup->OnClickOnMission.Contains(manager, &TournamentManager::ClickOnStartMission));
    EXPECT_FALSE(popup->OnClickOnClose.Contains(manager, &TournamentManager::CloseMissionPopup));
    // The start is still pending here. Tournament mode must outlast the popup, because it ends
    // with the mission and not with its start.
    ASSERT_TRUE(registry->missionGameManager->IsStartPending());
    EXPECT_EQ(registry->missionGameManager->GetMission()->id, "Mission4");
    EXPECT_TRUE(manager->IsInTournamentMode());
    // The mission rules take the held mission away when it starts.
    EXPECT_EQ(profile().GetSavedMissionIDOnHoldForTournament("T1"), "");
}

TEST_F(TournamentModeTest, TheCostIsTheTournamentsOrTheMissionsOwn) {
    struct Case {
        int tournamentCost;
        const char* shown;
        int charged;
    };
    // A cost of -1 means the tournament sets none and the mission's own cost of 3 is shown. 0 is a
    // real cost, a free mission, and must not be taken for a missing one.
    const Case cases[] = {{-1, "3", 3}, {0, "0", 0}, {5, "5", 5}};
    for (const Case& c : cases) {
        ShowTournament({}, c.tournamentCost);
        manager->OpenMissionPopup();
        EXPECT_EQ(popup->businessHourText->text, c.shown) << c.tournamentCost;
        // The accessor gives back the raw value, -1 included, so a caller has to turn to the
        // mission's own cost itself.
        EXPECT_EQ(manager->GetCurrentTournament_MissionCost(), c.tournamentCost) << c.tournamentCost;
        manager->CloseMissionPopup();
    }
}

TEST_F(TournamentModeTest, TheTextLookupNamesTheTournamentMissionWhileItIsCurrent) {
    jyr::managers::LocalisationManager& loc = *registry->localisationManager;
    // The game's own name, read before a tournament is current, to compare with after EndMission.
    // It must differ from "Harbour cup", or the checks would pass without the tournament's name
    // ever being used.
    const LocString own = loc.GetLoc_MissionName("Mission4");
    ASSERT_NE(own.content, "Harbour cup");
    ShowTournament();
    manager->OpenMissionPopup();
    EXPECT_EQ(loc.GetLoc_MissionName("Mission4"), LocString("Harbour cup", "ERROR"));
    EXPECT_EQ(loc.GetLoc_MissionDescription("Mission4"), LocString("Win by the sea", "ERROR"));
    manager->EndMission();
    EXPECT_EQ(loc.GetLoc_MissionName("Mission4"), own);
}

TEST_F(TournamentModeTest, TournamentModeEndsWithTheMissionOrTheWayBackToTheList) {
    ShowTournament();
    manager->OpenMissionPopup();
    ASSERT_TRUE(manager->IsInTournamentMode());
    manager->EndMission();
    EXPECT_FALSE(manager->IsInTournamentMode());
    EXPECT_EQ(manager->currentTournament, nullptr);
    EXPECT_EQ(manager->currentRank, nullptr);

    // EndMission cleared the current tournament, so the second way out needs the whole set-up
    // again.
    ShowTournament();
    manager->OpenMissionPopup();
    ASSERT_TRUE(manager->IsInTournamentMode());
    // Back at the mission list the tournaments are fetched again.
    manager->GetTournaments();
    EXPECT_FALSE(manager->IsInTournamentMode());
    EXPECT_TRUE(manager->currentTournaments.empty());
    EXPECT_EQ(manager->currentTournament, nullptr);
}

TEST_F(TournamentModeTest, AnEndedTournamentShowsTheObsoletePopupAndFetchesAgain) {
    ShowTournament({.end = "2024-01-01 12:30:00"});
    // Moves the clock from 12:00 by 1800 seconds to 12:30:00, the end date itself. That very
    // second already counts as ended.
    kit.Clock().Advance(30 * 60);
    manager->OpenMissionPopup();
    EXPECT_FALSE(manager->IsInTournamentMode());
    EXPECT_FALSE(popup->OnClickOnMission.Contains(manager, &TournamentManager::ClickOnStartMission));
    EXPECT_FALSE(manager->currentTournaments.empty());
    // The notice appears in the general popup, not in the mission popup, whose start event stays
    // unhooked.
    jyr::views::PopupView* shared = jyr::managers::GlobalViewsManager::Instance()->popupView.Get();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->popupBigTitleText->text, manager->loc_title_DataObsolete.content);
    // The new fetch comes after a delay: the list is still filled just after the notice, and
    // within 2.5 seconds GetTournaments has emptied it.
    kit.RunFor(2.5);
    EXPECT_TRUE(manager->currentTournaments.empty());
}

TEST_F(TournamentModeTest, AHeldMissionNoLongerListedShowsTheObsoletePopup) {
    ShowTournament();
    // Done after the answer, since a fetch would replace a held mission that is not listed by a
    // new draw. The game knows Mission5, so what fails is the lookup among T1's missions.
    Hold("T1", "Mission5");
    manager->OpenMissionPopup();
    EXPECT_FALSE(manager->IsInTournamentMode());
    EXPECT_TRUE(log.ContainsError("MissionID Mission5 doesn't exist"));
    EXPECT_FALSE(popup->OnClickOnMission.Contains(manager, &TournamentManager::ClickOnStartMission));
}

// No tournament is shown first, so nothing is current. The accessors return empty values instead
// of breaking off, and as a cost of 0 also stands for a free mission, the log is what marks the
// missing tournament.
TEST_F(TournamentModeTest, WithNothingCurrentTheAccessorsAnswerEmptyAndLog) {
    EXPECT_EQ(manager->GetCurrentTournament_ID(), "");
    EXPECT_EQ(manager->GetCurrentTournament_MissionCost(), 0);
    EXPECT_TRUE(log.ContainsError("CurrentTournament is empty"));
    log.Clear();
    EXPECT_EQ(manager->GetCurrentMission_IDInBackend(), "");
    EXPECT_EQ(manager->GetCurrentMission_IDInGame(), "");
    EXPECT_EQ(manager->GetCurrentMission_Name(), LocString());
    EXPECT_EQ(manager->GetCurrentMission_Description(), LocString());
    EXPECT_TRUE(log.ContainsError("CurrentMission is empty"));
}

TEST_F(TournamentModeTest, LookupsOfEmptyOrUnknownIdsAnswerNoneAndLog) {
    ShowTournament();
    struct Case {
        const char* id;
        const char* message;
    };
    // Both IDs give null, but an empty one is reported as such and not as an unknown tournament.
    const Case cases[] = {{"", "TournamentID is empty"},
                          {"T9", "There is no tournament with id T9 in currentTournaments"}};
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(manager->GetTournament(c.id), nullptr);
        EXPECT_TRUE(log.ContainsError(c.message)) << c.id;
    }
    EXPECT_EQ(manager->GetRank("T9"), nullptr);
    EXPECT_TRUE(log.Contains("There is no rank for tournament T9"));
    // T1 has a rank from ShowTournament, which shows that the null above is due to the ID and not
    // to an empty ranking.
    EXPECT_NE(manager->GetRank("T1"), nullptr);
    EXPECT_EQ(manager->GetMission(""), nullptr);
    EXPECT_TRUE(log.ContainsError("MissionID is empty"));
}

}  // namespace
}  // namespace tournamentstest
