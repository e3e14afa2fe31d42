#include <algorithm>

#include <gtest/gtest.h>

#include "mission/MissionDevices.h"
#include "mission/MissionGameManager.h"
#include "tests/mission/rewards/RewardsKit.h"

namespace {

using jyr::managers::SavedDataType;
using jyr::utils::LogCategory;
using rewardstest::ListOf;
using rewardstest::MakeReward;
using rewardstest::Strings;

// The calls of the journal that start with the prefix, in order.
Strings CallsOf(const roadtest::Journal& journal, const std::string& prefix) {
    Strings calls;
    for (const std::string& call : journal.calls) {
        if (call.rfind(prefix, 0) == 0) calls.push_back(call);
    }
    return calls;
}

class RewardsPhaseManagerTest : public rewardstest::RewardsTest {
protected:
    // Plays a won mission of Mission4 with those stars and item cards.
    void Win(int stars, const Strings& itemCards, const Strings& bonusUsed = {}) {
        rewards.LaunchPhase(stars, itemCards, true, 120, bonusUsed, {}, {}, {});
    }
    bool MissionEnded() {
        return kit.UpdateUntil(120, [this] { return !registry.missionGameManager->IsInMission(); });
    }
};

TEST_F(RewardsPhaseManagerTest, EachDrawFallsOnTheCardWhoseRateIntervalHoldsIt) {
    struct Case {
        const char* name;
        Strings cards;
        std::vector<float> rates;
        double r;
        std::string drawn;  // "" for nothing
    };
    const Strings three{"Bonus_A", "Bonus_B", "Bonus_A"};
    const std::vector<Case> cases{
        {"50/30/20 at 50", three, {50, 30, 20}, 50.0, "Bonus_A"},
        {"50/30/20 just above 50", {"Bonus_A", "Bonus_B", "Bonus_A"}, {50, 30, 20}, 50.001, "Bonus_B"},
        {"50/30/20 at 80", {"Bonus_A", "Bonus_B", "Bonus_A"}, {50, 30, 20}, 80.0, "Bonus_B"},
        {"50/30/20 above 80", {"Bonus_B", "Bonus_B", "Bonus_A"}, {50, 30, 20}, 80.5, "Bonus_A"},
        {"40/40 above 80", {"Bonus_A", "Bonus_B"}, {40, 40}, 80.5, ""},
        {"r = 0 with a first rate of 0", {"Bonus_B", "Bonus_A"}, {0, 100}, 0.0, "Bonus_B"},
        {"more rates than cards", {"Bonus_A", "Bonus_B"}, {10, 10, 80}, 95.0, ""},
    };
    for (const Case& c : cases) {
        journal.calls.clear();
        kit.Random().PushReal(c.r);
        rewards.LaunchPhase_Special(ListOf({MakeReward(c.cards, c.rates)}));
        const Strings added = CallsOf(journal, "Screen.AddBonusCard");
        if (c.drawn.empty()) {
            EXPECT_TRUE(added.empty()) << c.name;
            EXPECT_TRUE(rewards.cardsToCliked.empty()) << c.name;
        } else {
            EXPECT_EQ(added, Strings{"Screen.AddBonusCard " + c.drawn + " BonusCard 1"}) << c.name;
            EXPECT_EQ(rewards.cardsToCliked, Strings{c.drawn}) << c.name;
        }
    }
    EXPECT_TRUE(kit.Random().IsExhausted());
}

TEST_F(RewardsPhaseManagerTest, ADrawnIdThatIsNoCardGivesNothingAndIsReported) {
    kit.Random().PushReal(10.0);
    rewards.LaunchPhase_Special(ListOf({MakeReward({"Nowhere"}, {100})}));
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "RewardID Nowhere is not a Reward Card nor a Bonus Card"), 1u);
    EXPECT_TRUE(CallsOf(journal, "Screen.Add").empty());
    // Nothing drawn: the popup closes at once.
    EXPECT_TRUE(journal.Has("Screen.SetVisibilityRewardsInstantly false"));
    EXPECT_TRUE(journal.Has("Rewards.OnEndPhase"));
}

