#include "engine/anim/TweenRunner.h"

#include <algorithm>

#include "engine/anim/AnimatedProperties.h"
#include "engine/object/Component.h"
#include "engine/runtime/Time.h"

namespace eng {

TweenHandle TweenRunner::Start(Motion motion, std::uint64_t frame) {
    Tween tween;
    tween.id = nextId++;
    tween.startFrame = frame;
    tween.motion = std::move(motion);
    tweens.push_back(std::move(tween));
    return TweenHandle{tweens.back().id};
}

bool TweenRunner::Write(Tween& tween, glm::vec3 value) {
    // The moved component and the owner are checked before each write: the
    // previous step's callbacks may have destroyed either.
    if (!tween.motion.target || !tween.motion.owner) return false;
    tween.motion.properties->SetAnimatedProperty(tween.motion.property, PropertyValue(value));
    return true;
}

void TweenRunner::Advance(const Time& time) {
    const float dt = time.deltaTime;
    // Tweens started by a callback during this pass wait for the next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = tweens[i];
        if (tween.finished || tween.startFrame >= time.frameCount) continue;
        if (dt <= 0.0f && tween.motion.duration > 0.0f) continue;
        tween.elapsed += dt;
        const bool last = tween.elapsed >= tween.motion.duration;
        const float progress = last ? 1.0f : EvaluateEase(tween.motion.options.ease, tween.elapsed / tween.motion.duration);
        const glm::vec3 value = tween.motion.followsPath
                                    ? tween.motion.path.PointAtFraction(progress)
                                    : tween.motion.from + (tween.motion.to - tween.motion.from) * progress;
        if (!Write(tween, value)) {
            tween.finished = true;
            continue;
        }
        if (last) tween.finished = true;
        // NOTE: `tween` stays valid through the callbacks (deque appends keep
        // references), but the callbacks are moved out before the last calls so
        // a callback that stops its own tween cannot pull them from under itself.
        if (!last) {
            if (tween.motion.options.onUpdate) tween.motion.options.onUpdate();
            continue;
        }
        TweenOptions options = std::move(tween.motion.options);
        tween.motion.options = {};
        if (options.onUpdate) options.onUpdate();
        if (options.onComplete) options.onComplete();
    }
    std::erase_if(tweens, [](const Tween& tween) { return tween.finished; });
}

const TweenRunner::Tween* TweenRunner::Find(std::uint64_t id) const {
    const auto found = std::lower_bound(tweens.begin(), tweens.end(), id,
                                        [](const Tween& tween, std::uint64_t wanted) { return tween.id < wanted; });
    return found != tweens.end() && found->id == id ? &*found : nullptr;
}

void TweenRunner::Stop(TweenHandle handle) {
    for (Tween& tween : tweens) {
        if (tween.id == handle.id) tween.finished = true;
    }
}

void TweenRunner::StopObject(const SceneObject& object) {
    for (Tween& tween : tweens) {
        if (tween.motion.object == &object) tween.finished = true;
    }
}

void TweenRunner::StopOwner(const Component& owner) {
    for (Tween& tween : tweens) {
        if (tween.motion.owner == &owner) tween.finished = true;
    }
}

void TweenRunner::StopEverything() {
    // Marked, not erased: a callback of the running pass may be the caller.
    for (Tween& tween : tweens) tween.finished = true;
}

bool TweenRunner::IsRunning(TweenHandle handle) const {
    const Tween* tween = Find(handle.id);
    return tween != nullptr && !tween->finished && tween->motion.target && tween->motion.owner;
}

std::size_t TweenRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), [](const Tween& tween) {
        return !tween.finished && tween.motion.target && tween.motion.owner;
    }));
}

}  // namespace eng
