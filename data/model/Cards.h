/*
 * Groups the item and bonus cards with the travellers' characteristics, combos, rewards and
 * effects in one record of shared lists, each null until it is assigned.
 */
#pragma once

#include <memory>

#include "data/model/Card.h"
#include "data/model/Characteristics.h"
#include "data/model/Combo.h"
#include "data/model/Effect.h"
#include "data/model/List.h"
#include "data/model/Reward.h"

namespace jyr::model {

// The card catalogue: the "Cards" data file.
class Cards {
public:
    List<std::shared_ptr<ItemCard>> itemCards;
    List<std::shared_ptr<BonusCard>> bonusCards;
    List<std::shared_ptr<Category>> categories;
    List<std::shared_ptr<LengthOfStay>> lengthOfStays;
    List<std::shared_ptr<Profil>> profiles;
    List<std::shared_ptr<AppetenceToTravel>> appentencesToTravel;
    List<std::shared_ptr<Combo>> combos;
    List<std::shared_ptr<Reward>> tournamentRewards;
    // Effects are split by kind, so finding one by id means searching both lists.
    List<std::shared_ptr<OperatorEffect>> operatorEffects;
    List<std::shared_ptr<BusinessHourEffect>> businessHourEffects;
};

}  // namespace jyr::model
