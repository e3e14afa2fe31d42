#pragma once

#include <memory>

#include "data/model/LocalizableContentContainer.h"
#include "data/model/Mission.h"

namespace jyr::managers {

// One downloaded mission: its record and its own localisation table.
struct MissionData {
    std::shared_ptr<model::Mission> mission;
    std::shared_ptr<model::LocalizableContentContainer> loc_mission;
};

}  // namespace jyr::managers
