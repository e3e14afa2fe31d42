#pragma once

#include <string>

#include "data/model/List.h"

namespace jyr::model {

// The mission list: the "Missions" data file.
class Missions {
public:
    // Ids in the order in which they unlock one after another.
    List<std::string> ordonnedMissions;
    List<std::string> otherMissions;
};

}  // namespace jyr::model
