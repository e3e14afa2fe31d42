// The kind of a bonus card, read from its single effect.
#include "core/log/JLog.h"
#include "mission/CardManager.h"
#include "mission/EffectManager.h"

namespace jyr::managers {

using utils::JLog;

// Shared by the three questions about the kind; operation is the caller's name and is used just to
// prefix the log. The answer is also false when the card is empty or the effects are missing, so
// false alone does not prove that the card is of another kind.
bool CardManager::IsCardOfType(const BonusCardPtr& bonusCard, BonusCardType type, const char* operation) {
    EffectManager* effects = effectManager();
    if (!bonusCard || !effects) {
        JLog::Error(*this, std::string(operation) + (bonusCard ? " - the effects are not available" : " - bonusCard is empty"));
        return false;
    }
    return effects->IsOneEffectCardType(bonusCard->effectsIds, type);
}

// Same guard as IsCardOfType, for the value the card changes instead of its kind.
bool CardManager::IsCardOnProperty(const BonusCardPtr& bonusCard, BonusCardTargetProperty property,
                                   const char* operation) {
    EffectManager* effects = effectManager();
    if (!bonusCard || !effects) {
        JLog::Error(*this, std::string(operation) + (bonusCard ? " - the effects are not available" : " - bonusCard is empty"));
        return false;
    }
    return effects->IsOneEffectTargetProperty(bonusCard->effectsIds, property);
}

bool CardManager::IsBonusCardTargetType(const BonusCardPtr& bonusCard) {
    return IsCardOfType(bonusCard, BonusCardType::TargetCard, "IsBonusCardTargetType");
}

bool CardManager::IsBonusCardMultType(const BonusCardPtr& bonusCard) {
    return IsCardOfType(bonusCard, BonusCardType::MultValue, "IsBonusCardMultType");
}

bool CardManager::IsBonusCardAddType(const BonusCardPtr& bonusCard) {
    return IsCardOfType(bonusCard, BonusCardType::AddValue, "IsBonusCardAddType");
}

bool CardManager::IsBonusCardOnScore(const BonusCardPtr& bonusCard) {
    return IsCardOnProperty(bonusCard, BonusCardTargetProperty::Score, "IsBonusCardOnScore");
}

bool CardManager::IsBonusCardOnBudget(const BonusCardPtr& bonusCard) {
    return IsCardOnProperty(bonusCard, BonusCardTargetProperty::Budget, "IsBonusCardOnBudget");
}

bool CardManager::IsBonusCardOnSatisfaction(const BonusCardPtr& bonusCard) {
    return IsCardOnProperty(bonusCard, BonusCardTargetProperty::Satisfaction, "IsBonusCardOnSatisfaction");
}

// Asks one question per kind and takes the first yes. Each question has its own guard, so an empty
// card logs four errors, three from the questions and one from here, before None comes back.
BonusCardType CardManager::GetBonusCardType(const BonusCardPtr& bonusCard) {
    // An adding effect on a single card fits none of these: such a card has no kind.
    if (IsBonusCardTargetType(bonusCard)) return BonusCardType::TargetCard;
    if (IsBonusCardAddType(bonusCard)) return BonusCardType::AddValue;
    if (IsBonusCardMultType(bonusCard)) return BonusCardType::MultValue;
    JLog::Error(*this, "GetBonusCardType - bonusCard is an unknown type of bonusCard");
    return BonusCardType::None;
}

// Works from the card's effects alone and does not ask for the kind first, so the two
// classifications are independent. As in GetBonusCardType, the first yes wins, and None is
// returned with an error when no property matches; callers have to handle that value.
BonusCardTargetProperty CardManager::GetBonusCardTargetProperty(const BonusCardPtr& bonusCard) {
    if (IsBonusCardOnScore(bonusCard)) return BonusCardTargetProperty::Score;
    if (IsBonusCardOnSatisfaction(bonusCard)) return BonusCardTargetProperty::Satisfaction;
    if (IsBonusCardOnBudget(bonusCard)) return BonusCardTargetProperty::Budget;
    JLog::Error(*this, "GetBonusCardTargetProperty - bonusCard is an unknown type of bonusCard");
    return BonusCardTargetProperty::None;
}

}  // namespace jyr::managers
