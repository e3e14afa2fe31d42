#pragma once

#include <memory>
#include <string>

#include "data/model/Enums.h"
#include "data/model/List.h"

namespace jyr::model {

// A pair record of the data files; with a list as its value each entry of the
// list is its own "value" element.
template <class TKey, class TValue>
class SerializableKeyValue {
public:
    TKey key{};
    TValue value{};
};

class Accomodation {
public:
    std::string id;
    int cost = 0;
    List<std::string> effectsIds;
    Accomodation_Type accomodationType = Accomodation_Type::Apartment;

    // Accommodations order by cost, cheapest first.
    int CompareTo(const Accomodation& other) const { return cost < other.cost ? -1 : (cost > other.cost ? 1 : 0); }
};

// A map pin grouping buildings.
class Picker {
public:
    std::string id;
    List<std::string> buildingIdList;
    std::string mainBuilding;
    float zoomLevel = 0.0F;
};

// A place where the traveller stays.
class Location {
public:
    using AreasByAppetence = SerializableKeyValue<std::string, List<std::string>>;

    std::string id;
    List<std::shared_ptr<Accomodation>> accomodations;
    // For each appetence to travel, the areas whose item cards suit a stay here.
    List<std::shared_ptr<AreasByAppetence>> locationByAppetenceIds;
    List<std::string> videoIdList;
    List<std::shared_ptr<Picker>> pickers;
};

}  // namespace jyr::model
