#include "mission_screens/Particle2DEmitter.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace jyr::views {

namespace {

const std::string TRIGGER_SHOW = "Show";
const std::string TRIGGER_HIDE = "Hide";

eng::Graphic* FirstChildGraphic(const eng::Ref<eng::SceneObject>& object) {
    if (!object || object->ChildCount() == 0) return nullptr;
    return object->GetChild(0)->GetComponent<eng::Graphic>();
}

}  // namespace

eng::Color ParticleInstance::GetColor() const {
    const eng::Graphic* graphic = FirstChildGraphic(object);
    return graphic != nullptr ? graphic->color : eng::Color{};
}

void ParticleInstance::SetColor(eng::Color color) {
    if (eng::Graphic* graphic = FirstChildGraphic(object)) graphic->color = color;
}

float ParticleInstance::GetSize() const { return transform ? transform->localScale.x : 1.0f; }

void ParticleInstance::SetSize(float size) {
    if (transform) transform->localScale = glm::vec3(size);
}

void ParticleInstance::SetShow(bool show) {
    if (auto* animator = object ? object->GetComponent<eng::Animator>() : nullptr) {
        animator->SetTrigger(show ? TRIGGER_SHOW : TRIGGER_HIDE);
    }
}

bool ParticleInstance::Update(float dt, glm::vec3 parentScale) {
    if (transform && !(stopMovingOnDisappear && isDisappearing)) {
        // Moving the anchored position moves the world position by as much,
        // scaled by the parent: no walk up the hierarchy per particle.
        const glm::vec3 step = velocity * dt / parentScale;
        transform->anchoredPosition += glm::vec2(step);
        transform->z += step.z;
        transform->localRotation += rotationSpeed * dt;
        transform->localScale += transform->localScale * scalingSpeed * dt;
    }
    lifetime -= dt;
    if (isDisappearing) return lifetime <= 0.0f;
    // The hide starts one frame early so that its animation has the whole
    // disappearing duration before the particle goes.
    if (lifetime <= disappearingDuration + dt) {
        SetShow(false);
        isDisappearing = true;
    }
    return false;
}

}  // namespace jyr::views
