#pragma once

#include <string>
#include <vector>

#include "engine/mesh/Mesh.h"

namespace citygen {

// One generated model: its resource path (without extension), its mesh, and
// whether a template is written beside it (the background building sets,
// which the building pool instantiates by that path).
struct CityModel {
    std::string path;
    eng::Mesh mesh;
    bool withTemplate = false;
    // Landmarks are reward buildings: their material carries "_Transition".
    bool buildsUp = false;
};

// Every model of the city, in a fixed order: the 20 background building sets
// "CityGeneration/CombinedPrefabs/Set_<Type><n>" (HouseA, HouseB, HouseC and
// ApartmentB with 3 variants, ApartmentA and ApartmentC with 4), the ground
// tiles, the land around a diorama and the landmarks of the dioramas (one
// per reward building).
std::vector<CityModel> CityModels();

}  // namespace citygen
