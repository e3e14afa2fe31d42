/*
 * Builds in code what the building tests work on: the card templates, written as assets, and a
 * diorama tree with a camera, a city, building slots and points of view. BuildDiorama also
 * registers the tree with the scene and diorama managers, so that they treat it as the current
 * diorama. The BuiltDiorama it returns looks its objects up by name on each call, so it sees
 * children added later, and it gives null when a step on the way is missing.
 */
#include "tests/world/diorama_buildings/BuildingsKit.h"

#include <glm/vec3.hpp>

#include "core/managers/GlobalManager.h"
#include "core/managers/SceneManager.h"
#include "data/managers/DataManager.h"
#include "data/model/Diorama.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"
#include "world/CameraSettings.h"
#include "world/CityRandomGeneration.h"
#include "world/DioramaManager.h"
#include "world/MouseOrbitImproved.h"

namespace buildingstest {

namespace {

std::string Rect(const char* size) {
    return std::string("<component type=\"RectTransform\"><field name=\"sizeDelta\">") + size +
           "</field></component>";
}

}  // namespace

// The front contains only the parts asked for, so a test can check a card that lacks some. The
// back is the same on each call.
void WriteCardTemplates(kit::Runtime& kit, const FrontParts& parts) {
    std::string front = "<?xml version=\"1.0\"?>\n<template>\n  <object name=\"Card_Drag_3D\">" + Rect("100 140");
    if (parts.imageColor) {
        front += "<object name=\"Image_Color\">" + Rect("100 60") + "<component type=\"Image\"/>";
        // Image is a child of Image_Color, so asking for it without the colour part has no effect.
        if (parts.image) front += "<object name=\"Image\">" + Rect("90 50") + "<component type=\"Image\"/></object>";
        front += "</object>";
    }
    if (parts.title) {
        front += "<object name=\"Title_Text\">" + Rect("100 30") +
                 "<component type=\"Text\"><field name=\"font\">ARIALUNI</field></component></object>";
    }
    front += "</object>\n</template>\n";
    kit.WriteAsset("Gui_Assets/Prefabs/Card_Drag_3D.template", front);

    const std::string back = "<?xml version=\"1.0\"?>\n<template>\n  <object name=\"3D_Card_Back\">" +
                             Rect("100 140") +
                             "<component type=\"Canvas\"/><component type=\"GraphicRaycaster\"/>"
                             "<object name=\"Face\">" +
                             Rect("100 140") + "<component type=\"Image\"/></object></object>\n</template>\n";
    kit.WriteAsset("3D_Assets/Prefabs/3D_Card_Back.template", back);
    // Templates are read once: a test that writes another front must not get the last one.
    kit.Engine().GetResources().ClearCache();
}

eng::SceneObject* BuiltDiorama::Slot(const std::string& id) const {
    eng::SceneObject* interactive = root->FindChild("Interactive");
    return interactive ? interactive->FindChild(id) : nullptr;
}

eng::SceneObject* BuiltDiorama::Holder(const std::string& id) const {
    eng::SceneObject* slot = Slot(id);
    return slot ? slot->FindChild("Dummy_Card") : nullptr;
}

eng::SceneObject* BuiltDiorama::Building(const std::string& id) const {
    eng::SceneObject* slot = Slot(id);
    return slot ? slot->FindChild("Building") : nullptr;
}

// The card's back is expected under the holder with the building's id as its name, not the
// template's own 3D_Card_Back. Until such a child exists the result is null.
eng::SceneObject* BuiltDiorama::Back(const std::string& id) const {
    eng::SceneObject* holder = Holder(id);
    return holder ? holder->FindChild(id) : nullptr;
}

// Asks the renderer with the same GetMaterial call that BuildDiorama uses to fill
// buildingMaterialByID.
std::shared_ptr<eng::Material> BuiltDiorama::Material(const std::string& id) const {
    eng::SceneObject* building = Building(id);
    eng::MeshRenderer* renderer = building ? building->GetComponent<eng::MeshRenderer>() : nullptr;
    return renderer ? renderer->GetMaterial() : nullptr;
}

// GlobalManager must already hold a data manager, because it is asked which diorama each building
// belongs to. The registration with the managers at the end uses the same location name as the
// root object.
BuiltDiorama BuildDiorama(jyr::managers::SceneManager& scenes, jyr::managers::DioramaManager& dioramas,
                          const std::string& location, const std::vector<std::string>& slots,
                          const std::vector<std::string>& pointsOfView) {
    BuiltDiorama built;
    eng::SceneObject& root = eng::CreateObject(location);
    eng::Transform::Of(root);
    built.root = &root;

    eng::SceneObject& rig = root.CreateChild("CameraRig");
    eng::Transform::Of(rig);
    eng::SceneObject& camera = rig.CreateChild("Camera");
    eng::Transform::Of(camera).localPosition = {0.0f, 0.0f, -20.0f};
    camera.AddComponent<eng::Camera>().mainCamera = true;
    built.orbit = &camera.AddComponent<jyr::world::MouseOrbitImproved>();
    built.camera = &camera;

    eng::SceneObject& city = root.CreateChild("City");
    built.city = &city.AddComponent<jyr::world::CityRandomGeneration>();
    // The component is there for tests to reach through built.city, but it is disabled from the
    // start.
    built.city->SetEnabled(false);

    eng::SceneObject& interactive = root.CreateChild("Interactive");
    eng::Transform::Of(interactive);
    jyr::managers::DataManager* data = jyr::managers::GlobalManager::Instance()->dataManager.get();
    // Centres the row of slots on x = 0 with 12 units between neighbours. Three slots start at -12
    // * 2 / 2 = -12 and stand at -12, 0 and 12; a single slot stands at 0.
    float x = -12.0f * static_cast<float>(slots.size() - 1) / 2.0f;
    for (const std::string& id : slots) {
        eng::SceneObject& slot = interactive.CreateChild(id);
        eng::Transform::Of(slot).localPosition = {x, 0.0f, 0.0f};
        x += 12.0f;
        eng::SceneObject& building = slot.CreateChild("Building");
        eng::Transform::Of(building);
        eng::MeshRenderer& renderer = building.AddComponent<eng::MeshRenderer>();
        // Each building gets a material of its own, so changing the transition of one leaves the
        // others alone. It begins at the value where the construction effect starts.
        auto material = std::make_shared<eng::Material>("Building_" + id);
        material->SetFloat(eng::Material::TRANSITION, jyr::managers::DioramaManager::BUILDING_CONSTRUCTION_SHADER_STARTVALUE);
        renderer.SetSharedMaterial(material);
        eng::SceneObject& holder = slot.CreateChild("Dummy_Card");
        eng::Transform::Of(holder);
        eng::Transform::Of(slot.CreateChild("Dummy_Camera")).localPosition = {0.0f, 3.0f, -8.0f};

        dioramas.buildingGObyID[id] = &building;
        // The material is taken back from the renderer, so this has to come after
        // SetSharedMaterial.
        dioramas.buildingMaterialByID[id] = renderer.GetMaterial();
        // A slot may hold a building that the data places in another diorama. Its building and
        // material are registered all the same, but its card holder is not.
        if (data->GetDioramaFromBuilding(id) == location) dioramas.dummyGObyID[id] = &holder;
    }

    eng::SceneObject& points = root.CreateChild("PointOfView");
    eng::Transform::Of(points);
    for (const std::string& id : pointsOfView) {
        eng::SceneObject& point = points.CreateChild(id);
        point.AddComponent<jyr::world::CameraSettings>();
        eng::SceneObject& marker = point.CreateChild("Marker");
        eng::RectTransform::Of(marker);
        marker.AddComponent<eng::Image>();
    }
    dioramas.pointsOfViewContainer = &points;

    // The root and its name are entered under the same scene type, and the diorama manager gets
    // the matching location. The three belong together and should change together.
    scenes.sceneRootBySceneType[jyr::managers::ESceneType::Diorama] = &root;
    scenes.sceneNameBySceneType[jyr::managers::ESceneType::Diorama] = location;
    dioramas.currentLocation = location;
    return built;
}

// Puts a fresh copy of the list into the record, so the caller's vector may go away afterwards and
// anyone still holding the old list sees it unchanged. An unknown location changes nothing.
void SetRecordBuildings(const std::string& location, const std::vector<std::string>& buildings) {
    jyr::managers::DataManager* data = jyr::managers::GlobalManager::Instance()->dataManager.get();
    std::shared_ptr<jyr::model::Diorama> record = data->GetDioramaFromId(location);
    if (record) record->buildings = std::make_shared<std::vector<std::string>>(buildings);
}

}  // namespace buildingstest
