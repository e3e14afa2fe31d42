#pragma once

#include <memory>
#include <string>

#include "data/model/List.h"

namespace jyr::model {

// A reward paid through effects (business hours, for example).
class RewardCard {
public:
    std::string id;
    List<std::string> effectsIds;
};

// One draw of a reward: `cards` name bonus cards or entries of `rewardCards`,
// each with its chance in percent in `droprates`, same order.
class Reward {
public:
    std::string id;
    std::string name;
    List<std::string> cards;
    List<float> droprates;
    List<std::shared_ptr<RewardCard>> rewardCards;
};

}  // namespace jyr::model
