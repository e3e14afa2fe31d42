/*
 * Drives a saved player profile through gains, uses, mission results, rewards, tournament marks
 * and news, and checks what is stored and what is logged. SetUp builds a fresh non-discovery
 * profile over the kit's small catalogue, so starting states are known. Tests then change it
 * through the manager's update calls and read it back through State or the getters. Refused
 * operations are recognised by their log text together with an unchanged value. Tests that count
 * log lines, or expect none, clear the log first. The last test drops the profile and checks the
 * defaults that remain.
 */
#include "data/managers/PlayerProfilBackupManager.h"

#include <functional>

#include <gtest/gtest.h>

#include "tests/data/managers/ProfilTestKit.h"

namespace {

using jyr::managers::OperationType;
using jyr::managers::PlayerProfilBackupManager;
using jyr::managers::SavedDataType;
using jyr::utils::LogCategory;

class PlayerProfilBackupManagerTest : public profiltest::ProfilTest {
protected:
    void SetUp() override {
        // The base has to run first: it gives the manager its data and clock and loads the
        // catalogue that NewProfil builds from.
        ProfilTest::SetUp();
        NewProfil();
        // Drops whatever building the profile logged, so that a log check in a test sees messages
        // from its own calls.
        log->Clear();
    }
};

// A new profile holds -1 for a bonus card. Using one from there gives 0, while obtaining one gives
// 1 rather than 0, because the mark -1 is not counted as a copy. Two gains and one use run -1, 1,
// 2, 1. Two uses run -1, 0, -1, so a use with nothing left returns to the initial mark.
TEST_F(PlayerProfilBackupManagerTest, BonusCardStatesMoveByCopiesOwned) {
    struct Case {
        const char* name;
        std::function<void(PlayerProfilBackupManager&)> steps;
        int expected;
    };
    const std::vector<Case> cases{
        {"never obtained, used", [](auto& p) { p.UpdateSavedBonusCardUsed("Bonus_A"); }, 0},
        {"never obtained, obtained", [](auto& p) { p.UpdateSavedBonusCardObtain("Bonus_A"); }, 1},
        {"two owned, used",
         [](auto& p) {
             p.UpdateSavedBonusCardObtain("Bonus_A");
             p.UpdateSavedBonusCardObtain("Bonus_A");
             p.UpdateSavedBonusCardUsed("Bonus_A");
         },
         1},
        {"none left, used",
         [](auto& p) {
             p.UpdateSavedBonusCardUsed("Bonus_A");
             p.UpdateSavedBonusCardUsed("Bonus_A");
         },
         -1},
    };
    for (const Case& c : cases) {
        // Without a new profile per case, the copies left by one case would be the starting count
        // of the next.
        NewProfil();
        c.steps(profil);
        EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_A"), c.expected) << c.name;
        // The untouched neighbour must keep its initial -1, which shows that the update is matched
        // by id.
        EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_B"), -1) << c.name;
    }
    // An id outside the catalogue has no entry to change, so the call reports an error.
    profil.UpdateSavedBonusCard("Bonus_Z", 1);
    EXPECT_TRUE(log->ContainsError("Saved Bonus Card with id Bonus_Z doesn't exist in profilPlayer"));
}

// Quiz states rank as -1 for never answered, 0 for wrong and 1 for right, and an answer can raise
// the state but not lower it. Right then wrong stays at 1, and wrong then right goes from 0 to 1.
TEST_F(PlayerProfilBackupManagerTest, AQuizResultIsNeverDowngraded) {
    struct Case {
        const char* name;
        std::vector<bool> answers;
        int expected;
    };
    const std::vector<Case> cases{
        {"wrong once", {false}, 0},
        {"wrong twice", {false, false}, 0},
        {"right, then wrong", {true, false}, 1},
        {"wrong, then right", {false, true}, 1},
    };
    for (const Case& c : cases) {
        NewProfil();
        for (bool right : c.answers) profil.UpdateQte("Qte_A", right);
        EXPECT_EQ(State(SavedDataType::QTE, "Qte_A"), c.expected) << c.name;
    }
    // Failures are applied before successes, so one mission with both ends right.
    NewProfil();
    profil.UpdateAllDataModifyDuringFailedMission("Mission4", 10, {}, {"Qte_B"}, {"Qte_B"});
    EXPECT_EQ(State(SavedDataType::QTE, "Qte_B"), 1);
}

TEST_F(PlayerProfilBackupManagerTest, UpdateSavedDataAddsOrReplacesAndRefusesSubstract) {
    // Taken before the views are counted and passed back below, so the refused update is given the
    // profile's own list.
    auto videos = profil.GetSavedDataByType(SavedDataType::Video);
    for (int i = 0; i < 3; ++i) profil.UpdateSavedVideoSeen("Video_A");
    EXPECT_EQ(State(SavedDataType::Video, "Video_A"), 3);
    profil.UpdateSavedVideoSeen("Video_A");
    EXPECT_EQ(State(SavedDataType::Video, "Video_A"), 4);

    // The result tells the operations apart: subtracting or replacing would give 2 and adding
    // would give 6, so 4 shows that the entry was left alone.
    profil.UpdateSavedData(videos, "Video_A", 2, "Video", OperationType::Substract);
    EXPECT_EQ(State(SavedDataType::Video, "Video_A"), 4);
    EXPECT_TRUE(log->ContainsError("Must be Replace or Add. Error for Video with ID Video_A"));

    profil.UpdateSavedItemCardObtain("Item_Z");
    EXPECT_TRUE(log->ContainsError("Saved Item Card with id Item_Z doesn't exist in profilPlayer"));
}

TEST_F(PlayerProfilBackupManagerTest, StateQueriesCountAndShareTheProfilEntries) {
    profil.UpdateSavedItemCardObtain("Item_A");
    profil.UpdateSavedItemCardObtain("Item_C");
    log->Clear();
    // With false the query matches the state exactly: Item_A and Item_C are at 1, and Item_B,
    // still at 0, is left out. The order is that of the catalogue.
    auto won = profil.GetSavedItemCards(1, false);
    ASSERT_EQ(won->size(), 2u);
    EXPECT_EQ((*won)[0]->id, "Item_A");
    EXPECT_EQ((*won)[1]->id, "Item_C");
    // With true the given state is a lower bound, so a bound of 0 brings Item_B back in and the
    // list has three entries.
    EXPECT_EQ(profil.GetSavedItemCards(0, true)->size(), 3u);
    // Each query logs one warning that ends in the number of entries found, here 2 and 3. The
    // clear above keeps the count exact.
    EXPECT_EQ(log->Texts(LogCategory::WARNING).size(), 2u);
    EXPECT_TRUE(log->Contains("else part :2"));
    EXPECT_TRUE(log->Contains("Equal and superior :3"));

    // The list is the profile's own, so a change through it is a change of the profile.
    profil.GetSavedDataByType(SavedDataType::Combo)->front()->state = 1;
    EXPECT_EQ(State(SavedDataType::Combo, "Combo_A"), 1);

    // An unsupported kind gives an empty list rather than a null pointer, so the result can be
    // dereferenced, and the error carries the numeric value of the kind.
    EXPECT_TRUE(profil.GetSavedDataByType(static_cast<SavedDataType>(9))->empty());
    EXPECT_TRUE(log->ContainsError("The type is not supported 9"));
}

// Claiming overwrites the progress of 7 with -1, so the count is lost. Later progress replaces the
// mark in turn, and from then on the entry no longer tells that it was claimed.
TEST_F(PlayerProfilBackupManagerTest, ClaimingAnAchievementMarksItAndProgressReplacesTheMark) {
    profil.UpdateSavedAchievement("Ach_A", 7);
    profil.UpdateSavedAchievementClaimed("Ach_A");
    EXPECT_EQ(State(SavedDataType::Achievement, "Ach_A"), -1);
    profil.UpdateSavedAchievement("Ach_A", 2);
    EXPECT_EQ(State(SavedDataType::Achievement, "Ach_A"), 2);
}

TEST_F(PlayerProfilBackupManagerTest, MissionStatsKeepTheBestPlayAndCountEveryPlay) {
    profil.AuthorizeMission("Mission4");
    EXPECT_EQ(profil.GetNewMissions(), std::vector<std::string>{"Mission4"});

    // A lost play counts as a launch, but its score of 900 is not recorded. Playing also takes the
    // mission off the list of new ones.
    profil.UpdateSavedMission("Mission4", false, 900, 3);
    // Held across the updates below: the later expectations read the same pointer, so they depend
    // on the getter sharing the profile's entry.
    auto mission = profil.GetSavedMission("Mission4");
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->nbLaunch, 1);
    EXPECT_EQ(mission->nbWin, 0);
    EXPECT_EQ(mission->score, 0);
    EXPECT_TRUE(profil.GetNewMissions().empty());

