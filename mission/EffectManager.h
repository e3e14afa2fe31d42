#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "data/model/Cards.h"
#include "data/model/Effect.h"
#include "mission/BonusCardKinds.h"
#include "mission/seams/MissionLinks.h"

namespace jyr::managers {

// Indexes the catalogue's effects by id and applies them. Effect lists of
// the data name exactly one effect; an operation on a list of another length
// logs and answers its neutral value.
class EffectManager : public MissionLinkedManager {
public:
    using EffectList = model::List<std::string>;

    std::shared_ptr<model::Effect> GetEffect(const std::string& effectID);
    std::shared_ptr<model::OperatorEffect> GetOperatorEffect(const std::string& effectID);
    std::shared_ptr<model::BusinessHourEffect> GetBusinessHourEffect(const std::string& effectID);
    std::shared_ptr<model::OperatorEffect> GetOneOperatorEffet(const EffectList& effectsIds);
    std::shared_ptr<model::BusinessHourEffect> GetOneBusinessHourEffect(const EffectList& effectsIds);

    // "x2" for a multiplying effect of factor 2, "+15" for an adding one of
    // factor 15, "" otherwise.
    std::string GetOneOperatorFactor(const EffectList& effectsIds);

    bool IsOneEffectCardType(const EffectList& effectsIds, BonusCardType type);
    bool IsOneEffectTargetProperty(const EffectList& effectsIds, BonusCardTargetProperty property);

    // The value after the single effect; applied to 0 an effect gives its own
    // amount (an adding effect its factor, a multiplying one 0, a business-hour
    // effect its hours).
    int ApplyOneOperatorEffectOn(const EffectList& effectsIds, int value, model::Target_Property property);
    int ApplyOneOperatorEffectOnScore(const std::string& effectID, int score);
    int ApplyOneOperatorEffectOnScore(const EffectList& effectsIds, int score);
    int ApplyOneOperatorEffectOnSatisfaction(const EffectList& effectsIds, int satisfaction);
    int ApplyOneOperatorEffectOnBudget(const EffectList& effectsIds, int budget);

    // Applies an effect to the player or the running mission, outside card play.
    void ApplyEffect(const std::string& effectID);

private:
    void BuildIndex();

    std::shared_ptr<model::Cards> cards;
    std::unordered_map<std::string, std::shared_ptr<model::Effect>> effectByEffectID;
};

}  // namespace jyr::managers
