/*
 * Checks how a reward's kind is worked out from its cards, how a mission's reward lists turn into
 * kinds, and how the cards of a gift are shown once the phase is launched. The tests call the real
 * phase manager on the catalogue loaded by the fixture, and read the results from return values,
 * the journal and the error log.
 */
#include <gtest/gtest.h>

#include "tests/mission/rewards/RewardsKit.h"

namespace {

using jyr::managers::RewardType;
using jyr::utils::LogCategory;
using rewardstest::ListOf;
using rewardstest::MakeReward;

using RewardKindsTest = rewardstest::RewardsTest;

TEST_F(RewardKindsTest, TheKindOfARewardFollowsWhatItsCardsAre) {
    struct Case {
        const char* name;
        std::shared_ptr<jyr::model::Reward> reward;
        RewardType type;
        bool gift;
    };
    // An id counts as hours through its entry in the reward's own card list, so H1 and H2 need no
    // catalogue entry. An empty reward falls under BonusCard. The last row sets the two calls
    // apart: an unknown id makes the type Gift, while IsRewardAGift stays false.
    const std::vector<Case> cases{
        {"bonus cards only", MakeReward({"Bonus_A", "Bonus_B"}, {50, 50}), RewardType::BonusCard, false},
        {"no cards", MakeReward({}, {}), RewardType::BonusCard, false},
        {"hours only", MakeReward({"H1", "H2"}, {50, 50}, {{"H1", {}}, {"H2", {}}}), RewardType::BusinessHour, false},
        {"hours and a bonus card", MakeReward({"H1", "Bonus_A"}, {50, 50}, {{"H1", {}}}), RewardType::Gift, true},
        {"a bonus card and an unknown id", MakeReward({"Bonus_A", "Nowhere"}, {50, 50}), RewardType::Gift, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rewards.GetRewardType(*c.reward), c.type) << c.name;
        EXPECT_EQ(rewards.IsRewardAGift(*c.reward), c.gift) << c.name;
    }
    // Looking the kinds up reports nothing.
    EXPECT_EQ(Logged(LogCategory::ERROR), missiontest::Strings{});
}

TEST_F(RewardKindsTest, AMissionGivesTheKindOfTheFirstRewardOfEachList) {
    auto mission = std::make_shared<jyr::model::Mission>();
    // H1 comes first, so the Bonus_A reward behind it has no say. The empty second list and the
    // list left unset both yield Gift, each with its own error.
    mission->reward1 = ListOf({MakeReward({"H1"}, {100}, {{"H1", {"Hours_3"}}}), MakeReward({"Bonus_A"}, {100})});
    mission->reward2 = ListOf({});
    EXPECT_EQ(rewards.GetAllRewardsType(mission),
              (std::vector<RewardType>{RewardType::BusinessHour, RewardType::Gift, RewardType::Gift}));
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "List<Reward> is empty"), 1u);
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "List<Reward> is null"), 1u);

    EXPECT_TRUE(rewards.GetAllRewardsType(nullptr).empty());
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "Mission is empty"), 1u);
}

TEST_F(RewardKindsTest, AGiftShowsItsCardsAsGiftsAndAHoursCardWithoutEffectGivesNone) {
    // One draw per reward, queued before the launch: with rates of 50 and 50, 25 falls in H1's
    // share and 75 in Bonus_A's.
    kit.Random().PushReal(25.0);
    kit.Random().PushReal(75.0);
    const auto gift = MakeReward({"H1", "Bonus_A"}, {50, 50}, {{"H1", {}}});
    rewards.LaunchPhase_Special(ListOf({gift, gift}));
    EXPECT_TRUE(journal.Has("Screen.AddBusinessHourCard H1 0 Gift"));
    EXPECT_TRUE(journal.Has("Screen.AddBonusCard Bonus_A Gift 1"));
    EXPECT_EQ(rewards.cumul_businessHourObtained, 0);
}

}  // namespace
