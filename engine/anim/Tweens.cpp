/*
 * Turns a request such as MoveTo into a Motion and hands it to the runner inside the current
 * runtime's AnimationWorld. A start first goes through Prepare, which picks the component to write
 * to, then fills in the end points or path, the duration and the options, and finishes in Launch.
 * From tweens and path tweens also write their first value at once, so the object can change
 * before the runner has taken a step. Stops and queries go through AnimationWorld::Existing and
 * have nothing to do, or report nothing running, when it answers null.
 */
#include "engine/anim/Tweens.h"

#include <string>
#include <string_view>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationWorld.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {

enum class Mode { To, From, By };

// The component of the object that exposes the vector property, with its value.
bool FindVectorProperty(SceneObject& object, std::string_view property, TweenRunner::Motion& motion, glm::vec3& current) {
    // Components are tried in index order and the first match wins. One that knows the name but
    // holds another type of value is skipped, so a later component can still supply the vector.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        auto* properties = dynamic_cast<AnimatedProperties*>(component);
        PropertyValue value;
        if (properties == nullptr || !properties->GetAnimatedProperty(property, value)) continue;
        const glm::vec3* vector = std::get_if<glm::vec3>(&value);
        if (vector == nullptr) continue;
        motion.target = Ref<Component>(component);
        motion.properties = properties;
        // The motion keeps a view, not a copy, so the characters must outlive the tween. The calls
        // in this code pass constants of AnimatedProperties.
        motion.property = property;
        current = *vector;
        return true;
    }
    return false;
}

// Must succeed before motion.properties is used, because that pointer is null until a component is
// found. On failure the operation name goes into the logged error, and owner and object stay
// unset.
bool Prepare(Component& owner, SceneObject& object, std::string_view property, const char* operation,
             TweenRunner::Motion& motion, glm::vec3& current) {
    if (!FindVectorProperty(object, property, motion, current)) {
        Console::Error(std::string("Tweens: ") + operation + " finds no component with a vector property '" +
                       std::string(property) + "' on '" + object.GetFullPath() + "'; the tween does not start");
        return false;
    }
    motion.owner = Ref<Component>(&owner);
    motion.object = Ref<SceneObject>(&object);
    return true;
}

// The current frame becomes the start frame, and the runner skips a tween until the frame count
// has passed it: one launched in frame 10 takes its first step in frame 11.
TweenHandle Launch(TweenRunner::Motion motion) {
    Runtime& runtime = Runtime::Get();
    return AnimationWorld::For(runtime).Tweens().Start(std::move(motion), runtime.time.frameCount);
}

// Both end points are fixed here, from the value the property has now. Two MoveBy calls of 2 made
// in the same frame on an object at x = 0 therefore both aim at x = 2, not at 4.
TweenHandle StartVector(Component& owner, SceneObject& object, std::string_view property, Mode mode, glm::vec3 value,
                        float duration, TweenOptions options, const char* operation) {
    TweenRunner::Motion motion;
    glm::vec3 current(0.0f);
    if (!Prepare(owner, object, property, operation, motion, current)) return {};
    const bool scaling = property == AnimatedProperties::LOCAL_SCALE;
    switch (mode) {
        case Mode::To:
            motion.from = current;
            motion.to = value;
            break;
        case Mode::From:
            motion.from = value;
            // This was read before the write below, so it is still the value the object had before
            // the jump.
            motion.to = current;
            // The object shows the start value from the moment the tween is made.
            motion.properties->SetAnimatedProperty(property, PropertyValue(value));
            break;
        case Mode::By:
            motion.from = current;
            // With a current value of 3 on an axis, a move by 2 ends at 5 and a scale by 2 ends at
            // 6. An axis scaled to 0 stays at 0 under a finite factor.
            motion.to = scaling ? current * value : current + value;
            break;
    }
    // Negative and NaN durations fail the comparison and become 0. The runner then ends the tween
    // in its first step, even while the frame time is 0, and never divides by the duration.
    motion.duration = duration > 0.0f ? duration : 0.0f;
    motion.options = std::move(options);
    return Launch(std::move(motion));
}

}  // namespace

// The world is held weakly, so a wait that outlives it counts as done instead of hanging. An empty
// handle is done at once too, because the runner's ids start at 1.
bool TweenWait::IsDone() const {
    const std::shared_ptr<AnimationWorld> running = world.lock();
    return running == nullptr || !running->Tweens().IsRunning(handle);
}

TweenHandle Tweens::MoveTo(Component& owner, SceneObject& object, glm::vec3 position, float duration,
                           TweenOptions options) {
    return StartVector(owner, object, AnimatedProperties::POSITION, Mode::To, position, duration, std::move(options),
                       "MoveTo");
}

