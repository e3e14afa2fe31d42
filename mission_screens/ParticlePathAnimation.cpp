/*
 * Spawns particles one at a time from a coroutine, starts each on a scale tween and a move along
 * the path, and raises events as they arrive and are destroyed. StartBurst starts the coroutine,
 * which snapshots the path points into PathVectors before the first spawn. Tween callbacks then
 * lead into updateParticle, OnMiddleScaleComplete and KillParticle. The counter nbrParticles ties
 * these together: it is set to the full number up front and KillParticle counts it down to the end
 * event. StopParticleAnimation cuts this short through the stopAnimation and stopping flags. Start
 * should run first, since it seeds the generator and adjusts the speed range.
 */
#include "mission_screens/ParticlePathAnimation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace jyr::views {

namespace {

// These strings have to match the trigger names in the particle's animator.
const std::string TRIGGER_SHOW = "Show";
const std::string TRIGGER_ON = "ON";
const std::string TRIGGER_HIDE = "Hide";

// An object without a RectTransform counts as being at the origin.
glm::vec3 WorldPosition(const eng::SceneObject& object) {
    const auto* transform = object.GetComponent<eng::RectTransform>();
    return transform != nullptr ? transform->GetPosition() : glm::vec3(0.0f);
}

// Sums the segments between neighbouring points. Starting at index 1 makes an empty path or a
// single point give 0. The points (0,0,0), (3,4,0), (3,10,0) give 5 + 6 = 11.
float PathLength(const std::vector<glm::vec3>& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

// Does nothing for an object without an Animator, so a particle template need not be animated.
void Trigger(eng::SceneObject& object, const std::string& trigger) {
    if (auto* animator = object.GetComponent<eng::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

void ParticlePathAnimation::Start() {
    // Seeded from the wall clock and the object's name, so that two bursts
    // placed side by side do not fly the same pattern.
    eng::Runtime& runtime = eng::Runtime::Get();
    const eng::LocalDateTime now = runtime.Clock().Now();
    const auto seed = static_cast<std::uint64_t>(now.SecondsSince1970() * 1000 + now.millisecond) ^
                      static_cast<std::uint64_t>(std::hash<std::string>{}(Object().Name()));
    // Replaces any generator that Draw created before this point.
    random = std::make_unique<eng::SeededRandomSource>(seed);
    // Raises both bounds by the old maximum and keeps the width of the range: 18 to 20 becomes 38
    // to 40. The minimum has to be computed first because it uses the old maximum. The fields are
    // changed in place, so running this twice would raise them twice.
    MinTweenSpeed = MinTweenSpeed + MaxTweenSpeed;
    MaxTweenSpeed = 2.0f * MaxTweenSpeed;
}

// A draw made before Start gets a generator with the fixed seed 0, so the pointer is never null
// here.
float ParticlePathAnimation::Draw() {
    if (!random) random = std::make_unique<eng::SeededRandomSource>(0);
    return static_cast<float>(random->Unit());
}

// Maps one draw linearly onto the range: between 2 and 6, a draw of 0.25 gives 3.
float ParticlePathAnimation::getRandomFloatBetween(float min, float max) { return min + (max - min) * Draw(); }

// The earlier spawning routine is stopped first, so that two of them do not create particles side
// by side.
void ParticlePathAnimation::StartBurst() {
    StopCoroutine(burst);
    burst = StartCoroutine(CreateParticlesAndMoveAlongPath());
}

eng::Routine ParticlePathAnimation::CreateParticlesAndMoveAlongPath() {
    // Set to the full number before any spawn, not counted up per spawn. Otherwise an early
    // particle that arrives while others are still to come could bring the count to zero and end
    // the burst too soon.
    nbrParticles = ParticlesNumber;
    CalculatePath(PathPoints, AutoPositionMiddlePointPath);
    // Cleared before the start event, so a listener that stops the burst from that event is still
    // obeyed by the first check in the loop.
    stopAnimation = false;
    OnStartAnimation.Invoke();
    if (ParticlesNumber <= 0) {
        // No particle will ever arrive: the burst is over as it starts, so
        // whoever waits on its end is not left waiting.
        OnFirstDestroy.Invoke();
        OnEndAnimation.Invoke();
        co_return;
    }
    for (int i = 0; i < ParticlesNumber; ++i) {
        // Checked after each delay, so a stop made during the wait prevents the next spawn.
        if (stopAnimation) co_return;
        if (!ParticleTemplate) co_return;
        eng::SceneObject& particle = eng::Instantiate(*ParticleTemplate, ParticlesParent.Get());
        auto* transform = particle.GetComponent<eng::RectTransform>();
        if (transform != nullptr) transform->SetPosition(PathVectors.empty() ? glm::vec3(0.0f) : PathVectors.front());

        // r1 varies the starting scale and r2 the middle scale below. The order of the draws
        // matters: moving one changes the pattern that a given seed produces.
        const float r1 = Draw();
        const float r2 = Draw();
        // Lands within 0.1 of ScaleStart: for a scale of 1 and a draw of 0.75, 0.9 + 0.15 = 1.05.
        const float startScale = (ScaleStart - 0.1f) + 0.2f * r1;
        if (transform != nullptr) transform->localScale = glm::vec3(startScale);
        if (OrientToPath && transform != nullptr) transform->localRotation += 180.0f;

        if (particle.ChildCount() > 0) {
            eng::SceneObject& child = *particle.GetChild(0);
            if (auto* graphic = child.GetComponent<eng::Graphic>()) {
                eng::Color color = ParticleColor;
                // The draw only lowers the alpha: 1.0 with a delta of 0.5 and a draw of 0.4 gives
                // 0.8.
                color.a = color.a - DeltaRandomColorAlpha * Draw();
                graphic->color = color;
            }
            // Only the turn about the screen's normal is kept for a 2D particle.
            const float spread = RandomRotationDegrees;
            // Centres the spread on zero: 360 degrees and a draw of 0.25 give -180 + 90 = -90. The
            // turn goes to the child, so it does not disturb the rotation of the particle root.
            const float angle = -spread / 2.0f + spread * Draw();
            if (auto* childTransform = child.GetComponent<eng::RectTransform>()) childTransform->localRotation = angle;
        }

        TweenSpeed = MinTweenSpeed + (MaxTweenSpeed - MinTweenSpeed) * Draw();
        const float length = PathLength(PathVectors);
        // This duration times the two scale tweens, half of it each; the move takes its own pace
        // from TweenSpeed. A length of 2340 at speed 39 gives 2340 / 2340 = 1. Both fields are
        // members and are overwritten for each particle.
        TweenDuration = length / (TweenSpeed * 60.0f);

        // The callbacks capture this reference and test it before use, because a stop can destroy
        // the particle while its tweens are pending.
        eng::Ref<eng::SceneObject> handle(&particle);
        const float middleScale = (ScaleMiddle - 0.1f) + 0.2f * r2;
        eng::Tweens::ScaleTo(*this, particle, glm::vec3(middleScale), TweenDuration / 2.0f,
                             {eng::Ease::QuadIn, {}, [this, handle] {
                                  if (handle) OnMiddleScaleComplete(*handle);
                              }});
        const eng::TweenHandle move = eng::Tweens::MoveAlongPath(
            *this, particle, PathVectors, eng::PathPace::Speed(TweenSpeed * 100.0f),
            {TweenEaseType,
             [this, handle] {
                 if (handle) updateParticle(*handle);
             },
             [this, handle] {
                 if (handle) KillParticle(*handle);
             }});
        // A path the move cannot follow (no point at all) must not leave the
        // burst waiting for an arrival that never comes.
        if (!move) {
            KillParticle(particle);
        } else {
            // Triggered only once the move exists, since a particle without a move has just been
            // killed.
            Trigger(particle, startAnimation ? TRIGGER_SHOW : TRIGGER_ON);
        }

        // Drawn anew for each particle: with 0.01 to 0.1 and a draw of 0.5, the wait is 0.055
        // seconds.
        DelayBetweenParticles = MinDelayBetweenParticles + (MaxDelayBetweenParticles - MinDelayBetweenParticles) * Draw();
        co_await eng::WaitForSeconds(DelayBetweenParticles);
    }
}

// Second half of the scaling. Easing out here after easing in before makes the scale change
// fastest around the middle and gentle at both ends.
void ParticlePathAnimation::OnMiddleScaleComplete(eng::SceneObject& particle) {
    const float endScale = (ScaleEnd - 0.1f) + 0.2f * Draw();
    eng::Tweens::ScaleTo(*this, particle, glm::vec3(endScale), TweenDuration / 2.0f, {eng::Ease::QuadOut});
}

// Runs as the move's update callback and triggers the hide once the particle is closer to the last
// point than distanceToHideParticle. The empty check guards the call to back().
void ParticlePathAnimation::updateParticle(eng::SceneObject& particle) {
    if (PathVectors.empty()) return;
    if (glm::distance(WorldPosition(particle), PathVectors.back()) < distanceToHideParticle) Trigger(particle, TRIGGER_HIDE);
}

void ParticlePathAnimation::KillParticle(eng::SceneObject& particle) {
    eng::Destroy(particle);
    // Compared before the decrement, so it holds for the first death: with 50 particles the first
    // one sees 50 and the next sees 49.
    if (nbrParticles == ParticlesNumber) OnFirstDestroy.Invoke();
    --nbrParticles;
    if (nbrParticles == 0 && !stopping) OnEndAnimation.Invoke();
}

void ParticlePathAnimation::StopParticleAnimation() {
    stopAnimation = true;
    toKill.clear();
    if (ParticlesParent) {
        // Every child of ParticlesParent is treated as a particle, so anything else placed under
        // it is hidden and killed too. The children are collected first and killed in a second
        // loop, so the child list is not walked while its objects are being destroyed.
        for (eng::SceneObject* child : ParticlesParent->GetChildren()) {
            auto* group = child->GetComponent<eng::CanvasGroup>();
            if (group == nullptr) group = &child->AddComponent<eng::CanvasGroup>();
            group->alpha = 0.0f;
            toKill.emplace_back(child);
        }
    }
    // The burst ends once, here, even when the last particle dies in the stop.
    stopping = true;
    // OnFirstDestroy can still be raised from here when no particle had died before the stop.
    for (const eng::Ref<eng::SceneObject>& object : toKill) {
        if (object) KillParticle(*object);
    }
    stopping = false;
    toKill.clear();
    OnEndAnimation.Invoke();
}

void ParticlePathAnimation::CalculatePath(const std::vector<eng::Ref<eng::SceneObject>>& points, bool interpolate) {
    // Has to come before the positions are read, because it moves one of the points.
    if (interpolate) interpolatePath(points);
    PathVectors.assign(points.size(), glm::vec3(0.0f));
    std::size_t next = 0;
    for (const eng::Ref<eng::SceneObject>& point : points) {
        if (point) PathVectors[next++] = WorldPosition(*point);
    }
}

// Repositions the last but one point from its two neighbours, and leaves the points alone when
// there are fewer than three or one of the last three is unset. The old position of the middle
// point is not used, so repeated calls with the same ends do not push it further up.
void ParticlePathAnimation::interpolatePath(const std::vector<eng::Ref<eng::SceneObject>>& points) {
    const std::size_t count = points.size();
    if (count < 3 || !points[count - 3] || !points[count - 2] || !points[count - 1]) return;
    const glm::vec3 a = WorldPosition(*points[count - 3]);
    const glm::vec3 b = WorldPosition(*points[count - 1]);
    auto* middle = points[count - 2]->GetComponent<eng::RectTransform>();
    if (middle == nullptr) return;
    const float width = std::abs(b.x - a.x);
    const float height = std::abs(b.y - a.y);
    // The middle of the chord, raised by a fifth of its horizontal extent: the flight bends upwards.
    middle->SetPosition({std::min(a.x, b.x) + width / 2.0f, std::max(a.y, b.y) - height / 2.0f + 0.2f * width,
                         (b.z - a.z) / 2.0f});
}

// The size check is needed because all_of is true for an empty list.
bool ParticlePathAnimation::PathIsValide(const std::vector<eng::Ref<eng::SceneObject>>& points) const {
    if (points.size() < 2) return false;
    return std::all_of(points.begin(), points.end(), [](const eng::Ref<eng::SceneObject>& point) { return bool(point); });
}

// TweenSpeed, TweenDuration, DelayBetweenParticles and PathVectors are left out because the burst
// computes them itself.
void ParticlePathAnimation::Register() {
    eng::ComponentRegistry::Register<ParticlePathAnimation>("ParticlePathAnimation")
        .Field("ParticleTemplate", &ParticlePathAnimation::ParticleTemplate)
        .Field("ParticlesNumber", &ParticlePathAnimation::ParticlesNumber)
        .Field("ParticlesParent", &ParticlePathAnimation::ParticlesParent)
        .Field("ParticleColor", &ParticlePathAnimation::ParticleColor)
        .Field("DeltaRandomColorAlpha", &ParticlePathAnimation::DeltaRandomColorAlpha)
        .Field("MoveToPath", &ParticlePathAnimation::MoveToPath)
        .Field("OrientToPath", &ParticlePathAnimation::OrientToPath)
        .Field("MinTweenSpeed", &ParticlePathAnimation::MinTweenSpeed)
        .Field("MaxTweenSpeed", &ParticlePathAnimation::MaxTweenSpeed)
        .Field("TweenEaseType", &ParticlePathAnimation::TweenEaseType)
        .Field("ScaleStart", &ParticlePathAnimation::ScaleStart)
        .Field("ScaleMiddle", &ParticlePathAnimation::ScaleMiddle)
        .Field("ScaleEnd", &ParticlePathAnimation::ScaleEnd)
        .Field("RandomRotationDegrees", &ParticlePathAnimation::RandomRotationDegrees)
        .Field("MinDelayBetweenParticles", &ParticlePathAnimation::MinDelayBetweenParticles)
        .Field("MaxDelayBetweenParticles", &ParticlePathAnimation::MaxDelayBetweenParticles)
        .Field("PathPoints", &ParticlePathAnimation::PathPoints)
        .Field("AutoPositionMiddlePointPath", &ParticlePathAnimation::AutoPositionMiddlePointPath);
    // The event carries the coroutine's name but is bound to StartBurst, so a burst started by an
    // animation also stops the previous spawning routine.
    eng::AnimationEventMethods::Register("CreateParticlesAndMoveAlongPath", &ParticlePathAnimation::StartBurst);
}

}  // namespace jyr::views