TEST_F(RewardsPhaseManagerTest, AWonMissionPaysEveryOpenedListIntoTheProfileBeforeAnyCardIsTurned) {
    missionRecord->reward1 = ListOf({MakeReward({"Bonus_A"}, {100})});
    missionRecord->reward2 = ListOf({MakeReward({"Bonus_A"}, {100})});
    missionRecord->reward3 = ListOf({MakeReward({"Bonus_B"}, {100})});
    const int bonusBefore = State(SavedDataType::Bonus, "Bonus_A");
    kit.Random().PushReal(30.0);
    kit.Random().PushReal(60.0);
    tutorial->Arm(&jyr::managers::TutorialManager::OnRewardPhaseBegin, "OnRewardPhaseBegin");
    // Item_B is not played well for the first time once the profile holds it; Item_Z is no card.
    profile.UpdateAllDataModifyDuringMission("", false, 0, 0, {"Item_B"}, {}, {}, {}, {}, {}, {}, 0);

    Win(2, {"Item_A", "Item_B", "Item_Z"});

    // Two stars: reward1 and reward2 drawn, reward3 not.
    EXPECT_TRUE(kit.Random().IsExhausted());
    EXPECT_EQ(CallsOf(journal, "Screen."),
              (Strings{"Screen.SetVisibilityRewardsInstantly true", "Screen.SetVisibilityRewards true",
                       "Screen.SetInteractibilityCloseButton false", "Screen.Init", "Screen.AddItemCard Item_A",
                       "Screen.AddBonusCard Bonus_A BonusCard 1", "Screen.AddBonusCard Bonus_A BonusCard 1"}));
    EXPECT_TRUE(journal.Has("Tutorial.hook OnRewardPhaseBegin"));
    // Written before a card is turned over: the item card, two copies of the
    // bonus card, and the next mission authorised.
    EXPECT_EQ(State(SavedDataType::Item, "Item_A"), 1);
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_A"), std::max(bonusBefore, 0) + 2);
    EXPECT_EQ(profile.GetSavedMission("Mission5")->state, 1);
    EXPECT_FALSE(journal.Has("Backend.SetGameData"));

    // Validate stays locked until every card is turned; a card counted twice is ignored.
    rewardsScreen.OnClickOnReward.Invoke("Item_A");
    rewardsScreen.OnClickOnReward.Invoke("Item_A");
    rewardsScreen.OnClickOnReward.Invoke("Bonus_A");
    EXPECT_FALSE(journal.Has("Screen.SetInteractibilityCloseButton true"));
    tutorial->Arm(&jyr::managers::TutorialManager::OnAllRewardsShown, "OnAllRewardsShown");
    rewardsScreen.OnClickOnReward.Invoke("Bonus_A");
    EXPECT_TRUE(journal.Has("Screen.SetInteractibilityCloseButton true"));
    EXPECT_TRUE(journal.Has("Tutorial.hook OnAllRewardsShown"));
    EXPECT_EQ(journal.Count("Achievement.Check 2"), 1);

    rewardsScreen.OnClickOnValidateButton.Invoke();
    EXPECT_TRUE(journal.Has("Screen.SetVisibilityRewards false"));
    EXPECT_EQ(CallsOf(journal, "Popup."), Strings{"Popup.HideConsigne"});
    EXPECT_EQ(journal.Count("Backend.SetGameData"), 1);
    EXPECT_EQ(journal.Count("Rewards.OnEndPhase"), 1);
    EXPECT_TRUE(MissionEnded());
    // The profile was written once: turning and validating add nothing.
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_A"), std::max(bonusBefore, 0) + 2);
}

TEST_F(RewardsPhaseManagerTest, AWonMissionWithNothingToShowOpensAndClosesAtOnce) {
    Win(0, {});
    EXPECT_EQ(CallsOf(journal, "Screen."),
              (Strings{"Screen.SetVisibilityRewardsInstantly true", "Screen.SetVisibilityRewards true",
                       "Screen.SetInteractibilityCloseButton false", "Screen.Init",
                       "Screen.SetVisibilityRewardsInstantly false"}));
    EXPECT_EQ(profile.GetSavedMission("Mission5")->state, 1);
    EXPECT_EQ(journal.Count("Backend.SetGameData"), 1);
    EXPECT_TRUE(MissionEnded());
}

