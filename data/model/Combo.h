#pragma once

#include <string>

#include "data/model/Enums.h"
#include "data/model/List.h"

namespace jyr::model {

// A set of item cards that scores together.
class Combo {
public:
    std::string id;
    List<std::string> cardsIds;
    List<std::string> effectsIds;
    eElementState state = eElementState::Active;
    eSeason season = eSeason::Season_01;
    eExtension extension = eExtension::Extension_01;
};

}  // namespace jyr::model