    // Two wins of 500 and 300 leave the best score and the best reward, 500 and 2. With the lost
    // play before them they bring the launches to 3 and the wins to 2.
    profil.UpdateSavedMission("Mission4", true, 500, 2);
    profil.UpdateSavedMission("Mission4", true, 300, 1);
    EXPECT_EQ(mission->score, 500);
    EXPECT_EQ(mission->nbReward, 2);
    EXPECT_EQ(mission->nbWin, 2);
    EXPECT_EQ(mission->nbLaunch, 3);
    EXPECT_EQ(mission->time, "00:00");
    // The score setter follows the same rule: 450 is below 500 and is ignored, 650 replaces it.
    profil.UpdateSavedMission_Score("Mission4", 450);
    EXPECT_EQ(mission->score, 500);
    profil.UpdateSavedMission_Score("Mission4", 650);
    EXPECT_EQ(mission->score, 650);

    // Authorizing a mission that was authorized before must be silent, so the log is emptied to
    // make the next check meaningful.
    log->Clear();
    profil.AuthorizeMission("Mission4");
    EXPECT_TRUE(log->Lines().empty());

    // Mission9 is in the catalogue but outside its ordered list, so the profile has no entry for
    // it. Each of the three calls reports this in its own words, and the getter returns null.
    profil.AuthorizeMission("Mission9");
    profil.UpdateSavedMission("Mission9", true, 1, 1);
    EXPECT_EQ(profil.GetSavedMission("Mission9"), nullptr);
    profil.AuthorizeMission("");
    EXPECT_TRUE(log->ContainsError("SavedMission with id Mission9 doesn't exist in profilPlayer"));
    EXPECT_TRUE(log->ContainsError("Mission ID Mission9 doesn't exists in SavedMissions"));
    EXPECT_TRUE(log->ContainsError("There is no backup for the mission with id Mission9"));
    EXPECT_TRUE(log->ContainsError("MissionID is empty"));
}

