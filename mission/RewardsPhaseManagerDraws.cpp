/*
 * Turns the reward lists of a mission into drawn cards and tells which kind of reward a list
 * offers. A draw picks one card id per reward by its drop rates, then files that id under reward
 * cards or bonus cards, queues it for the player to turn over and hands it to the rewards screen
 * when one is linked. The results gather in the manager's lists and hour total, which the code
 * here only adds to, so whoever starts a phase has to reset them first. The kind queries draw
 * nothing and change no state; they look only at the card ids a reward lists.
 */
#include <algorithm>

#include "core/log/JLog.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/Cards.h"
#include "data/model/Effect.h"
#include "mission/CardManager.h"
#include "mission/EffectManager.h"
#include "mission/MissionDevices.h"
#include "mission/RewardsPhaseManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/RewardsScreens.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

namespace {

// Answers null both when the reward has no reward cards and when none bears this id; callers use
// that to tell a reward card from a bonus card.
std::shared_ptr<model::RewardCard> FindRewardCard(const model::Reward& reward, const std::string& cardID) {
    if (!reward.rewardCards) return nullptr;
    for (const std::shared_ptr<model::RewardCard>& card : *reward.rewardCards) {
        if (card && card->id == cardID) return card;
    }
    return nullptr;
}

// The index of the card a draw r in [0, 100] falls on, walking the rates in
// order; -1 when r lies above their sum. r = 0 always falls on the first card.
int DrawnIndex(const std::vector<float>& rates, double r) {
    // With rates 50, 30 and 20, a draw of 65 passes the first band (0 to 50) and lands in the
    // second (50 to 80), giving index 1. A draw of exactly 50 still belongs to the first band,
    // since the upper bound is included.
    double lower = 0.0;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // The bands leave out their lower bound, so without this case a draw of exactly 0 would
        // match no card.
        if (r == 0.0 && lower == 0.0) return static_cast<int>(i);
        const double upper = lower + rates[i];
        if (lower < r && r <= upper) return static_cast<int>(i);
        lower = upper;
    }
    return -1;
}

}  // namespace

// --- Draws --------------------------------------------------------------------------------

void RewardsPhaseManager::DetermineRewards(const Rewards& rewards) {
    if (!rewards) return;
    for (const RewardPtr& reward : *rewards) {
        if (!reward) continue;
        // The number is drawn before the rates are checked, so a reward without rates still uses
        // up one draw.
        const double r = RandomReal(0.0, 100.0);
        if (!reward->droprates) continue;
        // Rates and cards are matched by position: the rate at index i belongs to the card at
        // index i.
        const int index = DrawnIndex(*reward->droprates, r);
        // A rate without a card of its own draws nothing.
        if (index < 0 || !reward->cards || static_cast<std::size_t>(index) >= reward->cards->size()) continue;
        DetermineReward(*reward, (*reward->cards)[static_cast<std::size_t>(index)]);
    }
}

void RewardsPhaseManager::DetermineReward(const model::Reward& reward, const std::string& cardID) {
    // Judged on the reward's whole card list, not on the drawn card, so a card from a mixed reward
    // is shown as a gift whichever kind came out.
    const bool gift = IsRewardAGift(reward);
    RewardsScreen* screen = missionRewardsView();
    if (std::shared_ptr<model::RewardCard> rewardCard = FindRewardCard(reward, cardID)) {
        EffectManager* effects = effectManager();
        std::shared_ptr<model::BusinessHourEffect> effect =
            effects ? effects->GetOneBusinessHourEffect(rewardCard->effectsIds) : nullptr;
        // A reward card without a business-hour effect is still won and shown, with 0 hours.
        const int hours = effect ? effect->numberOfBusinessHour : 0;
        rewards_rewardCard.push_back(cardID);
        // One entry per drawn card, so the same id drawn twice is queued twice.
        cardsToCliked.push_back(cardID);
        cumul_businessHourObtained += hours;
        // The win is recorded above whether or not a screen is linked; only the display depends on
        // it.
        if (screen != nullptr) {
            screen->AddBusinessHourCard(cardID, hours, gift ? RewardType::Gift : RewardType::BusinessHour);
        }
        return;
    }
    CardManager* cards = cardManager();
    std::shared_ptr<model::BonusCard> bonusCard = cards ? cards->GetBonusCard(cardID, true) : nullptr;
    // An id of neither kind is logged and leaves the lists untouched. Without a card manager, an
    // id that is not a reward card also ends here.
    if (!bonusCard) {
        JLog::Error(*this, "RewardID " + cardID + " is not a Reward Card nor a Bonus Card");
        return;
    }
    rewards_bonusCard.push_back(cardID);
    cardsToCliked.push_back(cardID);
    if (screen == nullptr) return;
    LocalisationManager* loc = localisationManager();
    const views::LocString title =
        loc ? loc->GetCardsLoc_Value(cardID, LocMarevoConsts::Loc_Bonus_Card::Name) : views::LocString();
    DataManager* data = dataManager();
    std::shared_ptr<model::Cards> catalogue = data ? data->GetCards() : nullptr;
    screen->AddBonusCard(bonusCard, title, catalogue ? catalogue->operatorEffects : nullptr,
                         gift ? RewardType::Gift : RewardType::BonusCard);
}

