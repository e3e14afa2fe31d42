#pragma once

#include <cstdint>

namespace eng {

// The clocks of the frame loop, advanced by Runtime::Tick.
//
// The scaled clock (`time`, `deltaTime`) runs at `timeScale` times the frame
// time: 0 freezes it, and with it fixed steps and scaled waits. The unscaled
// clock (`unscaledTime`, `unscaledDeltaTime`) always follows the frame time.
// The clocks advance once at the start of a frame, before its fixed steps, so
// FixedUpdate code steps by `fixedDeltaTime`, not `deltaTime`.
struct Time {
    static constexpr float DEFAULT_FIXED_STEP = 0.02f;

    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = DEFAULT_FIXED_STEP;
    // Frames begun so far; the first Tick is frame 1.
    std::uint64_t frameCount = 0;
};

}  // namespace eng
