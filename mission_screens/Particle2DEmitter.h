#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace jyr::views {

// Where the particles of an emitter appear in its rectangle.
enum class ParticleEmissionOrigin { Center = 0, Border = 1, LargeBorder = 2, Surface = 3, InscribedCircle = 4, InscribedDisk = 5 };
// Where they head.
enum class ParticleEmissionDirection { Out = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

// One live particle of an emitter: it moves, turns and scales each frame and
// fades out ("Hide") for its last `disappearingDuration` seconds.
struct ParticleInstance {
    eng::Ref<eng::SceneObject> object;
    // The object's rect transform, looked up once.
    eng::Ref<eng::RectTransform> transform;
    glm::vec3 velocity{0.0f};
    float rotationSpeed = 0.0f;
    float lifetime = 0.0f;
    bool isDisappearing = false;
    float disappearingDuration = 0.0f;
    bool stopMovingOnDisappear = false;
    float scalingSpeed = 0.0f;

    // Read and written on the image of the object's first child.
    eng::Color GetColor() const;
    void SetColor(eng::Color color);
    // A uniform local scale.
    float GetSize() const;
    void SetSize(float size);
    // Sets the animator's trigger "Show", or "Hide".
    void SetShow(bool show);
    // Steps the particle by dt seconds; true once its life is over. The move
    // is made in the parent's space, whose world scale is `parentScale`
    // (one lookup per frame for all the particles of a parent).
    bool Update(float dt, glm::vec3 parentScale = glm::vec3(1.0f));
};

// Emits 2D particles from a rectangle of the layout, each with a random
// lifetime, speed, scale, rotation and transparency. Random draws come from
// the runtime's random source, in the order CreateParticle documents.
class Particle2DEmitter : public eng::Component {
public:
    eng::Ref<eng::SceneObject> particleTemplate;
    eng::Ref<eng::SceneObject> particlesParent;
    eng::Ref<eng::RectTransform> emitter;
    eng::Color particleColor{};
    float randomAlpha = 0.0f;
    int multipier = 1;
    // Ranges are (min, max).
    glm::vec2 delayBetweenParticles{0.1f, 0.3f};
    glm::vec2 particleLifetime{2.0f, 2.0f};
    glm::vec2 particleSpeed{50.0f, 50.0f};
    glm::vec2 particleStartScale{1.0f, 1.0f};
    glm::vec2 particleScalingSpeed{-0.1f, 0.1f};
    glm::vec2 particleStartingRotation{0.0f, 360.0f};
    glm::vec2 particleRotationSpeed{45.0f, 90.0f};
    bool twoSidesRotation = true;
    float disappearingDuration = 0.5f;
    bool stopMovingOnDisappear = false;
    ParticleEmissionOrigin emissionOrigin = ParticleEmissionOrigin::Center;
    ParticleEmissionDirection emissionDirection = ParticleEmissionDirection::Out;

    Particle2DEmitter();

    // Starts emitting for that many seconds (0: until stopped); nothing while already emitting.
    virtual void StartEmitting(float emissionDuration);
    // Stops emitting after `delay` seconds (0: the next frame); live particles run out their lifetime.
    virtual void StopEmitting(float delay);
    bool IsEmitting() const { return isEmitting; }
    // The emission colour: the particle colour with an alpha drawn between
    // a - a * randomAlpha and a.
    eng::Color GetParticleColor() const;

    const std::vector<ParticleInstance>& AliveParticles() const { return aliveParticles; }

    // The offset (x, y) from the emitter's centre, before halving, for a new particle.
    glm::vec2 StartOffset(glm::vec2 size) const;
    // The velocity of a particle that starts at `start`.
    glm::vec3 StartVelocity(glm::vec3 start) const;

    static void Register();

protected:
    void Update() override;
    // Hidden, the emitter's routines end with its object: so does its emission.
    void OnDisable() override;

private:
    eng::Routine Emission();
    eng::Routine StopAfter(float seconds);
    void CreateParticle();
    glm::vec3 EmitterPosition() const;

    bool isEmitting = false;
    std::vector<ParticleInstance> aliveParticles;
    std::vector<std::size_t> IndexesToKill;
    eng::Ref<eng::SceneObject> currentParticle;
    eng::RoutineHandle emissionRoutine;
    eng::RoutineHandle stopRoutine;
};

}  // namespace jyr::views
