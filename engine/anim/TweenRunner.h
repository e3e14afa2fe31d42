#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/anim/Path.h"
#include "engine/anim/TweenTypes.h"
#include "engine/object/Ref.h"

namespace eng {

class AnimatedProperties;
class Component;
class SceneObject;
struct Time;

// The running tweens of one runtime, advanced once per frame in step 4 on the
// scaled clock. A tween started during a frame takes its first step in the
// next one, so its whole duration is measured in frames that follow its
// start. Each step writes the eased value, then calls onUpdate; the last step
// writes the exact end value, then onUpdate, then onComplete.
//
// Every tween belongs to an owner component and moves one vector property of
// a component of its object (see AnimatedProperties). It ends, without its
// callbacks, as soon as the owner or the moved component is destroyed, and
// when it is stopped.
class TweenRunner {
public:
    struct Motion {
        Ref<Component> owner;
        Ref<SceneObject> object;
        Ref<Component> target;
        AnimatedProperties* properties = nullptr;
        std::string_view property;  // one of AnimatedProperties' names, which outlive every tween
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        Path path;
        bool followsPath = false;
        float duration = 0.0f;
        TweenOptions options;
    };

    TweenHandle Start(Motion motion, std::uint64_t frame);
    void Advance(const Time& time);

    void Stop(TweenHandle handle);
    void StopObject(const SceneObject& object);
    void StopOwner(const Component& owner);
    void StopEverything();
    bool IsRunning(TweenHandle handle) const;
    std::size_t RunningCount() const;

private:
    struct Tween {
        std::uint64_t id = 0;
        std::uint64_t startFrame = 0;
        float elapsed = 0.0f;
        bool finished = false;
        Motion motion;
    };

    const Tween* Find(std::uint64_t id) const;
    // False once the tween has ended in this step.
    static bool Write(Tween& tween, glm::vec3 value);

    // A deque, because starting a tween from a callback appends while the
    // pass holds references to earlier tweens; ended tweens are dropped after
    // the pass. Ids grow with the position, so lookups are binary searches.
    std::deque<Tween> tweens;
    std::uint64_t nextId = 1;
};

}  // namespace eng
