#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "world/CityLayout.h"

namespace jyr::world {

// Holds the buildings of several layout files by file and platform, and the
// variant groups "House" and "Apartment" found below it.
class CityGenerationManager : public eng::Component {
public:
    static inline const std::string HOUSE_GROUP = "House";
    static inline const std::string APARTMENT_GROUP = "Apartment";

    std::vector<CityLayoutFileRef> xmls;
    std::vector<std::string> xmlsName;
    // Key: the file's name, "_" and the platform id.
    std::map<std::string, std::vector<Building>> buildingsByXMLNamePlatformID;
    std::vector<Building> buildings;
    std::vector<BuildingVariations> HousesType;
    std::vector<BuildingVariations> ApartmentsType;
    bool parseAtLaunch = false;

    void SetListBuildingVariations(std::vector<BuildingVariations>& list, const std::string& groupName);
    void ParseXMLs();
    void SwitchPlatform();
    // The buildings of those platforms of that file, platform by platform in
    // the order asked; a file or platform without entries adds none.
    std::vector<Building> GetBuildings(const std::string& fileName, const std::vector<int>& platformIDs) const;

    static void Register();

protected:
    void Start() override;
};

}  // namespace jyr::world
