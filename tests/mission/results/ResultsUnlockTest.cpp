/*
 * Checks what the end of the results does: it counts stars, saves the score, updates tracking,
 * asks for achievements, opens the buttons and lets Next hand the played cards to the rewards
 * phase. The tests launch a result and run to the unlock, since saving and the buttons wait for
 * that moment. They then read the saved mission, the tracking data, the journal or the recorded
 * rewards launches. Next has an effect only once a result exists, and once per result.
 */
#include <gtest/gtest.h>

#include "data/managers/TrackingManager.h"
#include "tests/mission/results/ResultsKit.h"

namespace resultstest {
namespace {

using jyr::managers::DetailledCard;

class ResultsUnlockTest : public ResultsTest {
protected:
    std::shared_ptr<const jyr::managers::TrackingManager::Data> Tracking() {
        return registry.trackingManager->GetTrackingData();
    }
    std::shared_ptr<jyr::model::ItemCard> Item(const std::string& id) { return cards.GetItemCard(id, true); }
};

// A score equal to a threshold reaches it: 200 against 100, 200 and 300 gives two stars, while 199
// gives one.
TEST_F(ResultsUnlockTest, StarsCountTheThresholdsReachedInOrder) {
    struct Case {
        int threshold1, threshold2, threshold3, score, stars;
    };
    const std::vector<Case> cases{
        {100, 200, 300, 99, 0},
        {100, 200, 300, 199, 1},
        {100, 200, 300, 200, 2},
        {100, 200, 300, 300, 3},
        {100, 200, 300, 5000, 3},
        // The count stops at the first threshold missed.
        {100, 500, 200, 300, 1},
        {100, 200, 300, -10, 0},
    };
    RunMission();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.threshold2) + " " + std::to_string(c.score));
        // The thresholds are changed on the running mission, and GetNumberRewards reads them at
        // each call, so no new launch is needed.
        mission->thresholdRewards1 = c.threshold1;
        mission->thresholdRewards2 = c.threshold2;
        mission->thresholdRewards3 = c.threshold3;
        EXPECT_EQ(results.GetNumberRewards(c.score), c.stars);
    }
    // Without a running mission there is nothing to reach.
    game.currentMission = nullptr;
    // A missing mission yields 0 stars for any score instead of being dereferenced.
    EXPECT_EQ(results.GetNumberRewards(1000), 0);
}

// Against thresholds of 100, 200 and 300, 150 + 100 + 60 = 310 earns three stars and counts as
// perfect, while 250 earns two. The lost case has the same 310 but saves 0 points and no stars. A
// win with 0 points still counts as a win and a completed attempt.
TEST_F(ResultsUnlockTest, TheUnlockSavesTheResultAndThenOpensTheButtons) {
    struct Case {
        const char* name;
        std::vector<int> scores;
        int extra;
        bool victory;
        int nbWin, savedScore, nbReward, completed, perfect, failed;
    };
    const std::vector<Case> cases{
        {"won with three stars", {150, 100}, 60, true, 1, 310, 3, 1, 1, 0},
        {"won with two stars", {150, 100}, 0, true, 1, 250, 2, 1, 0, 0},
        {"lost", {150, 100}, 60, false, 0, 0, 0, 0, 0, 1},
        {"won with nothing", {0}, 0, true, 1, 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects one launch and one attempt, so it needs a newly started mission and
        // not the one the previous case finished.
        RunMission();
        // The data is copied, not just pointed to, so the baseline stays put while the unlock
        // updates the counters. These totals carry over between cases, which is why differences
        // are compared.
        const auto before = *Tracking();
        journal.calls.clear();
        std::vector<DetailledTurn> turns;
        for (std::size_t index = 0; index < c.scores.size(); ++index) {
            turns.push_back(Turn(static_cast<int>(index) + 1, c.scores[index]));
        }
        Launch(turns, c.extra, c.victory);
        RunToUnlock();
        const auto saved = profile.GetSavedMission("Mission4");
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->nbLaunch, 1);
        EXPECT_EQ(saved->nbWin, c.nbWin);
        EXPECT_EQ(saved->score, c.savedScore);
        EXPECT_EQ(saved->nbReward, c.nbReward);
        ASSERT_NE(Tracking(), nullptr);
        EXPECT_EQ(Tracking()->completed_attempts - before.completed_attempts, c.completed);
        EXPECT_EQ(Tracking()->perfect_missions - before.perfect_missions, c.perfect);
        EXPECT_EQ(Tracking()->failed_attempts - before.failed_attempts, c.failed);
        // The list is checked for null and for its size before its first entry is read below.
        ASSERT_TRUE(Tracking()->missions && Tracking()->missions->size() == 1);
        EXPECT_EQ(Tracking()->missions->front()->attempts, 1);
        EXPECT_EQ(Tracking()->missions->front()->score, c.savedScore);
        // The steps after the gauge, in their order.
        Strings after;
        // Once the unlock is seen the flag stays set, so this keeps that call and everything after
        // it and drops the rows and the gauge.
        bool unlocked = false;
        for (const std::string& call : journal.calls) {
            unlocked = unlocked || call == "Bilan.isUnlocked true";
            if (unlocked) after.push_back(call);
        }
        // The buttons open last, after the achievement check, so the player cannot leave before
        // those steps have run.
        EXPECT_EQ(after,
                  (Strings{"Bilan.isUnlocked true", "Sound.AdjustPitch scoreBip 1.0",
                           "Achievements.CheckForAchievement ScoreMission ScoreTotal MissionWon MissionPerfect",
                           "Bilan.SetInteractabilityNextButton true", "Bilan.SetInteractabilityAllTurnElement true"}));
    }
}

