#pragma once

#include <memory>
#include <string>

#include "data/model/List.h"

namespace jyr::model {

// A camera point of a diorama; `building` is the id of the item card whose building stands there.
class PointOfView {
public:
    std::string id;
    std::string building;
};

// A 3D scene of a city place.
class Diorama {
public:
    std::string id;
    List<std::string> buildings;
    List<std::shared_ptr<PointOfView>> pointsOfView;
};

}  // namespace jyr::model