TEST_F(PlayerProfilBackupManagerTest, BusinessHoursStayAtZeroOrMoreAndStampOnlyRealGains) {
    profil.UpdateSavedBusinessHour(3, OperationType::Replace);
    // 3 minus 5 would be -2; the balance stops at 0.
    profil.UpdateSavedBusinessHour(5, OperationType::Substract);
    EXPECT_EQ(profil.GetSavedBusinessHour(), 0);
    profil.UpdateSavedBusinessHour(10, OperationType::Add);
    // The sign of a used amount is ignored: -4 takes four hours from 10 and leaves 6.
    profil.UpdateSavedBusinessHourUsed(-4);
    EXPECT_EQ(profil.GetSavedBusinessHour(), 6);

    // 1000 is far from the fixed clock time, so it is easy to see whether a call has moved the
    // stamp. A reward of 0 hours still hands out its bonus card but leaves the stamp, and so does
    // a use of 0.
    profil.UpdateSavedBusinessHour_TimeLastUpdateInSeconds(1000);
    profil.UpdateAllDataAfterRewards(0, {"Bonus_A"});
    EXPECT_EQ(profil.GetSavedBusinessHour_TimeLastUpdateInSeconds(), 1000);
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_A"), 1);
    profil.UpdateAllDataModifyDuringMission_BusinessHourUsed(0);
    EXPECT_EQ(profil.GetSavedBusinessHour_TimeLastUpdateInSeconds(), 1000);

    profil.UpdateAllDataAfterRewards(4, {});
    EXPECT_EQ(profil.GetSavedBusinessHour(), 10);
    EXPECT_EQ(profil.GetSavedBusinessHour_TimeLastUpdateInSeconds(), profiltest::FixedNowSeconds());

    // The stamp is set back so that the next call has to move it again: using three hours stamps
    // the time just as gaining four did.
    profil.UpdateSavedBusinessHour_TimeLastUpdateInSeconds(1000);
    profil.UpdateAllDataModifyDuringMission_BusinessHourUsed(3);
    EXPECT_EQ(profil.GetSavedBusinessHour(), 7);
    EXPECT_EQ(profil.GetSavedBusinessHour_TimeLastUpdateInSeconds(), profiltest::FixedNowSeconds());
}

