#pragma once

// The background load of the user-interface benches: an emitter of 10
// particles every 0.1 s over a 400 x 200 area, living 2 s, so about 200
// particles are alive once it has run for two seconds.
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mission_screens/Particle2DEmitter.h"

namespace bench {

inline eng::SceneObject& Place(eng::SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    eng::SceneObject& object = parent.CreateChild(name);
    auto& transform = object.AddComponent<eng::RectTransform>();
    transform.anchoredPosition = at;
    transform.sizeDelta = size;
    return object;
}

struct BackgroundEmitter {
    eng::SceneObject* particle = nullptr;
    eng::SceneObject* area = nullptr;
    jyr::views::Particle2DEmitter* emitter = nullptr;
};

inline BackgroundEmitter AddBackgroundEmitter(eng::SceneObject& ui) {
    eng::SceneObject& particle = Place(ui, "BenchParticle", {0, 0}, {20, 20});
    Place(particle, "Image", {0, 0}, {20, 20}).AddComponent<eng::Image>();
    eng::SceneObject& area = Place(ui, "BenchEmitter", {0, 0}, {400, 200});
    eng::SceneObject& particles = Place(ui, "BenchParticles", {0, 0}, {100, 100});
    auto& emitter = area.AddComponent<jyr::views::Particle2DEmitter>();
    emitter.particleTemplate = eng::Ref<eng::SceneObject>(&particle);
    emitter.particlesParent = eng::Ref<eng::SceneObject>(&particles);
    emitter.emitter = eng::Ref<eng::RectTransform>(&eng::RectTransform::Of(area));
    emitter.multipier = 10;
    emitter.delayBetweenParticles = {0.1f, 0.1f};
    emitter.emissionOrigin = jyr::views::ParticleEmissionOrigin::Surface;
    return {&particle, &area, &emitter};
}

}  // namespace bench
