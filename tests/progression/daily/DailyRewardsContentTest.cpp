/*
 * Checks how the daily rewards manager turns a day's list of rewards into the text, type and title
 * its slot shows. Small builders make rewards of one bonus card, of business-hour cards or of a
 * gift, and the tests pass lists of them straight to GetContentOfDay, so most cases need no claim
 * or popup. The sample days are read through InitData instead, and the marker replacement behind
 * the titles is also tested alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/progression/daily/DailyRewardsKit.h"

namespace {

using dailytest::DailyRewardsFixture;
using jyr::managers::RewardType;
using jyr::model::Reward;
using jyr::model::RewardCard;
using RewardList = jyr::managers::DailyRewardsManager::RewardList;

class DailyRewardsContentTest : public DailyRewardsFixture {
protected:
    // The card is given by id only: rewardCards is an empty list rather than null, and nothing in
    // it describes the card.
    static std::shared_ptr<Reward> BonusReward(const std::string& card) {
        auto reward = std::make_shared<Reward>();
        reward->cards = std::make_shared<std::vector<std::string>>(std::vector<std::string>{card});
        reward->droprates = std::make_shared<std::vector<float>>(std::vector<float>{100.0f});
        reward->rewardCards = jyr::model::NewList<std::shared_ptr<RewardCard>>();
        return reward;
    }
    // A reward of business-hour cards, one per effect id.
    static std::shared_ptr<Reward> HoursReward(const std::vector<std::string>& effects) {
        // Starts from a bonus reward for its allocated lists and empties the two that hold an
        // entry. The three lists are then filled in step, so index i means the same card in each.
        auto reward = BonusReward("");
        reward->cards->clear();
        reward->droprates->clear();
        for (std::size_t i = 0; i < effects.size(); ++i) {
            auto card = std::make_shared<RewardCard>();
            card->id = "Hours_" + std::to_string(i);
            card->effectsIds = std::make_shared<std::vector<std::string>>(std::vector<std::string>{effects[i]});
            reward->cards->push_back(card->id);
            reward->droprates->push_back(100.0f);
            reward->rewardCards->push_back(card);
        }
        return reward;
    }
    // One reward holding both an hours card and a bonus card counts as a gift, even though the
    // bonus card's drop rate is 0.
    static std::shared_ptr<Reward> GiftReward() {
        auto reward = HoursReward({"Effect_BusinessHour_1"});
        reward->cards->push_back("BonusCard_Postcard");
        reward->droprates->push_back(0.0f);
        return reward;
    }
    static RewardList ListOf(std::vector<std::shared_ptr<Reward>> rewards) {
        return std::make_shared<std::vector<std::shared_ptr<Reward>>>(std::move(rewards));
    }
};

TEST_F(DailyRewardsContentTest, ADaysContentsCountItsKindsOfReward) {
    struct Case {
        const char* name;
        RewardList list;
        std::string info;
        RewardType type;
    };
    // The lines come in a fixed order, bonus cards, hours, gifts, whatever the order of the list.
    // Hours add up over cards and rewards (3 + 5 + 1 = 9), but a gift's own hour is left out:
    // "every kind" shows +3, not +4. A list of more than one kind, or an empty one, has the type
    // Gift.
    const std::vector<Case> cases = {
        {"one bonus card", ListOf({BonusReward("BonusCard_Discount")}), "1x Bonus card", RewardType::BonusCard},
        {"two bonus cards", ListOf({BonusReward("BonusCard_Discount"), BonusReward("BonusCard_Postcard")}),
         "2x Bonus card", RewardType::BonusCard},
        {"hours summed over cards and rewards",
         ListOf(
             {HoursReward({"Effect_BusinessHour_3", "Effect_BusinessHour_5"}), HoursReward({"Effect_BusinessHour_1"})}),
         "+9 Business hours", RewardType::BusinessHour},
        {"a gift", ListOf({GiftReward()}), "+1 Gift", RewardType::Gift},
        {"bonus card and hours", ListOf({BonusReward("BonusCard_Discount"), HoursReward({"Effect_BusinessHour_5"})}),
         "1x Bonus card\n+5 Business hours", RewardType::Gift},
        {"every kind",
         ListOf({GiftReward(), HoursReward({"Effect_BusinessHour_3"}), BonusReward("BonusCard_Discount")}),
         "1x Bonus card\n+3 Business hours\n+1 Gift", RewardType::Gift},
        {"hours and a gift", ListOf({HoursReward({"Effect_BusinessHour_3"}), GiftReward()}),
         "+3 Business hours\n+1 Gift", RewardType::Gift},
        {"nothing", ListOf({}), "", RewardType::Gift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const jyr::views::DailyRewardContent content = daily().GetContentOfDay(c.list, 0);
        EXPECT_EQ(content.info.content, c.info);
        EXPECT_EQ(content.type, c.type);
    }
}

// The hours of a business-hour card are read from its business-hour effect,
// as the claim credits them: a launch on the sample days reports nothing.
TEST_F(DailyRewardsContentTest, TheSampleDaysAreReadWithoutAnError) {
    daily().InitData();
    // SetUp has already run InitData once, so five entries here also show that a second run
    // replaces the states instead of adding to them.
    ASSERT_EQ(daily().rewardsState.size(), 5u);
    EXPECT_EQ(daily().rewardsState[2].info.content, "+5 Business hours");
    EXPECT_EQ(kit.Log().Texts(jyr::utils::LogCategory::ERROR), std::vector<std::string>{});
}

TEST_F(DailyRewardsContentTest, TheDayTitleShowsTheDayNumberInPlaceOfItsMarker) {
    daily().loc_day = jyr::views::LocString{"XXX. Tag XXX", "DAY"};
    // The day index counts from 0, so index 2 reads as day 3. Both markers in the title are
    // replaced and the string keeps its id.
    const jyr::views::DailyRewardContent content = daily().GetContentOfDay(ListOf({}), 2);
    EXPECT_EQ(content.header.content, "3. Tag 3");
    EXPECT_EQ(content.header.id, "DAY");

    struct Case {
        std::string sentence;
        int value;
        std::string marker;
        std::string expected;
    };
    // Adjacent markers are each replaced, so "XXXXXX" with 1 gives "11"; a sentence without the
    // marker comes back unchanged, and a negative value keeps its sign.
    const std::vector<Case> cases = {
        {"Day XXX", 12, "XXX", "Day 12"},
        {"XXXXXX", 1, "XXX", "11"},
        {"no marker", 4, "XXX", "no marker"},
        {"-N-", -7, "N", "--7-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jyr::managers::DailyRewardsManager::ReplaceBaliseByValue(c.sentence, c.value, c.marker), c.expected)
            << c.sentence;
    }
}

}  // namespace
