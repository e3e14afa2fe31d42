#pragma once

#include <string>

#include "engine/object/Component.h"

namespace jyr::world {

// The background city of a diorama: as its scene loads, every marker under
// "cityParent" (platforms, then their markers, each named by its building
// type in any letter case) gets the next pooled building of its type at the
// marker's place and turn; markers left without one stay empty.
class CityRandomGeneration : public eng::Component {
public:
    static inline const std::string CITY_PARENT = "cityParent";

    // The authoring generator's pacing; nothing reads it while the game runs.
    bool canGenerateCity = true;
    int counterForInstantiate = 0;
    double previousBuildingTime = -1.0;

    void InitGeneration();
    // Moves pooled buildings onto the markers.
    void PlaceBuildings();

    static void Register();

protected:
    void Awake() override { PlaceBuildings(); }
};

}  // namespace jyr::world