TEST_F(RewardsPhaseManagerTest, LostAndTournamentMissionsPayNothingOnScreenAndEndAtOnce) {
    struct Case {
        const char* name;
        bool tournament;
        bool victory;
        std::string score;  // "" for no score upload
        int comboState;  // of Combo_A afterwards
    };
    const std::vector<Case> cases{
        {"lost", false, false, "", -1},
        {"tournament lost", true, false, "Backend.SetScore Tournament_7 T_Mission_3 0", -1},
        {"tournament won", true, true, "Backend.SetScore Tournament_7 T_Mission_3 120", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile.CreateProfilPlayer(nullptr, false);
        registry.missionGameManager->currentMission = missionRecord;
        rewards.InitData();
        journal.calls.clear();
        tournament->inTournament = c.tournament;
        const int comboBefore = State(SavedDataType::Combo, "Combo_A");

        rewards.LaunchPhase(3, {"Item_A"}, c.victory, 120, {"Bonus_A"}, {"Combo_A"}, {}, {});

        EXPECT_TRUE(CallsOf(journal, "Screen.").empty());
        EXPECT_EQ(CallsOf(journal, "Backend.SetScore"), c.score.empty() ? Strings{} : Strings{c.score});
        EXPECT_EQ(journal.Count("Backend.SetGameData"), 1);
        EXPECT_EQ(journal.Count("Rewards.OnEndPhase"), 1);
        // A tournament checks no achievement.
        const auto end = std::find(journal.calls.begin(), journal.calls.end(), "Rewards.OnEndPhase");
        EXPECT_EQ(std::find(journal.calls.begin(), end, "Achievement.CheckCompleted") != end, !c.tournament);
        // Nothing earned: no item card, and the combos of a lost tournament mission are not credited.
        EXPECT_EQ(State(SavedDataType::Item, "Item_A"), 0);
        // The bonus card played is counted as used.
        EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_A"), 0);
        if (c.comboState < 0) {
            EXPECT_EQ(State(SavedDataType::Combo, "Combo_A"), comboBefore);
        }
        EXPECT_TRUE(MissionEnded());
    }
}

TEST_F(RewardsPhaseManagerTest, EachMissionPaysOutItsOwnListsOnly) {
    const Strings resultsList{"Bonus_A"};
    missionRecord->reward1 = ListOf({MakeReward({"Bonus_B"}, {100})});
    profile.UpdateAllDataModifyDuringMission("", false, 0, 0, {}, {}, {"Bonus_A", "Bonus_A"}, {}, {}, {}, {}, 0);
    Win(0, {}, resultsList);
    ASSERT_TRUE(MissionEnded());
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_A"), 1);

    // The next mission's set-up empties the phase's own list, never the one handed over.
    registry.missionGameManager->currentMission = missionRecord;
    rewards.InitData();
    EXPECT_TRUE(rewards.missionBonusCardsUsed.empty());
    EXPECT_EQ(resultsList, Strings{"Bonus_A"});
    Win(0, {});
    ASSERT_TRUE(MissionEnded());
    // The first mission's used card is not used again.
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_A"), 1);
}

TEST_F(RewardsPhaseManagerTest, ARewardPopupCreditsItsHoursAndCardsOnValidate) {
    // A popup that draws nothing closes, uploads and ends at once.
    kit.Random().PushReal(90.0);
    rewards.LaunchPhase_Special(ListOf({MakeReward({"Bonus_A"}, {50})}));
    EXPECT_FALSE(rewards.isSpecialPhase);
    EXPECT_EQ(journal.Count("Backend.SetGameData"), 1);
    EXPECT_EQ(journal.Count("Rewards.OnEndPhase"), 1);
    // A popup outside a mission never ends the mission.
    kit.Frames(60);
    EXPECT_TRUE(registry.missionGameManager->IsInMission());

    // Three hours and one bonus card: nothing credited until Validate.
    journal.calls.clear();
    kit.Clock().Set(eng::LocalDateTime{2026, 12, 27, 9, 0, 0, 0});
    const int hoursBefore = profile.GetSavedBusinessHour();
    const int bonusBefore = std::max(State(SavedDataType::Bonus, "Bonus_B"), 0);
    profile.UpdateSavedBusinessHour_TimeLastUpdateInSeconds(1000);
    kit.Random().PushReal(10.0);
    kit.Random().PushReal(10.0);
    rewards.LaunchPhase_Special(
        ListOf({MakeReward({"Hours"}, {100}, {{"Hours", {"Hours_3"}}}), MakeReward({"Bonus_B"}, {100})}));
    EXPECT_TRUE(rewards.isSpecialPhase);
    EXPECT_EQ(CallsOf(journal, "Screen.Add"),
              (Strings{"Screen.AddBusinessHourCard Hours 3 BusinessHour", "Screen.AddBonusCard Bonus_B BonusCard 1"}));
    EXPECT_EQ(profile.GetSavedBusinessHour(), hoursBefore);

    rewardsScreen.OnClickOnReward.Invoke("Hours");
    rewardsScreen.OnClickOnReward.Invoke("Bonus_B");
    screen.calls.clear();
    rewardsScreen.OnClickOnValidateButton.Invoke();
    EXPECT_EQ(profile.GetSavedBusinessHour(), hoursBefore + 3);
    EXPECT_EQ(profile.GetSavedBusinessHour_TimeLastUpdateInSeconds(),
              static_cast<int>(jyr::managers::LocalNow().SecondsSince1970()));
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_B"), bonusBefore + 1);
    EXPECT_TRUE(std::find(screen.calls.begin(), screen.calls.end(), "Remaining " + std::to_string(hoursBefore + 3)) !=
                screen.calls.end());
    EXPECT_EQ(journal.Count("Backend.SetGameData"), 1);
    EXPECT_EQ(journal.Count("Rewards.OnEndPhase"), 1);
    EXPECT_FALSE(rewards.isSpecialPhase);

    // A mission played afterwards (set up by the results phase) ends on Validate as a mission does,
    // and credits nothing of the popup again.
    missionRecord->reward1 = ListOf({MakeReward({"Bonus_A"}, {100})});
    rewards.InitData();
    kit.Random().PushReal(50.0);
    Win(1, {});
    rewardsScreen.OnClickOnReward.Invoke("Bonus_A");
    rewardsScreen.OnClickOnValidateButton.Invoke();
    EXPECT_TRUE(MissionEnded());
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_B"), bonusBefore + 1);
}

}  // namespace
