#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Ease.h"
#include "engine/object/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Routine.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace jyr::views {

// A burst of particles that fly one after another along a path of points,
// growing and shrinking on the way. Callers choose the colour, count and
// path points and set the component's animator trigger "GO"; an animation
// event then starts CreateParticlesAndMoveAlongPath.
//
// The component's own draws come from a generator it seeds at its start
// from the runtime's random source, so a scripted seed replays a burst.
class ParticlePathAnimation : public eng::Component {
public:
    using OnAnimationEvent = eng::Event<>;

    eng::Ref<eng::SceneObject> ParticleTemplate;
    int ParticlesNumber = 50;
    eng::Ref<eng::SceneObject> ParticlesParent;
    eng::Color ParticleColor{};
    float DeltaRandomColorAlpha = 0.5f;
    bool MoveToPath = false;
    bool OrientToPath = true;
    float MinTweenSpeed = 18.0f;
    float MaxTweenSpeed = 20.0f;
    float TweenSpeed = 0.0f;
    float TweenDuration = 0.0f;
    eng::Ease TweenEaseType = eng::Ease::Linear;
    float ScaleStart = 1.0f;
    float ScaleMiddle = 1.0f;
    float ScaleEnd = 1.0f;
    float RandomRotationDegrees = 360.0f;
    float MinDelayBetweenParticles = 0.01f;
    float MaxDelayBetweenParticles = 0.1f;
    float DelayBetweenParticles = 0.0f;
    std::vector<eng::Ref<eng::SceneObject>> PathPoints;
    bool AutoPositionMiddlePointPath = true;
    std::vector<glm::vec3> PathVectors;

    OnAnimationEvent OnStartAnimation;
    OnAnimationEvent OnFirstDestroy;
    OnAnimationEvent OnEndAnimation;

    // Starts the burst (what the animation event calls).
    void StartBurst();
    eng::Routine CreateParticlesAndMoveAlongPath();
    // Interrupts the burst: every particle is hidden and destroyed at once,
    // and OnEndAnimation is raised once for the burst.
    virtual void StopParticleAnimation();

    void CalculatePath(const std::vector<eng::Ref<eng::SceneObject>>& points, bool interpolate);
    void interpolatePath(const std::vector<eng::Ref<eng::SceneObject>>& points);
    bool PathIsValide(const std::vector<eng::Ref<eng::SceneObject>>& points) const;
    float getRandomFloatBetween(float min, float max);

    void updateParticle(eng::SceneObject& particle);
    void OnMiddleScaleComplete(eng::SceneObject& particle);
    void KillParticle(eng::SceneObject& particle);

    // Particles of the burst not yet destroyed.
    int RemainingParticles() const { return nbrParticles; }

    static void Register();

protected:
    void Start() override;

private:
    float Draw();

    std::unique_ptr<eng::SeededRandomSource> random;
    bool startAnimation = true;
    float distanceToHideParticle = 100.0f;
    int nbrParticles = 0;
    bool stopAnimation = false;
    // While a stop kills the particles, their deaths raise no end: the stop raises it once.
    bool stopping = false;
    std::vector<eng::Ref<eng::SceneObject>> toKill;
    eng::RoutineHandle burst;
};

}  // namespace jyr::views