TEST_F(PlayerProfilBackupManagerTest, AMissionOutcomeUpdatesEveryKind) {
    // The lists use different ids so that a swap between two of them would show. Bonus_A is used
    // and Bonus_B gained, Item_B goes to the visual elements, Qte_A is failed and Qte_B passed.
    profil.UpdateAllDataModifyDuringMission("Mission4", true, 100, 2, {"Item_A"}, {"Bonus_A"}, {"Bonus_B"},
                                            {"Item_B"}, {"Qte_A"}, {"Qte_B"}, {"Combo_A"}, 5);
    EXPECT_EQ(State(SavedDataType::Item, "Item_A"), 1);
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_A"), 0);
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_B"), 1);
    EXPECT_EQ(State(SavedDataType::VisualElements, "Item_B"), 0);
    EXPECT_EQ(State(SavedDataType::QTE, "Qte_A"), 0);
    EXPECT_EQ(State(SavedDataType::QTE, "Qte_B"), 1);
    EXPECT_EQ(State(SavedDataType::Combo, "Combo_A"), 1);
    // A new profile starts with 50000 hours, and the mission adds 5.
    EXPECT_EQ(profil.GetSavedBusinessHour(), 50005);
    // The mission's own entry is the business of UpdateSavedMission.
    EXPECT_EQ(profil.GetSavedMission("Mission4")->nbLaunch, 0);

    // Item_A was gained above, so it is no longer a first time. Item_C still is, and an unknown
    // card answers false with an error.
    EXPECT_FALSE(profil.IsItemCardFirstTimeWellPlayed("Item_A"));
    EXPECT_TRUE(profil.IsItemCardFirstTimeWellPlayed("Item_C"));
    EXPECT_FALSE(profil.IsItemCardFirstTimeWellPlayed("Item_Z"));
    EXPECT_TRUE(log->ContainsError("ItemCard Item_Z doesn't exist in the backup"));
}

TEST_F(PlayerProfilBackupManagerTest, TournamentMarks) {
    profil.UpdateSavedMissionsOnHoldForTournament("T1", "Mission4");
    // The first mission put on hold stays. A second one for the same tournament is refused until
    // the mark is removed.
    profil.UpdateSavedMissionsOnHoldForTournament("T1", "Mission5");
    EXPECT_EQ(profil.GetSavedMissionIDOnHoldForTournament("T1"), "Mission4");
    EXPECT_TRUE(log->ContainsError("TournamentID T1 already have a entry with missionID Mission4"));
    EXPECT_TRUE(profil.IsTournamentHasASavedMission("T1"));

    profil.RemoveSavedMissionsOnHoldForTournament("T1");
    EXPECT_FALSE(profil.IsTournamentHasASavedMission("T1"));
    EXPECT_TRUE(log->Contains("TournamentID T1 doesn't exist in tournaments_missionOnHold"));
    profil.RemoveSavedMissionsOnHoldForTournament("T1");
    EXPECT_TRUE(log->Contains("TournamentID T1 doesn't exist but you try to delete it"));

    // With no mark stored, rewards count as claimed, so a caller that has to offer them must first
    // store false.
    EXPECT_TRUE(profil.IsTournamentHasRewardsClaimed("T2"));
    EXPECT_TRUE(log->Contains("TournamentID T2 doesn't exist in tournaments_rewardsClaimed"));
    profil.UpdateSavedRewardsClaimedForTournament("T2", false);
    EXPECT_FALSE(profil.IsTournamentHasRewardsClaimed("T2"));
    profil.UpdateSavedRewardsClaimedForTournament("T2", true);
    EXPECT_TRUE(profil.IsTournamentHasRewardsClaimed("T2"));

    // The two queries with an empty id must give one error each, so earlier errors are removed
    // before counting.
    log->Clear();
    EXPECT_EQ(profil.GetSavedMissionIDOnHoldForTournament(""), "");
    EXPECT_TRUE(profil.IsTournamentHasRewardsClaimed(""));
    EXPECT_EQ(log->Texts(LogCategory::ERROR).size(), 2u);
    EXPECT_TRUE(log->ContainsError("TournamentID is empty"));
}