// --- Kinds --------------------------------------------------------------------------------

bool RewardsPhaseManager::IsRewardAGift(const model::Reward& reward) {
    // A gift mixes both kinds: at least one listed id is a reward card and at least one other
    // entry is a bonus card. The loop stops as soon as both have been seen.
    if (!reward.cards) return false;
    CardManager* cards = cardManager();
    bool rewardCardSeen = false;
    bool bonusCardSeen = false;
    for (const std::string& id : *reward.cards) {
        if (!rewardCardSeen && FindRewardCard(reward, id)) {
            rewardCardSeen = true;
        } else if (!bonusCardSeen && cards != nullptr && cards->GetBonusCard(id, false)) {
            bonusCardSeen = true;
        }
        if (rewardCardSeen && bonusCardSeen) return true;
    }
    return false;
}

bool RewardsPhaseManager::IsRewardABonusCard(const model::Reward& reward) {
    // A missing list counts as all bonus cards, and so does an empty one, because all_of holds on
    // an empty range.
    if (!reward.cards) return true;
    CardManager* cards = cardManager();
    return std::all_of(reward.cards->begin(), reward.cards->end(), [cards](const std::string& id) {
        return cards != nullptr && cards->GetBonusCard(id, false) != nullptr;
    });
}

bool RewardsPhaseManager::IsRewardARewardCard(const model::Reward& reward) {
    if (!reward.cards) return true;
    return std::all_of(reward.cards->begin(), reward.cards->end(),
                       [&reward](const std::string& id) { return FindRewardCard(reward, id) != nullptr; });
}

RewardType RewardsPhaseManager::GetRewardType(const model::Reward& reward) {
    // The order matters for a reward without cards: both tests hold for it, and the first one
    // makes it a BonusCard.
    if (IsRewardABonusCard(reward)) return RewardType::BonusCard;
    if (IsRewardARewardCard(reward)) return RewardType::BusinessHour;
    return RewardType::Gift;
}

RewardType RewardsPhaseManager::GetFirstRewardType(const Rewards& rewards) {
    if (!rewards) {
        JLog::Error(*this, "List<Reward> is null");
        return RewardType::Gift;
    }
    if (rewards->empty()) {
        JLog::Error(*this, "List<Reward> is empty");
        return RewardType::Gift;
    }
    // Only the first reward decides the kind shown for the whole list; a null first entry falls
    // back to Gift.
    const RewardPtr& first = rewards->front();
    return first ? GetRewardType(*first) : RewardType::Gift;
}

std::vector<RewardType> RewardsPhaseManager::GetAllRewardsType(const std::shared_ptr<model::Mission>& forMission) {
    if (!forMission) {
        JLog::Error(*this, "Mission is empty");
        return {};
    }
    // With a mission there are exactly three entries, in the order reward1 to reward3. A missing
    // or empty list logs an error and still fills its place with Gift, so positions keep matching
    // the lists.
    return {GetFirstRewardType(forMission->reward1), GetFirstRewardType(forMission->reward2),
            GetFirstRewardType(forMission->reward3)};
}

}  // namespace jyr::managers