TweenHandle Tweens::MoveFrom(Component& owner, SceneObject& object, glm::vec3 position, float duration,
                             TweenOptions options) {
    return StartVector(owner, object, AnimatedProperties::POSITION, Mode::From, position, duration, std::move(options),
                       "MoveFrom");
}

TweenHandle Tweens::MoveBy(Component& owner, SceneObject& object, glm::vec3 offset, float duration,
                           TweenOptions options) {
    return StartVector(owner, object, AnimatedProperties::POSITION, Mode::By, offset, duration, std::move(options),
                       "MoveBy");
}

TweenHandle Tweens::ScaleTo(Component& owner, SceneObject& object, glm::vec3 scale, float duration,
                            TweenOptions options) {
    return StartVector(owner, object, AnimatedProperties::LOCAL_SCALE, Mode::To, scale, duration, std::move(options),
                       "ScaleTo");
}

TweenHandle Tweens::ScaleFrom(Component& owner, SceneObject& object, glm::vec3 scale, float duration,
                              TweenOptions options) {
    return StartVector(owner, object, AnimatedProperties::LOCAL_SCALE, Mode::From, scale, duration, std::move(options),
                       "ScaleFrom");
}

TweenHandle Tweens::ScaleBy(Component& owner, SceneObject& object, glm::vec3 factor, float duration,
                            TweenOptions options) {
    return StartVector(owner, object, AnimatedProperties::LOCAL_SCALE, Mode::By, factor, duration, std::move(options),
                       "ScaleBy");
}

TweenHandle Tweens::MoveAlongPath(Component& owner, SceneObject& object, std::vector<glm::vec3> points, PathPace pace,
                                  TweenOptions options) {
    // Checked before anything else is touched, since the first point is written to the object
    // further down.
    if (points.empty()) {
        Console::Error("Tweens: MoveAlongPath on '" + object.GetFullPath() + "' has no point; the tween does not start");
        return {};
    }
    // Written as a negation so that a NaN speed is refused as well. A pace given as a time skips
    // this test: 0 or less becomes a duration of 0 below.
    if (pace.isSpeed && !(pace.value > 0.0f)) {
        Console::Error("Tweens: MoveAlongPath on '" + object.GetFullPath() + "' has the speed " +
                       std::to_string(pace.value) + ", which is not above 0; the tween does not start");
        return {};
    }
    TweenRunner::Motion motion;
    glm::vec3 current(0.0f);
    if (!Prepare(owner, object, AnimatedProperties::POSITION, "MoveAlongPath", motion, current)) return {};
    // The runner reads its values from the path when this is set, so from and to keep their
    // defaults.
    motion.followsPath = true;
    motion.path = Path(std::move(points));
    // A path 10 units long at a speed of 4 takes 2.5 seconds.
    const float duration = pace.isSpeed ? motion.path.Length() / pace.value : pace.value;
    motion.duration = duration > 0.0f ? duration : 0.0f;
    motion.options = std::move(options);
    motion.properties->SetAnimatedProperty(AnimatedProperties::POSITION, PropertyValue(motion.path.Points().front()));
    return Launch(std::move(motion));
}

void Tweens::Stop(TweenHandle handle) {
    if (auto world = AnimationWorld::Existing()) world->Tweens().Stop(handle);
}

// Matches the object given at the start, whichever component owns the tween; StopAllOwnedBy
// matches the owner, whichever object moves.
void Tweens::StopAll(SceneObject& object) {
    if (auto world = AnimationWorld::Existing()) world->Tweens().StopObject(object);
}

void Tweens::StopAllOwnedBy(const Component& owner) {
    if (auto world = AnimationWorld::Existing()) world->Tweens().StopOwner(owner);
}

void Tweens::StopEverything() {
    if (auto world = AnimationWorld::Existing()) world->Tweens().StopEverything();
}

bool Tweens::IsRunning(TweenHandle handle) {
    auto world = AnimationWorld::Existing();
    return world != nullptr && world->Tweens().IsRunning(handle);
}

std::size_t Tweens::RunningCount() {
    auto world = AnimationWorld::Existing();
    return world != nullptr ? world->Tweens().RunningCount() : 0;
}

// The result is never null: without a world the wait is simply done from the start, so callers can
// await it unconditionally.
std::shared_ptr<TweenWait> Tweens::Completion(TweenHandle handle) {
    auto world = AnimationWorld::Existing();
    return std::make_shared<TweenWait>(world, handle);
}

}  // namespace eng
