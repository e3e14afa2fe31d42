/*
 * Finds effects by id in the card catalogue, answers questions about them and applies them. An
 * index built at the first successful lookup is reused afterwards, and typed getters narrow its
 * entries to operator effects, which multiply or add, or to business-hour effects, which carry
 * hours. The methods taking a list of ids work on exactly one id; otherwise they log an error and
 * return null, empty text, false or the value unchanged. The ApplyOne methods only calculate,
 * while ApplyEffect writes the result to the running mission or the player's profile.
 */
#include "mission/EffectManager.h"

#include <cstdint>

#include "core/log/JLog.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "mission/BusinessHourManager.h"
#include "mission/Int32Math.h"
#include "mission/seams/RunningMission.h"

namespace jyr::managers {

using model::Target_Property;
using utils::JLog;

namespace {

// A null list counts as empty, so a test for exactly one id also guards the front() call behind
// it.
std::size_t CountOf(const EffectManager::EffectList& ids) { return ids ? ids->size() : 0; }

const char* PropertyName(Target_Property property) {
    switch (property) {
        case Target_Property::Score: return "Score";
        case Target_Property::Budget: return "Budget";
        case Target_Property::Satisfaction: return "Satisfaction";
    }
    return "";
}

}  // namespace

// --- Index and lookups -----------------------------------------------------------

void EffectManager::BuildIndex() {
    // The stored catalogue doubles as the mark of a finished index: once it is set, the lists are
    // not read again.
    if (cards) return;
    effectByEffectID.clear();
    DataManager* data = dataManager();
    cards = data ? data->GetCards() : nullptr;
    // Before the catalogue is loaded the index stays empty and the next lookup tries again.
    if (!cards) return;
    // Generic because the two lists hold different effect types, which the index keeps side by
    // side.
    auto add = [this](const auto& list, const char* kind) {
        if (!list) return;
        for (const auto& effect : *list) {
            if (!effect) continue;
            // The first effect under an id stays and a later one is logged and dropped. Operator
            // effects are added first, so they win over a business-hour effect with the same id.
            if (!effectByEffectID.try_emplace(effect->id, effect).second) {
                JLog::Error(*this, std::string("InitData - Effect (") + kind + ") " + effect->id +
                                       " already exists in dictionary");
            }
        }
    };
    add(cards->operatorEffects, "operatorEffects");
    add(cards->businessHourEffects, "businessHourEffects");
}

// Building on demand spares callers an initialisation step. Until the catalogue is available, an
// id is reported as not existing.
std::shared_ptr<model::Effect> EffectManager::GetEffect(const std::string& effectID) {
    BuildIndex();
    auto it = effectByEffectID.find(effectID);
    if (it != effectByEffectID.end()) return it->second;
    JLog::Error(*this, "ApplyEffect - Effect " + effectID + " doesn't exists");
    return nullptr;
}

std::shared_ptr<model::OperatorEffect> EffectManager::GetOperatorEffect(const std::string& effectID) {
    std::shared_ptr<model::Effect> effect = GetEffect(effectID);
    if (!effect) return nullptr;
    auto operatorEffect = std::dynamic_pointer_cast<model::OperatorEffect>(effect);
    // An unknown id was already logged by GetEffect, so this message is left for an effect of the
    // other kind.
    if (!operatorEffect) JLog::Error(*this, "GetOperatorEffect - the effect is not an OperatorEffect");
    return operatorEffect;
}

std::shared_ptr<model::BusinessHourEffect> EffectManager::GetBusinessHourEffect(const std::string& effectID) {
    std::shared_ptr<model::Effect> effect = GetEffect(effectID);
    if (!effect) return nullptr;
    auto hourEffect = std::dynamic_pointer_cast<model::BusinessHourEffect>(effect);
    if (!hourEffect) JLog::Error(*this, "GetBusinessHourEffect - the effect is not a BusinessHourEffect");
    return hourEffect;
}

std::shared_ptr<model::OperatorEffect> EffectManager::GetOneOperatorEffet(const EffectList& effectsIds) {
    if (CountOf(effectsIds) != 1) {
        JLog::Error(*this, "GetOneOperatorEffet - Only one effect can be evaluate");
        return nullptr;
    }
    return GetOperatorEffect(effectsIds->front());
}

std::shared_ptr<model::BusinessHourEffect> EffectManager::GetOneBusinessHourEffect(const EffectList& effectsIds) {
    if (CountOf(effectsIds) != 1) {
        JLog::Error(*this, "GetOneBusinessHourEffect - Only one effect can be evaluate");
        return nullptr;
    }
    return GetBusinessHourEffect(effectsIds->front());
}

std::string EffectManager::GetOneOperatorFactor(const EffectList& effectsIds) {
    std::shared_ptr<model::OperatorEffect> effect = GetOneOperatorEffet(effectsIds);
    if (!effect) return "";
    // Written without a space: a factor of 2 gives "x2" for Mult and "+2" for Add.
    switch (effect->operatorType) {
        case model::Operator_Type::Mult: return "x" + std::to_string(effect->factor);
        case model::Operator_Type::Add: return "+" + std::to_string(effect->factor);
    }
    return "";
}

// --- Kinds -----------------------------------------------------------------------

bool EffectManager::IsOneEffectCardType(const EffectList& effectsIds, BonusCardType type) {
    if (CountOf(effectsIds) != 1) {
        JLog::Error(*this, "IsOneEffectCardType - Only one effect can be evaluate");
        return false;
    }
    std::shared_ptr<model::OperatorEffect> effect = GetOperatorEffect(effectsIds->front());
    if (!effect) return false;
    const bool mult = effect->operatorType == model::Operator_Type::Mult;
    const bool add = effect->operatorType == model::Operator_Type::Add;
    // On a card, Mult makes a TargetCard; on a turn, Mult makes a MultValue and Add an AddValue.
    // An effect that adds to a card fits none of the types, so the answer is false whichever is
    // asked for.
    switch (type) {
        case BonusCardType::TargetCard: return effect->targetType == model::Target_Type::Card && mult;
        case BonusCardType::MultValue: return effect->targetType == model::Target_Type::Turn && mult;
        case BonusCardType::AddValue: return effect->targetType == model::Target_Type::Turn && add;
        case BonusCardType::None: return false;
    }
    return false;
}

bool EffectManager::IsOneEffectTargetProperty(const EffectList& effectsIds, BonusCardTargetProperty property) {
    if (CountOf(effectsIds) != 1) {
        JLog::Error(*this, "IsOneEffectTargetProperty - Only one effect can be evaluate");
        return false;
    }
    // Null for a business-hour effect as well, which therefore matches no property.
    std::shared_ptr<model::OperatorEffect> effect = GetOperatorEffect(effectsIds->front());
    if (!effect) return false;
    switch (property) {
        case BonusCardTargetProperty::Score: return effect->targetProperty == Target_Property::Score;
        case BonusCardTargetProperty::Budget: return effect->targetProperty == Target_Property::Budget;
        case BonusCardTargetProperty::Satisfaction: return effect->targetProperty == Target_Property::Satisfaction;
        case BonusCardTargetProperty::None: return false;
    }
    return false;
}

// --- Applying --------------------------------------------------------------------

int EffectManager::ApplyOneOperatorEffectOn(const EffectList& effectsIds, int value, Target_Property property) {
    // A caller can use the result without a check, since a failure hands back the value it passed
    // in.
    if (CountOf(effectsIds) != 1) {
        JLog::Error(*this, "ApplyOneEffectOn - Only one effect can be apply");
        return value;
    }
    const std::string& id = effectsIds->front();
    if (std::shared_ptr<model::OperatorEffect> effect = GetOperatorEffect(id)) {
        if (effect->targetProperty == property) {
            switch (effect->operatorType) {
                // With a value of 40 and a factor of 3, Mult gives 120 and Add gives 43. The value
                // is widened to 64 bits before the arithmetic, as overflow of a signed int is
                // undefined in C++.
                case model::Operator_Type::Mult: return WrapToInt32(std::int64_t{value} * effect->factor);
                case model::Operator_Type::Add: return WrapToInt32(std::int64_t{value} + effect->factor);
            }
            JLog::Error(*this, "ApplyOneEffectOn - Effect " + id + " doesn't have a valid operatorType");
        } else {
            JLog::Error(*this, "ApplyOneEffectOn - Effect " + id + " doesn't have a targetProperty " +
                                   PropertyName(property));
        }
    }
    // A business-hour effect adds its hours whatever property was asked for.
    if (std::shared_ptr<model::BusinessHourEffect> hours = GetBusinessHourEffect(id)) {
        return WrapToInt32(std::int64_t{value} + hours->numberOfBusinessHour);
    }
    // Reached for an unknown id, and for an operator effect aimed at another property, which is
    // not a business-hour effect either.
    return value;
}

// Puts the id in a list of one, so it takes the same path as the overload for lists.
int EffectManager::ApplyOneOperatorEffectOnScore(const std::string& effectID, int score) {
    auto ids = model::NewList<std::string>();
    ids->push_back(effectID);
    return ApplyOneOperatorEffectOn(ids, score, Target_Property::Score);
}

int EffectManager::ApplyOneOperatorEffectOnScore(const EffectList& effectsIds, int score) {
    return ApplyOneOperatorEffectOn(effectsIds, score, Target_Property::Score);
}

int EffectManager::ApplyOneOperatorEffectOnSatisfaction(const EffectList& effectsIds, int satisfaction) {
    return ApplyOneOperatorEffectOn(effectsIds, satisfaction, Target_Property::Satisfaction);
}

int EffectManager::ApplyOneOperatorEffectOnBudget(const EffectList& effectsIds, int budget) {
    return ApplyOneOperatorEffectOn(effectsIds, budget, Target_Property::Budget);
}

void EffectManager::ApplyEffect(const std::string& effectID) {
    std::shared_ptr<model::Effect> effect = GetEffect(effectID);
    if (!effect) return;

    // Hours go to the profile and return early, so they can be credited while no mission is
    // running.
    if (auto hours = std::dynamic_pointer_cast<model::BusinessHourEffect>(effect)) {
        PlayerProfilBackupManager* profile = playerProfilBackupManager();
        if (!profile) {
            JLog::Error(*this, "ApplyEffect - the player profile is not available");
            return;
        }
        profile->UpdateSavedBusinessHourObtain(hours->numberOfBusinessHour);
        // The saved time moves only on a gain; zero or negative hours leave it as it was.
        if (hours->numberOfBusinessHour > 0) profile->UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now();
        if (BusinessHourManager* businessHour = businessHourManager()) {
            // The view gets the total read back from the profile, hence Replace. Adding the hours
            // to it again would risk counting them twice.
            businessHour->SetCurrentBusinessHourView(profile->GetSavedBusinessHour(), OperationType::Replace);
        }
        return;
    }

    auto operatorEffect = std::dynamic_pointer_cast<model::OperatorEffect>(effect);
    if (!operatorEffect) return;
    RunningMission* mission = missionGameManager();
    if (!mission) {
        JLog::Error(*this, "ApplyEffect - no mission is running");
        return;
    }
    // The calculation methods take a list of exactly one id and look the effect up again.
    auto ids = model::NewList<std::string>();
    ids->push_back(effectID);
    // Each case passes the effect's own property, so the property test in ApplyOneOperatorEffectOn
    // holds. The calculation returns the new total, not the difference, which is why it goes out
    // with Replace: a score of 40 under a Mult of 3 is set to 120.
    switch (operatorEffect->targetProperty) {
        case Target_Property::Score:
            mission->SetCurrentScore(ApplyOneOperatorEffectOnScore(ids, mission->GetCurrentScore()),
                                     OperationType::Replace, true);
            break;
        case Target_Property::Satisfaction:
            mission->SetCurrentSatisfaction(
                ApplyOneOperatorEffectOnSatisfaction(ids, mission->GetCurrentSatisfaction()), OperationType::Replace,
                true);
            break;
        case Target_Property::Budget:
            mission->SetCurrentBudget(ApplyOneOperatorEffectOnBudget(ids, mission->GetCurrentBudget()),
                                      OperationType::Replace, true, true);
            break;
    }
}

}  // namespace jyr::managers
