#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/TweenTypes.h"
#include "engine/object/Ref.h"
#include "engine/runtime/AsyncOperation.h"

namespace eng {

class AnimationWorld;
class Component;
class SceneObject;

// Awaitable end of one tween: `co_await eng::WaitFor(eng::Tweens::Completion(handle))`.
// Done once the tween has completed, was stopped, or lost its object or owner.
class TweenWait : public AsyncOperation {
public:
    TweenWait(std::weak_ptr<AnimationWorld> world, TweenHandle handle) : world(std::move(world)), handle(handle) {}
    bool IsDone() const override;
    float Progress() const override { return IsDone() ? 1.0f : 0.0f; }

private:
    std::weak_ptr<AnimationWorld> world;
    TweenHandle handle;
};

// Tweens of the current runtime (see TweenRunner for how they run).
//
// Moves act on the object's world position and scales on its local scale:
// the vector properties "position" and "localScale" of the first component
// of the object that exposes them (AnimatedProperties). To: from the current
// value to the given one. From: the object jumps to the given value at once
// and goes back to where it was. By: a move adds the offset, a scale
// multiplies by the factor, axis by axis.
//
// Every tween has an owner, the component that started it: stopping goes by
// tween, by object or by owner, so one owner never cuts another's tweens short.
// StopEverything is the one exception: it ends every running tween of the
// runtime, whoever started it, for flows that must leave nothing moving.
// A tween that cannot start (no such property, a path of no point, a speed
// that is not positive) logs an error and answers an empty handle.
class Tweens {
public:
    static TweenHandle MoveTo(Component& owner, SceneObject& object, glm::vec3 position, float duration,
                              TweenOptions options = {});
    static TweenHandle MoveFrom(Component& owner, SceneObject& object, glm::vec3 position, float duration,
                                TweenOptions options = {});
    static TweenHandle MoveBy(Component& owner, SceneObject& object, glm::vec3 offset, float duration,
                              TweenOptions options = {});
    static TweenHandle ScaleTo(Component& owner, SceneObject& object, glm::vec3 scale, float duration,
                               TweenOptions options = {});
    static TweenHandle ScaleFrom(Component& owner, SceneObject& object, glm::vec3 scale, float duration,
                                 TweenOptions options = {});
    static TweenHandle ScaleBy(Component& owner, SceneObject& object, glm::vec3 factor, float duration,
                               TweenOptions options = {});
    // Along the points in order, at an even speed over the path's length; the
    // ease shapes the progress along the whole path. The object starts at the
    // first point.
    static TweenHandle MoveAlongPath(Component& owner, SceneObject& object, std::vector<glm::vec3> points, PathPace pace,
                                     TweenOptions options = {});

    // Stopped tweens keep the value they reached and call nothing more.
    static void Stop(TweenHandle handle);
    static void StopAll(SceneObject& object);
    static void StopAllOwnedBy(const Component& owner);
    static void StopEverything();

    static bool IsRunning(TweenHandle handle);
    static std::size_t RunningCount();
    static std::shared_ptr<TweenWait> Completion(TweenHandle handle);
};

}  // namespace eng
