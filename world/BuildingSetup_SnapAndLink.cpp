/*
 * Ticking the flag acts as a one-shot button: Update consumes it and runs a single pass over the
 * slot and its model. The pass moves the slot first and reparents the model second, because
 * zeroing the model's local position discards the place the slot has to take. Renaming comes after
 * that, and the renderer step depends on it, since it looks the model up by its new name.
 */
#include "world/BuildingSetup_SnapAndLink.h"

#include "core/log/JLog.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/world3d/Transform.h"
#include "world/TurnOnAxis.h"

namespace jyr::world {

void BuildingSetup_SnapAndLink::Update() {
    if (!snapAndLink) return;
    snapAndLink = false;
    SnapAndLink();
}

void BuildingSetup_SnapAndLink::SnapAndLink() {
    eng::Transform* target = buildingTarget.Get();
    if (target == nullptr) {
        utils::JLog::Error("Batiment " + Object().Name() + " has no buildingTarget");
        return;
    }
    eng::SceneObject& model = target->Object();
    eng::Transform::Of(Object()).SetPosition(target->GetPosition());

    eng::SceneObject* dummy = Object().FindChild(DUMMY_BUILDING);
    if (dummy == nullptr) dummy = &Object().CreateChild(DUMMY_BUILDING);
    target->SetParent(dummy, false);
    target->localPosition = glm::vec3(0.0f);

    const std::string& name = model.Name();
    // The mark may stand anywhere in the name. It is tested before SetName replaces it, so a
    // second run on a model already called "Building" adds no second TurnOnAxis.
    const bool animated = name.find("ACT_") != std::string::npos;
    if (animated) {
        model.AddComponent<TurnOnAxis>();
        model.GetComponent<TurnOnAxis>()->Set(ANIMATED_TURN_DEGREES, false, true, false);
    }
    if (animated || name.find("DIS_") != std::string::npos) model.SetName(BUILDING);

    eng::SceneObject* building = dummy->FindChild(BUILDING);
    // A model with neither mark keeps its name, so the pass ends here unless the dummy already
    // holds a "Building" with children.
    if (building == nullptr || building->ChildCount() == 0) return;
    eng::MeshRenderer* renderer = building->GetComponent<eng::MeshRenderer>();
    if (renderer == nullptr) renderer = &building->AddComponent<eng::MeshRenderer>();
    if (const auto* first = building->GetChild(0)->GetComponent<eng::MeshRenderer>()) {
        renderer->SetSharedMaterial(first->GetSharedMaterial());
    }
}

void BuildingSetup_SnapAndLink::Register() {
    eng::ComponentRegistry::Register<BuildingSetup_SnapAndLink>("BuildingSetup_SnapAndLink")
        .Field("snapAndLink", &BuildingSetup_SnapAndLink::snapAndLink)
        .Field("buildingTarget", &BuildingSetup_SnapAndLink::buildingTarget);
}

}  // namespace jyr::world
