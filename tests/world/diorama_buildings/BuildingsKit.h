#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "tests/kit/EngineFixture.h"

namespace eng {
class Material;
}
namespace jyr::managers {
class DioramaManager;
class SceneManager;
}  // namespace jyr::managers
namespace jyr::world {
class MouseOrbitImproved;
class CityRandomGeneration;
}  // namespace jyr::world

namespace buildingstest {

// The parts of the front template a test may leave out.
struct FrontParts {
    bool imageColor = true;
    bool image = true;
    bool title = true;
};

// Writes the front ("Gui_Assets/Prefabs/Card_Drag_3D") and back
// ("3D_Assets/Prefabs/3D_Card_Back") card templates into the assets folder.
// The back is a 100 x 140 world canvas with a ray-cast receiver.
void WriteCardTemplates(kit::Runtime& kit, const FrontParts& parts = {});

// A diorama built in place of a loaded one: a main camera with the orbit
// script ten units in front of the slots, "Interactive" with one slot per
// building (its "Building" with a renderer whose material starts hidden,
// "Dummy_Card" and "Dummy_Camera"), "PointOfView" with one point per id (its
// camera settings and a marker image), an inactive background-city
// generator; the scene manager knows it as the diorama, and the manager's
// tables are filled as the set-up fills them.
struct BuiltDiorama {
    eng::SceneObject* root = nullptr;
    eng::SceneObject* camera = nullptr;
    jyr::world::MouseOrbitImproved* orbit = nullptr;
    jyr::world::CityRandomGeneration* city = nullptr;

    eng::SceneObject* Slot(const std::string& id) const;
    eng::SceneObject* Holder(const std::string& id) const;
    eng::SceneObject* Building(const std::string& id) const;
    eng::SceneObject* Back(const std::string& id) const;
    std::shared_ptr<eng::Material> Material(const std::string& id) const;
};

BuiltDiorama BuildDiorama(jyr::managers::SceneManager& scenes, jyr::managers::DioramaManager& dioramas,
                          const std::string& location, const std::vector<std::string>& slots,
                          const std::vector<std::string>& pointsOfView);

// The record of that diorama made to list exactly these buildings.
void SetRecordBuildings(const std::string& location, const std::vector<std::string>& buildings);

}  // namespace buildingstest
