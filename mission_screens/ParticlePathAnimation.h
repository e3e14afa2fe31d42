#pragma once

#include <string>
#include <vector>

#include "engine/object/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class SceneObject;
}

namespace jyr::views {

// Flies particles along a path on the results and rewards screens.
// The view registry gathers these in its scene snapshots; the component's
// behaviour comes with its own subsystem.
class ParticlePathAnimation : public eng::Component {
public:
    // filled in by the 2D particle effects
    std::string ParticleTemplate;
    int ParticlesNumber = 50;
    eng::Color ParticleColor;
    std::vector<eng::Ref<eng::SceneObject>> PathPoints;
    eng::Event<> OnStartAnimation;
    eng::Event<> OnFirstDestroy;
    eng::Event<> OnEndAnimation;
    virtual void StopParticleAnimation() {}
};

}  // namespace jyr::views
