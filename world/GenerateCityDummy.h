#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "world/CityLayout.h"

namespace jyr::world {

class CityRandomGeneration;

// An authoring tool beside a CityRandomGeneration: turns a layout file (and
// an optional allowed-platform file) into the markers the game places its
// background buildings on, under a new "cityParent" mirrored along x. The
// files are borrowed from the neighbouring CityRandomGeneration or reloaded
// by the names saved at the last run, so running it again replaces the
// markers from the same files.
class GenerateCityDummy : public eng::Component {
public:
    static inline const std::string ROOT_GENERATED = "Root Generated";
    static inline const std::string MISSING_GENERATOR = "CityRandomGeneration doesn't exist on gameObject ";

    CityLayoutFileRef xmlName;
    CityLayoutFileRef allowedPlatformsCSV;
    bool eraseXMLs = true;
    // One text per type, "houseA 12", in the order the types first occur.
    std::vector<std::string> numberOfBuildings;
    eng::Ref<eng::SceneObject> cityParent;
    std::string xml_nameSaved;
    std::string allowedPlatformCVS_nameSaved;

    // The editor's entry points.
    void RefreshDummy() { GenerateDummy(); }
    void DeleteDummy() { DestroyAllDummy(); }
    void RestoreXMLs() { RestoreXMLsInCityRandomGeneration(); }

    // Replaces the markers by those of the layout file; false (logged) when
    // there is no layout file to read.
    bool GenerateDummy();
    // Takes the two input files; false when there is no layout file.
    bool TakeXMLs();
    void DestroyAllDummy();
    void GenerateRoot();
    void SaveInComponent_XML();
    void SaveInComponent_CVS();
    void RestoreXMLsInCityRandomGeneration();
    void RestoreInComponent_XML();
    void RestoreInComponent_CSV();

    static void Register();

private:
    CityRandomGeneration* Neighbour() const;
};

}  // namespace jyr::world
