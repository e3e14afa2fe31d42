#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/log/JLog.h"
#include "data/model/Effect.h"
#include "mission/DeckPhaseTexts.h"
#include "mission/EffectManager.h"
#include "mission/RewardsPhaseManager.h"
#include "progression/DailyRewardsManager.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// Appends the same piece to the content and to the id, with the text's own
// content and id in their places, so the id names every text the line uses.
void Append(views::LocString& info, const std::string& before, const views::LocString& text) {
    info.content += before + text.content;
    info.id += before + text.id;
}

// The hours the reward's cards give, read as the rewards screen credits them
// on the claim (each card's one business-hour effect), so that the popup never
// promises other hours than those paid; an operator effect gives none.
int HoursOf(const model::Reward& reward, EffectManager& effects) {
    std::int64_t hours = 0;
    for (const std::shared_ptr<model::RewardCard>& card : *reward.rewardCards) {
        if (!card) continue;
        if (std::shared_ptr<model::BusinessHourEffect> effect = effects.GetOneBusinessHourEffect(card->effectsIds)) {
            hours += effect->numberOfBusinessHour;
        }
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(hours, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void AppendLineBreak(views::LocString& info) {
    info.content += "\n";
    info.id += "\n";
}

}  // namespace

views::DailyRewardContent DailyRewardsManager::GetContentOfDay(const RewardList& dayRewards, int dayIndex) {
    int gifts = 0;
    int businessHours = 0;
    int bonusCards = 0;
    RewardsPhaseManager* kinds = rewardsPhaseManager();
    EffectManager* effects = effectManager();
    if (dayRewards && kinds != nullptr) {
        for (const std::shared_ptr<model::Reward>& reward : *dayRewards) {
            if (!reward) continue;
            const RewardType kind = kinds->GetRewardType(*reward);
            switch (kind) {
                case RewardType::Gift: ++gifts; break;
                case RewardType::BonusCard: ++bonusCards; break;
                case RewardType::BusinessHour:
                    if (reward->rewardCards && effects != nullptr) businessHours += HoursOf(*reward, *effects);
                    break;
                default:
                    JLog::Error(*this, "RewardType " + std::to_string(static_cast<int>(kind)) + " is not in the dico");
                    break;
            }
        }
    }

    views::DailyRewardContent content;
    if (bonusCards > 0) {
        Append(content.info, std::to_string(bonusCards) + "x ", loc_bonusCard);
        if (businessHours > 0 || gifts > 0) AppendLineBreak(content.info);
    }
    if (businessHours > 0) {
        Append(content.info, "+" + std::to_string(businessHours) + " ", loc_energy);
        if (gifts > 0) AppendLineBreak(content.info);
    }
    if (gifts > 0) Append(content.info, "+" + std::to_string(gifts) + " ", loc_gift);

    if (bonusCards > 0 && businessHours == 0 && gifts == 0) {
        content.type = RewardType::BonusCard;
    } else if (businessHours > 0 && bonusCards == 0 && gifts == 0) {
        content.type = RewardType::BusinessHour;
    } else {
        content.type = RewardType::Gift;
    }

    content.header = loc_day;
    content.header.content = ReplaceBaliseByValue(loc_day.content, dayIndex + 1, "XXX");
    return content;
}

std::string DailyRewardsManager::ReplaceBaliseByValue(const std::string& sentence, int value,
                                                      const std::string& balise) {
    return ReplaceAll(sentence, balise, std::to_string(value));
}

}  // namespace jyr::managers