// The score of 350 would earn three stars in a normal mission. In a tournament the popup gets an
// empty threshold list and neither launches, score, tracking nor achievements change, yet the
// buttons must still open or the player would be stuck.
TEST_F(ResultsUnlockTest, ATournamentMissionShowsNoStepsAndSavesNothing) {
    RunMission();
    const auto before = *Tracking();
    // Set before Launch, because the popup receives its threshold list during Launch.
    tournament->inTournament = true;
    Launch({Turn(1, 250)}, 100, true);
    EXPECT_TRUE(journal.Has("Bilan.InitPopup VICTORY 120 [] 2200"));
    RunToUnlock();
    const auto saved = profile.GetSavedMission("Mission4");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->nbLaunch, 0);
    EXPECT_EQ(saved->score, 0);
    EXPECT_EQ(Tracking()->completed_attempts, before.completed_attempts);
    EXPECT_EQ(Tracking()->perfect_missions, before.perfect_missions);
    // The mission still has its tracking entry; it just has no attempt counted.
    EXPECT_EQ(Tracking()->missions->front()->attempts, 0);
    EXPECT_TRUE(Calls("Achievements.").empty());
    EXPECT_TRUE(journal.Has("Bilan.SetInteractabilityNextButton true"));
    EXPECT_TRUE(journal.Has("Bilan.SetInteractabilityAllTurnElement true"));
}

// The hook has to be the very last call, after the buttons have opened, and it is emptied once it
// has run so that a later unlock does not repeat the step.
TEST_F(ResultsUnlockTest, TheDebriefingTutorialStepIsReachedOnceAtTheUnlock) {
    RunMission();
    tutorial->Arm(&jyr::managers::TutorialManager::OnDebriefingShown, "OnDebriefingShown");
    Launch({Turn(1, 0)}, 0, true);
    RunToUnlock();
    EXPECT_EQ(journal.calls.back(), "Tutorial.hook OnDebriefingShown");
    EXPECT_TRUE(tutorial->OnDebriefingShown.IsEmpty());
}

