/*
 * Creates particles in rounds, steps the live ones each frame and destroys those whose life is
 * over. StartEmitting launches a routine that loops while isEmitting holds, and each round builds
 * particles from the template and appends them to aliveParticles. Stopping only clears the flag
 * after a delay, so the loop ends at its next check while Update goes on ageing what is already
 * alive. The random draws share one source, so adding, dropping or reordering a draw changes the
 * results of those after it.
 */
#include "mission_screens/Particle2DEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"

namespace jyr::views {

namespace {

// The emitter's lists stay allocated between particles.
constexpr std::size_t ALIVE_CAPACITY = 20;
// Starting sizes, not limits: both lists grow past them when needed.
constexpr std::size_t KILL_CAPACITY = 5;

// Asks the random source once per call, even for equal bounds such as the default lifetime (2, 2).
// It needs a current runtime.
float Uniform(glm::vec2 range) {
    return static_cast<float>(eng::Runtime::Current()->Random().Real(range.x, range.y));
}
float Uniform(float min, float max) { return Uniform(glm::vec2(min, max)); }

// A direction drawn evenly around the circle (one draw: the angle).
glm::vec2 RandomDirection() {
    const float angle = Uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

// A point drawn evenly over the unit disc (two draws: the angle, then the
// square of the distance to the centre).
glm::vec2 RandomInsideUnitCircle() {
    // Kept as a separate statement so that the angle is drawn first; the operands of a
    // multiplication have no fixed order.
    const glm::vec2 direction = RandomDirection();
    // Area grows with the square of the distance, so without the root the points would crowd the
    // centre. A draw of 0.25 gives 0.5, the radius that encloses a quarter of the disc.
    return direction * std::sqrt(Uniform(0.0f, 1.0f));
}

}  // namespace

Particle2DEmitter::Particle2DEmitter() {
    aliveParticles.reserve(ALIVE_CAPACITY);
    IndexesToKill.reserve(KILL_CAPACITY);
}

void Particle2DEmitter::StartEmitting(float emissionDuration) {
    if (isEmitting) return;
    isEmitting = true;
    // A routine of an earlier emission may still be waiting out its delay or
    // its duration: it would double the rate or cut this emission short.
    StopCoroutine(emissionRoutine);
    StopCoroutine(stopRoutine);
    stopRoutine = {};
    emissionRoutine = StartCoroutine(Emission());
    if (emissionDuration > 0.0f) stopRoutine = StartCoroutine(StopAfter(emissionDuration));
}

void Particle2DEmitter::StopEmitting(float delay) {
    if (!isEmitting) return;
    StopCoroutine(stopRoutine);
    // The latest request replaces a pending stop, including the one set by the emission's
    // duration. After StartEmitting(10), a StopEmitting(2) made at 1 s ends the emission at about
    // 3 s.
    stopRoutine = StartCoroutine(StopAfter(delay));
}

void Particle2DEmitter::OnDisable() {
    // The engine stops the routines of a hidden object: left set, the flag
    // would refuse every later start and send every stop to a routine that
    // cannot start on a hidden object.
    isEmitting = false;
    emissionRoutine = {};
    stopRoutine = {};
}

eng::Routine Particle2DEmitter::StopAfter(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    isEmitting = false;
}

eng::Routine Particle2DEmitter::Emission() {
    // The first round comes before any wait. With multipier 3 and delays of 0.1 to 0.3 s, three
    // particles appear about every 0.2 s on average.
    while (isEmitting) {
        for (int i = 0; i < multipier; ++i) CreateParticle();
        co_await eng::WaitForSeconds(Uniform(delayBetweenParticles));
    }
}

eng::Color Particle2DEmitter::GetParticleColor() const {
    eng::Color color = particleColor;
    // With an alpha of 0.8 and randomAlpha 0.25 the draw lies between 0.6 and 0.8.
    color.a = Uniform(color.a - color.a * randomAlpha, color.a);
    return color;
}

glm::vec3 Particle2DEmitter::EmitterPosition() const {
    if (emitter) return emitter->GetPosition();
    const auto* own = Object().GetComponent<eng::RectTransform>();
    return own != nullptr ? own->GetPosition() : glm::vec3(0.0f);
}

// Offsets span the full width and height on either side of the centre, and CreateParticle halves
// them. For a size of (200, 100), the right border gives x = 200 and y from -100 to 100, which
// become 100 and -50 to 50. The braces evaluate left to right, so x is drawn before y.
glm::vec2 Particle2DEmitter::StartOffset(glm::vec2 size) const {
    const float w = size.x;
    const float h = size.y;
    using Origin = ParticleEmissionOrigin;
    using Direction = ParticleEmissionDirection;
    switch (emissionOrigin) {
        case Origin::Center:
            return {0.0f, 0.0f};
        case Origin::Border: {
            Direction side = emissionDirection;
            if (side == Direction::Out) {
                // Each side is equally likely whatever its length. The order of this table ties
                // the drawn index to a side.
                constexpr Direction SIDES[] = {Direction::Up, Direction::Left, Direction::Right, Direction::Down};
                side = SIDES[eng::Runtime::Current()->Random().Index(4)];
            }
            switch (side) {
                case Direction::Right: return {w, Uniform(-h, h)};
                case Direction::Left: return {-w, Uniform(-h, h)};
                case Direction::Up: return {Uniform(-w, w), h};
                default: return {Uniform(-w, w), -h};
            }
        }
        case Origin::LargeBorder: {
            // The band covers the outer 40 percent on the chosen side: with w = 200, x runs from
            // 120 to 200, or 60 to 100 once halved.
            switch (emissionDirection) {
                case Direction::Right: return {Uniform(0.6f * w, w), Uniform(-h, h)};
                case Direction::Left: return {-Uniform(0.6f * w, w), Uniform(-h, h)};
                case Direction::Up: return {Uniform(-w, w), Uniform(0.6f * h, h)};
                case Direction::Down: return {Uniform(-w, w), -Uniform(0.6f * h, h)};
                case Direction::Out: break;
            }
            // The top and bottom bands take the full width, so the left and right ones stop at 0.6
            // h to keep the corners from being covered twice.
            switch (eng::Runtime::Current()->Random().Index(4)) {
                case 0: return {Uniform(-w, w), Uniform(0.6f * h, h)};
                case 1: return {-Uniform(0.6f * w, w), Uniform(-0.6f * h, 0.6f * h)};
                case 2: return {Uniform(0.6f * w, w), Uniform(-0.6f * h, 0.6f * h)};
                default: return {Uniform(-w, w), -Uniform(0.6f * h, h)};
            }
        }
        case Origin::Surface:
            return {Uniform(-w, w), Uniform(-h, h)};
        case Origin::InscribedCircle:
            // The smaller side sets the radius, so after halving the circle just fits the
            // rectangle: 50 for a size of (200, 100).
            return RandomDirection() * std::min(w, h);
        case Origin::InscribedDisk:
            return RandomInsideUnitCircle() * std::min(w, h);
    }
    // Reached only when emissionOrigin holds a value outside the enum.
    return {0.0f, 0.0f};
}

glm::vec3 Particle2DEmitter::StartVelocity(glm::vec3 start) const {
    // Drawn before the direction is chosen, so it is spent even when the particle ends up with no
    // velocity.
    const float speed = Uniform(particleSpeed);
    switch (emissionDirection) {
        case ParticleEmissionDirection::Right: return glm::vec3(1.0f, 0.0f, 0.0f) * speed;
        case ParticleEmissionDirection::Left: return glm::vec3(-1.0f, 0.0f, 0.0f) * speed;
        case ParticleEmissionDirection::Up: return glm::vec3(0.0f, 1.0f, 0.0f) * speed;
        case ParticleEmissionDirection::Down: return glm::vec3(0.0f, -1.0f, 0.0f) * speed;
        case ParticleEmissionDirection::Out: break;
    }
    if (emissionOrigin == ParticleEmissionOrigin::Center) return glm::vec3(RandomDirection(), 0.0f) * speed;
    const glm::vec3 away = start - EmitterPosition();
    // A particle that starts on the centre itself has no way out: it stays.
    if (glm::length(away) <= 0.0f) return glm::vec3(0.0f);
    return glm::normalize(away) * speed;
}

// Draws, in order: lifetime, the start offset's draws, speed (and a direction
// for Out from the centre), alpha, scale, scaling speed, angle, rotation
// speed, and with two-sided rotation the side (an index of 2; 1 turns clockwise).
void Particle2DEmitter::CreateParticle() {
    if (!particleTemplate) return;
    eng::SceneObject& particle = eng::Instantiate(*particleTemplate, particlesParent.Get());
    currentParticle = eng::Ref<eng::SceneObject>(&particle);
    ParticleInstance instance;
    instance.object = currentParticle;
    instance.transform = eng::Ref<eng::RectTransform>(particle.GetComponent<eng::RectTransform>());
    instance.lifetime = Uniform(particleLifetime);

    // Without an emitter the size is zero and every origin falls on the centre, where Out gives
    // movement only to the Center origin.
    const glm::vec2 size = emitter ? emitter->GetSize() : glm::vec2(0.0f);
    const glm::vec3 centre = EmitterPosition();
    const glm::vec2 offset = StartOffset(size);
    const glm::vec3 start = centre + glm::vec3(offset / 2.0f, 0.0f);
    if (instance.transform) instance.transform->SetPosition(start);
    instance.velocity = StartVelocity(start);

    instance.SetColor(GetParticleColor());
    instance.disappearingDuration = disappearingDuration;
    instance.stopMovingOnDisappear = stopMovingOnDisappear;
    instance.SetSize(Uniform(particleStartScale));
    instance.scalingSpeed = Uniform(particleScalingSpeed);
    const float angle = Uniform(particleStartingRotation);
    if (instance.transform) instance.transform->localRotation = angle;
    instance.rotationSpeed = Uniform(particleRotationSpeed);
    // The flag is tested first, so one-sided rotation makes no draw here. On a 1, the default
    // range of 45 to 90 becomes -90 to -45.
    if (twoSidesRotation && eng::Runtime::Current()->Random().Index(2) == 1) instance.rotationSpeed = -instance.rotationSpeed;
    instance.SetShow(true);
    // The list keeps a copy, so the instance must be complete by this point.
    aliveParticles.push_back(instance);
}

void Particle2DEmitter::Update() {
    const float dt = eng::Runtime::Current()->time.deltaTime;
    // Particles are created under particlesParent; with no parent they are roots.
    const auto* parent = particlesParent ? particlesParent->GetComponent<eng::RectTransform>() : nullptr;
    const glm::vec3 parentScale = parent != nullptr ? parent->GetLossyScale() : glm::vec3(1.0f);
    for (std::size_t i = 0; i < aliveParticles.size(); ++i) {
        if (aliveParticles[i].Update(dt, parentScale)) IndexesToKill.push_back(i);
    }
    // From the highest position down, so that each removal leaves the
    // positions still to remove in place.
    for (auto index = IndexesToKill.rbegin(); index != IndexesToKill.rend(); ++index) {
        // The object may already be gone, but its entry is still removed. With 2 and 5 to remove,
        // taking 2 first would shift 5 to 4.
        if (aliveParticles[*index].object) eng::Destroy(*aliveParticles[*index].object);
        aliveParticles.erase(aliveParticles.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    // Positions left here would remove the wrong particles on the next frame.
    IndexesToKill.clear();
}

// The field names are plain strings, so renaming a member does not rename its registered field.
// The running state, such as isEmitting and the live list, is not registered.
void Particle2DEmitter::Register() {
    eng::ComponentRegistry::Register<Particle2DEmitter>("Particle2DEmitter")
        .Field("particleTemplate", &Particle2DEmitter::particleTemplate)
        .Field("particlesParent", &Particle2DEmitter::particlesParent)
        .Field("emitter", &Particle2DEmitter::emitter)
        .Field("particleColor", &Particle2DEmitter::particleColor)
        .Field("randomAlpha", &Particle2DEmitter::randomAlpha)
        .Field("multipier", &Particle2DEmitter::multipier)
        .Field("delayBetweenParticles", &Particle2DEmitter::delayBetweenParticles)
        .Field("particleLifetime", &Particle2DEmitter::particleLifetime)
        .Field("particleSpeed", &Particle2DEmitter::particleSpeed)
        .Field("particleStartScale", &Particle2DEmitter::particleStartScale)
        .Field("particleScalingSpeed", &Particle2DEmitter::particleScalingSpeed)
        .Field("particleStartingRotation", &Particle2DEmitter::particleStartingRotation)
        .Field("particleRotationSpeed", &Particle2DEmitter::particleRotationSpeed)
        .Field("twoSidesRotation", &Particle2DEmitter::twoSidesRotation)
        .Field("disappearingDuration", &Particle2DEmitter::disappearingDuration)
        .Field("stopMovingOnDisappear", &Particle2DEmitter::stopMovingOnDisappear)
        .Field("emissionOrigin", &Particle2DEmitter::emissionOrigin)
        .Field("emissionDirection", &Particle2DEmitter::emissionDirection);
}

}  // namespace jyr::views
