#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "world/CityLayout.h"

namespace jyr::world {

// The background city of a diorama: as its scene loads, every marker under
// "cityParent" (platforms, then their markers, each named by its building
// type in any letter case) gets the next pooled building of its type at the
// marker's place and turn; markers left without one stay empty.
//
// Its other half is for authoring: it reads a layout file and builds real
// building objects from its variant groups, one platform object per block,
// and merges each platform's meshes into a few meshes below the 16-bit index
// limit (CityRandomGenerationEditor.cpp).
class CityRandomGeneration : public eng::Component {
public:
    static inline const std::string CITY_PARENT = "cityParent";
    static inline const std::string REF_PLANE = "Ref_Plane";
    static inline const std::string PLATFORM_PREFIX = "Platform";
    static inline const std::string MESH_COMBINED = "Mesh Combined";
    static inline const std::string MESH_UNWRAPPED = "Mesh Unwrapped";
    // A merged group stays below this many vertices, well inside what
    // 16-bit indices reach.
    static constexpr std::size_t MERGE_VERTEX_LIMIT = 45000;
    static constexpr float delayBetweenBuildings = 0.1f;

    // Variants of houses and apartments, types A, B, C at index 0, 1, 2.
    std::vector<BuildingVariations> HousesType;
    std::vector<BuildingVariations> ApartmentsType;
    CityLayoutFileRef xmlName;
    CityLayoutFileRef AllowedPlatformsCSV;
    std::vector<Building> buildingList;
    std::vector<Platform> platformList;
    std::vector<int> allowedPlatformsList;
    eng::Ref<eng::SceneObject> cityParent;
    bool autoGenerateBulding = false;
    std::string nameXML;
    int buildOneOutOfX = 3;

    // The authoring generator's pacing; nothing reads it while the game runs.
    bool canGenerateCity = true;
    int counterForInstantiate = 0;
    double previousBuildingTime = -1.0;

    void InitGeneration();
    // Moves pooled buildings onto the markers.
    void PlaceBuildings();

    // Authoring: reads the layout file into buildingList and starts a new
    // empty "cityParent".
    void BuildingLoader();
    void Reset();
    void GenerateBuildings();
    // Builds one building of buildingList under its platform.
    void GenerateBuilding(const Building& building);
    eng::SceneObject* CreateBuilding(const Building& building);
    Platform CreatePlatform(const Building& building);
    // Every platform's meshes merged into groups named "<platform>-<i>".
    void MergeMeshByPlatforms();
    void Unwrap();
    void DestroyChildren(eng::SceneObject& parent);
    void SwitchPlatform();

    static void Register();

protected:
    void Awake() override { PlaceBuildings(); }
};

}  // namespace jyr::world
