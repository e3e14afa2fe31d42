/*
 * Turns a city layout file into marker objects, grouped by platform under one root. A run takes
 * its input files, destroys the old markers, makes a new root, saves the file names, places the
 * markers and finally lets go of the files. Later runs and the restore methods load by the saved
 * names, so these link one run to the next. The neighbouring generator on the same object is the
 * first source of the files and the place they can be put back.
 */
#include "world/GenerateCityDummy.h"

#include <algorithm>
#include <utility>

#include "core/log/JLog.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/world3d/Transform.h"
#include "world/CityRandomGeneration.h"

namespace jyr::world {

CityRandomGeneration* GenerateCityDummy::Neighbour() const { return Object().GetComponent<CityRandomGeneration>(); }

// A file already set here wins, then the saved name, then the neighbour's file. After a run the
// saved name therefore goes before a new file set on the neighbour. In the last two cases
// `eraseXMLs` also clears the neighbour's reference.
bool GenerateCityDummy::TakeXMLs() {
    CityRandomGeneration* neighbour = Neighbour();
    if (!xmlName) {
        if (!xml_nameSaved.empty()) {
            xmlName = CityLayout::LoadXml(xml_nameSaved);
            if (eraseXMLs && neighbour != nullptr) neighbour->xmlName.Clear();
        } else {
            if (neighbour == nullptr) {
                utils::JLog::Error(MISSING_GENERATOR + Object().Name());
                return false;
            }
            xmlName = neighbour->xmlName;
            if (eraseXMLs) neighbour->xmlName.Clear();
        }
    }
    // The platform list is optional: with neither a saved name nor a neighbour it stays empty and
    // the run goes on.
    if (!allowedPlatformsCSV) {
        if (!allowedPlatformCVS_nameSaved.empty()) {
            allowedPlatformsCSV = CityLayout::LoadCsv(allowedPlatformCVS_nameSaved);
            if (eraseXMLs && neighbour != nullptr) neighbour->AllowedPlatformsCSV.Clear();
        } else if (neighbour != nullptr) {
            allowedPlatformsCSV = neighbour->AllowedPlatformsCSV;
            if (eraseXMLs) neighbour->AllowedPlatformsCSV.Clear();
        }
    }
    if (!xmlName) {
        // NOTE: checked before anything is destroyed, so a run without a
        // layout file keeps the markers there are.
        utils::JLog::Error("GenerateCityDummy on " + Object().Name() + " has no layout file to read");
        return false;
    }
    return true;
}

bool GenerateCityDummy::GenerateDummy() {
    if (!TakeXMLs()) return false;
    DestroyAllDummy();
    GenerateRoot();
    SaveInComponent_XML();
    SaveInComponent_CVS();

    const std::vector<int> allowed = CityLayout::ReadAllowedPlatforms(allowedPlatformsCSV);
    std::vector<std::pair<std::string, int>> counts;
    eng::SceneObject& root = *cityParent.Get();
    for (const Building& building : CityLayout::ReadBuildings(xmlName)) {
        // An empty list means no limit. With the list 1, 3 a building on platform 2 is skipped and
        // not counted.
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), building.platformID) == allowed.end()) {
            continue;
        }
        const std::string platformName = std::to_string(building.platformID);
        eng::SceneObject* platform = root.FindChild(platformName);
        // The first building of a platform makes its object and sets its position; later ones only
        // add markers to it.
        if (platform == nullptr) {
            platform = &root.CreateChild(platformName);
            eng::Transform::Of(*platform).SetPosition(building.position);
        }
        eng::SceneObject& marker = platform->CreateChild(building.type);
        eng::Transform& placed = eng::Transform::Of(marker);
        placed.SetPosition(building.position);
        placed.SetRotation(building.orientation);

        auto counted = std::find_if(counts.begin(), counts.end(),
                                    [&](const auto& entry) { return entry.first == building.type; });
        if (counted == counts.end()) {
            counts.emplace_back(building.type, 1);
        } else {
            ++counted->second;
        }
    }
    numberOfBuildings.clear();
    for (const auto& [type, count] : counts) numberOfBuildings.push_back(type + " " + std::to_string(count));

    // Mirrored last, because the markers are placed in world coordinates: a marker 10 along x from
    // the root ends at -10, while on a root mirrored beforehand the placing would cancel the
    // mirror.
    eng::Transform::Of(root).localScale = glm::vec3(-1.0f, 1.0f, 1.0f);
    xmlName.Clear();
    allowedPlatformsCSV.Clear();
    return true;
}

