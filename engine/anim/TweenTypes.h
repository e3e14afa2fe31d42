#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/anim/Ease.h"

namespace eng {

// Names one started tween. An empty handle (id 0) names nothing: it is what
// a tween that could not start answers.
struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TweenHandle&) const = default;
};

struct TweenOptions {
    TweenOptions(Ease ease = Ease::Linear, std::function<void()> onUpdate = {}, std::function<void()> onComplete = {})
        : ease(ease), onUpdate(std::move(onUpdate)), onComplete(std::move(onComplete)) {}

    Ease ease;
    // Called after each step has written the new value, the last step included.
    std::function<void()> onUpdate;
    // Called once, after the last step. Never called for a tween that is
    // stopped or whose object or owner is destroyed first.
    std::function<void()> onComplete;
};

// How long a move along a path takes: a speed in units per second along the
// path, or a time in seconds.
struct PathPace {
    static PathPace Speed(float unitsPerSecond) { return PathPace{unitsPerSecond, true}; }
    static PathPace Time(float seconds) { return PathPace{seconds, false}; }

    float value = 0.0f;
    bool isSpeed = false;
};

}  // namespace eng
