/*
 * Indexes the buildings of several layout files so that they can be fetched by file name and
 * platform, and collects the variant objects standing below this one. Start gathers the variants
 * and parses the files if asked to; GetBuildings reads just the index, so it finds nothing before
 * ParseXMLs has run. SwitchPlatform turns the list of files into a list of names and back.
 */
#include "world/CityGenerationManager.h"

#include "core/utils/SceneObjectUtils.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"

namespace jyr::world {

namespace {

// File "D_01_OldTown" and platform 3 give "D_01_OldTown_3". Filling and lookup both go through
// here, so the two key forms cannot drift apart.
std::string KeyOf(const std::string& fileName, int platformID) { return fileName + "_" + std::to_string(platformID); }

}  // namespace

void CityGenerationManager::Start() {
    SetListBuildingVariations(ApartmentsType, APARTMENT_GROUP);
    SetListBuildingVariations(HousesType, HOUSE_GROUP);
    if (parseAtLaunch) ParseXMLs();
}

void CityGenerationManager::SetListBuildingVariations(std::vector<BuildingVariations>& list,
                                                      const std::string& groupName) {
    eng::SceneObject* group = utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&Object(), groupName, false);
    // Returning before the clear keeps whatever the list already held when the group is missing.
    if (group == nullptr) return;
    list.clear();
    // Each child of the group becomes one entry, in child order, and its own children become the
    // variants. A child without children still adds an empty entry, so entry n stays the group's
    // child n.
    for (eng::SceneObject* type : group->GetChildren()) {
        BuildingVariations variations;
        for (eng::SceneObject* variant : type->GetChildren()) {
            variations.variants.emplace_back(variant);
        }
        list.push_back(std::move(variations));
    }
}

void CityGenerationManager::ParseXMLs() {
    // Both containers are emptied first, otherwise a second parse would list the buildings twice.
    buildings.clear();
    buildingsByXMLNamePlatformID.clear();
    for (const CityLayoutFileRef& file : xmls) {
        for (const Building& building : CityLayout::ReadBuildings(file)) {
            buildings.push_back(building);
            buildingsByXMLNamePlatformID[KeyOf(file.Name(), building.platformID)].push_back(building);
        }
    }
}

void CityGenerationManager::SwitchPlatform() {
    // An empty xmls decides the direction: names are loaded into references, or references are
    // reduced to names. parseAtLaunch follows, being true just when references are the form held.
    if (xmls.empty()) {
        for (const std::string& name : xmlsName) xmls.push_back(CityLayout::LoadXml(name));
        xmlsName.clear();
        parseAtLaunch = true;
    } else {
        xmlsName.clear();
        for (const CityLayoutFileRef& file : xmls) xmlsName.push_back(file.Name());
        xmls.clear();
        parseAtLaunch = false;
    }
}

std::vector<Building> CityGenerationManager::GetBuildings(const std::string& fileName,
                                                          const std::vector<int>& platformIDs) const {
    std::vector<Building> found;
    // The result holds copies, and an id asked for twice adds its buildings twice.
    for (int id : platformIDs) {
        const auto entry = buildingsByXMLNamePlatformID.find(KeyOf(fileName, id));
        if (entry == buildingsByXMLNamePlatformID.end()) continue;
        found.insert(found.end(), entry->second.begin(), entry->second.end());
    }
    return found;
}

void CityGenerationManager::Register() {
    eng::ComponentRegistry::Register<CityGenerationManager>("CityGenerationManager")
        .Field("xmls", &CityGenerationManager::xmls)
        .Field("xmlsName", &CityGenerationManager::xmlsName)
        .Field("HousesType", &CityGenerationManager::HousesType)
        .Field("ApartmentsType", &CityGenerationManager::ApartmentsType)
        .Field("parseAtLaunch", &CityGenerationManager::parseAtLaunch);
}

}  // namespace jyr::world