// Looks the root up by name, so it works even when `cityParent` is not set. The destruction is
// immediate because `GenerateDummy` makes a new root of the same name right after.
void GenerateCityDummy::DestroyAllDummy() {
    eng::SceneObject* root = Object().FindChild(CityRandomGeneration::CITY_PARENT);
    if (root == nullptr) return;
    // Destroying "cityParent" takes its platforms and markers with it.
    eng::DestroyImmediate(*root);
}

void GenerateCityDummy::GenerateRoot() {
    eng::SceneObject& root = Object().CreateChild(CityRandomGeneration::CITY_PARENT);
    eng::Transform::Of(root);
    cityParent = eng::Ref<eng::SceneObject>(&root);
    utils::JLog::Info(ROOT_GENERATED);
}

void GenerateCityDummy::SaveInComponent_XML() {
    if (xmlName) xml_nameSaved = xmlName.Name();
}

void GenerateCityDummy::SaveInComponent_CVS() {
    if (allowedPlatformsCSV) allowedPlatformCVS_nameSaved = allowedPlatformsCSV.Name();
}

// Undoes the erasing done by `TakeXMLs`. The saved name comes first, since a finished run has
// cleared the references here; a reference still held is the fallback. With neither, the neighbour
// keeps what it has.
void GenerateCityDummy::RestoreXMLsInCityRandomGeneration() {
    CityRandomGeneration* neighbour = Neighbour();
    if (neighbour == nullptr) return;
    if (!xml_nameSaved.empty()) {
        neighbour->xmlName = CityLayout::LoadXml(xml_nameSaved);
    } else if (xmlName) {
        neighbour->xmlName = xmlName;
    }
    if (!allowedPlatformCVS_nameSaved.empty()) {
        neighbour->AllowedPlatformsCSV = CityLayout::LoadCsv(allowedPlatformCVS_nameSaved);
    } else if (allowedPlatformsCSV) {
        neighbour->AllowedPlatformsCSV = allowedPlatformsCSV;
    }
}

void GenerateCityDummy::RestoreInComponent_XML() {
    if (!xml_nameSaved.empty()) xmlName = CityLayout::LoadXml(xml_nameSaved);
}

void GenerateCityDummy::RestoreInComponent_CSV() {
    if (!allowedPlatformCVS_nameSaved.empty()) allowedPlatformsCSV = CityLayout::LoadCsv(allowedPlatformCVS_nameSaved);
}

void GenerateCityDummy::Register() {
    eng::ComponentRegistry::Register<GenerateCityDummy>("GenerateCityDummy")
        .Field("City XML", &GenerateCityDummy::xmlName)
        .Field("Platforms limit CSV", &GenerateCityDummy::allowedPlatformsCSV)
        .Field("Erase XMLs from CityRandomGeneration", &GenerateCityDummy::eraseXMLs)
        .Field("Number of batiment for each type", &GenerateCityDummy::numberOfBuildings)
        .Field("cityParent", &GenerateCityDummy::cityParent)
        .Field("xml_nameSaved", &GenerateCityDummy::xml_nameSaved)
        .Field("allowedPlatformCVS_nameSaved", &GenerateCityDummy::allowedPlatformCVS_nameSaved);
}

}  // namespace jyr::world