// Viewing News_1 again neither adds a second entry nor moves the first one, so the list keeps the
// order of first viewing.
TEST_F(PlayerProfilBackupManagerTest, NewsAreRememberedOnce) {
    profil.UpdateSavedNewsViewed("News_1");
    profil.UpdateSavedNewsViewed("News_2");
    profil.UpdateSavedNewsViewed("News_1");
    EXPECT_EQ(*profil.GetSavedNewsViewed(), (std::vector<std::string>{"News_1", "News_2"}));
    EXPECT_TRUE(profil.IsNewsAlreadyViewed("News_2"));
    EXPECT_FALSE(profil.IsNewsAlreadyViewed("News_3"));
}

TEST_F(PlayerProfilBackupManagerTest, WithoutProfilReadsGiveDefaultsAndWritesOnlyReport) {
    // Sets a tutorial flag before the reset, so that reading false further down shows that the
    // flag did not outlive the profile.
    profil.UpdateSavedDataTutorialMap2(true);
    profil.ResetProfilBackup();
    log->Clear();

    EXPECT_FALSE(profil.IsPlayerProfilBackupExist());
    EXPECT_FLOAT_EQ(profil.GetSavedDataSettingsMusicVolume(), 0.5F);
    // This default differs from that of a newly built profile, where the FX volume is 0.5.
    EXPECT_FLOAT_EQ(profil.GetSavedDataSettingsFXVolume(), 0.75F);
    EXPECT_EQ(profil.GetSavedBusinessHour(), 0);
    EXPECT_TRUE(profil.IsTournamentHasRewardsClaimed("T1"));
    EXPECT_EQ(profil.GetSavedMissionIDOnHoldForTournament("T1"), "");
    // Without a profile the getter still returns an entry with zero launches, whereas an existing
    // profile answers null for a mission it does not hold.
    EXPECT_EQ(profil.GetSavedMission("Mission4")->nbLaunch, 0);
    EXPECT_EQ(profil.GetGameFromProfilPlayer(), nullptr);

    // Starting from true proves that the call writes each of the five outputs even when there is
    // no profile.
    bool flags[5] = {true, true, true, true, true};
    profil.getTutorialsState(flags[0], flags[1], flags[2], flags[3], flags[4]);
    for (bool flag : flags) EXPECT_FALSE(flag);

    profil.UpdateSavedItemCardObtain("Item_A");
    profil.UpdateSavedBusinessHour(5, OperationType::Add);
    EXPECT_TRUE(log->ContainsError("Saved Item Card with id Item_A doesn't exist in profilPlayer"));
    // The exact number of errors is left open. What matters is that each one has one of the two
    // expected causes.
    for (const std::string& error : log->Texts(LogCategory::ERROR)) {
        EXPECT_TRUE(error.find("playerProfilBackup is empty") != std::string::npos ||
                    error.find("doesn't exist in profilPlayer") != std::string::npos)
            << error;
    }

    // The saved missions are read before any profile exists, so their absence is silent.
    log->Clear();
    EXPECT_TRUE(profil.GetAllSavedMissions()->empty());
    EXPECT_TRUE(log->Lines().empty());
}

}  // namespace
