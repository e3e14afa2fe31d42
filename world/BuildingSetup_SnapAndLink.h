#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Transform;
}

namespace jyr::world {

// An authoring tool on a building slot of a diorama: ticking snapAndLink
// moves the slot onto its building model, puts the model under the slot's
// "Dummy_Building" as "Building" (for the animated "ACT_" and plain "DIS_"
// models) and gives "Building" a renderer of its own, the layout the
// diorama's set-up reads.
class BuildingSetup_SnapAndLink : public eng::Component {
public:
    static inline const std::string DUMMY_BUILDING = "Dummy_Building";
    static inline const std::string BUILDING = "Building";
    static constexpr float ANIMATED_TURN_DEGREES = 0.2f;

    bool snapAndLink = false;
    eng::Ref<eng::Transform> buildingTarget;

    void SnapAndLink();

    static void Register();

protected:
    void Update() override;
};

}  // namespace jyr::world
