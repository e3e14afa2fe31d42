#pragma once

#include <memory>
#include <string>

#include "data/model/List.h"
#include "data/model/Location.h"

namespace jyr::managers {

// The traveller of the running mission. A value: copied wherever it is read;
// the motivations list stays shared with the mission record.
struct ProfilTraveller {
    std::string appetenceToTravelId;
    std::shared_ptr<model::Location> selectedLocation;
    std::string travellerLengthOfStayId;
    model::List<std::string> travellerMotivationsIds;
    std::string travellerProfilId;
};

}  // namespace jyr::managers