// Item_B is in both turns but is handed on once, after Item_A, whereas bonus cards and combos keep
// their repeats. Quizzes are split into succeeded and failed by their answer.
TEST_F(ResultsUnlockTest, NextHandsThePlayedIdsToTheRewardsInTheirOrder) {
    RunMission();
    DetailledTurn first = Turn(1, 150);
    first.detailledCards->push_back(std::make_shared<DetailledCard>(Item("Item_A"), true, true, true, true, false));
    first.detailledCards->push_back(std::make_shared<DetailledCard>(Item("Item_B"), false, false, true, true, false));
    first.bonusCards->push_back("Bonus_X");
    auto opening = std::make_shared<jyr::model::Qte>();
    opening->id = "Qte_Open";
    opening->goodAnswer = true;
    first.qte->push_back(opening);
    auto combo = std::make_shared<jyr::model::Combo>();
    combo->id = "Combo_1";
    first.combos->push_back(combo);
    DetailledTurn second = Turn(2, 100);
    second.detailledCards->push_back(std::make_shared<DetailledCard>(Item("Item_B"), true, true, true, true, true));
    // The same bonus card and combo in two turns are listed twice.
    second.bonusCards->push_back("Bonus_X");
    second.combos->push_back(combo);
    // The answer flag is left untouched here, and the quiz is expected among the failed ones.
    auto closing = std::make_shared<jyr::model::Qte>();
    closing->id = "Qte_Close";
    second.qte->push_back(closing);
    DetailledTurn third = Turn(3, 0);
    // Null lists check that gathering the ids skips a turn without quizzes or combos.
    third.qte = nullptr;
    third.combos = nullptr;

    Launch({first, second, third}, 10, true);
    RunToUnlock();
    // Emptied so that the comparison below sees only what the press of Next causes.
    journal.calls.clear();
    screens->OnClickOnMapButton.Invoke();
    // The results screen is put away first, and the rewards phase is set up before it is launched.
    // The score is 150 + 100 + 0 + 10 = 260, which reaches two of the three thresholds.
    EXPECT_EQ(journal.calls, (Strings{"Bilan.HideAllLocationsBackground", "Bilan.SetActiveParticles false",
                                      "Bilan.SetVisibilityBilanPopup false", "Rewards.InitData",
                                      "Sound.Stop musicGameplay true", "Rewards.LaunchPhase 2 true 260"}));
    ASSERT_EQ(rewards->launches.size(), 1u);
    const RewardsLaunch& launch = rewards->launches[0];
    EXPECT_EQ(launch.items, (Strings{"Item_A", "Item_B"}));
    EXPECT_EQ(launch.bonus, (Strings{"Bonus_X", "Bonus_X"}));
    EXPECT_EQ(launch.combos, (Strings{"Combo_1", "Combo_1"}));
    EXPECT_EQ(launch.qtesFailed, (Strings{"Qte_Close"}));
    EXPECT_EQ(launch.qtesSucceeded, (Strings{"Qte_Open"}));
    // The rewards phase gets copies: the next mission's set-up empties this
    // phase's lists and leaves what was handed on as it was.
    results.InitData();
    EXPECT_TRUE(results.bonusCardsPlayed->empty());
    EXPECT_EQ(launch.bonus.size(), 2u);
}

// Next pays out once for each result. A press before any result does nothing, a second press is
// ignored, and a new launch makes the button work again without restarting the mission.
TEST_F(ResultsUnlockTest, ASecondPressOfNextPaysNothingMore) {
    RunMission();
    // Before any result there is nothing to hand on.
    screens->OnClickOnMapButton.Invoke();
    EXPECT_TRUE(rewards->launches.empty());
    Launch({Turn(1, 150)}, 0, true);
    RunToUnlock();
    screens->OnClickOnMapButton.Invoke();
    screens->OnClickOnMapButton.Invoke();
    EXPECT_EQ(rewards->launches.size(), 1u);
    EXPECT_EQ(journal.Count("Rewards.InitData"), 1);
    // The next mission's result is handed on again.
    Launch({Turn(1, 250)}, 0, true);
    RunToUnlock();
    screens->OnClickOnMapButton.Invoke();
    ASSERT_EQ(rewards->launches.size(), 2u);
    // The second result of 250 reaches two thresholds, which shows that the new result was handed
    // on and not the first one of 150.
    EXPECT_EQ(rewards->launches[1].stars, 2);
}

// When the mission itself supplies starting bonus cards, a bonus card played in a turn is left out
// of the played list that Next hands to the rewards.
TEST_F(ResultsUnlockTest, AMissionWithStartingBonusCardsChargesNoBonusCard) {
    RunMission();
    // The starting ids must be on the mission before Launch, as the played list is checked
    // straight after it, with no time run.
    mission->startingBonusCardsIds = jyr::model::NewList<std::string>();
    mission->startingBonusCardsIds->push_back("Bonus_X");
    DetailledTurn first = Turn(1, 10);
    first.bonusCards->push_back("Bonus_X");
    Launch({first}, 0, true);
    EXPECT_TRUE(results.bonusCardsPlayed->empty());
}

}  // namespace
}  // namespace resultstest
