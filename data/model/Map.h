#pragma once

#include <memory>
#include <string>

#include "data/model/Diorama.h"
#include "data/model/List.h"
#include "data/model/Location.h"
#include "data/model/SerializableDictionary.h"
#include "data/model/Tutorial.h"

namespace jyr::model {

// The city map: the "Map" data file.
class Map {
public:
    List<std::shared_ptr<Location>> locations;
    List<std::shared_ptr<TutorialContainer>> tutorials;
    List<std::shared_ptr<Diorama>> dioramas;
    // Building id to the id of the diorama that holds it; null when the file has none.
    std::shared_ptr<SerializableDictionary<std::string>> buildingToDiorama;
};

}  // namespace jyr::model
