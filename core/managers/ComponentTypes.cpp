#include "core/managers/ComponentTypes.h"

#include "core/input/InteractionTouch.h"
#include "core/managers/LoadInitScreen.h"
#include "core/managers/Main.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "engine/object/ComponentRegistry.h"
#include "mission_screens/CardAnimations.h"
#include "mission_screens/Particle2DEmitter.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "mission_views/InteractionSingleClick.h"

namespace jyr::managers {

void RegisterMarevoComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<LoadInitScreen>("LoadInitScreen");
    ComponentRegistry::Register<Main>("Main")
        .Field("DEBLOCK_ALL_MISSIONS", &Main::DEBLOCK_ALL_MISSIONS)
        .Field("TUTOS_ACTIVE", &Main::TUTOS_ACTIVE)
        .Field("TUTO_MAP_PART_1_IS_DONE", &Main::TUTO_MAP_PART_1_IS_DONE)
        .Field("TUTO_MAP_PART_2_IS_DONE", &Main::TUTO_MAP_PART_2_IS_DONE)
        .Field("TUTO_MAP_PART_3_IS_DONE", &Main::TUTO_MAP_PART_3_IS_DONE)
        .Field("DEBUG", &Main::DEBUG)
        .Field("camera3DPoVInit", &Main::camera3DPoVInit);
    ComponentRegistry::Register<utils::PlayerPreferencesManager>("PlayerPreferencesManager");
    ComponentRegistry::Register<utils::InteractionTouch>("InteractionTouch");
    ComponentRegistry::Register<views::InteractionSingleClick>("InteractionSingleClick");
    ComponentRegistry::Register<views::ParticlePathAnimation>("ParticlePathAnimation");
    ComponentRegistry::Register<views::CardAnimations>("CardAnimations");
    ComponentRegistry::Register<views::Particle2DEmitter>("Particle2DEmitter");
}

}  // namespace jyr::managers
