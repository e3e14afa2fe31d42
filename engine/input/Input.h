#pragma once

#include "engine/input/InputState.h"

namespace eng {

// The input state the running game reads: one per process, fed by the
// front-end (or a test) and advanced by the frame loop.
class Input {
public:
    static InputState& State();
    // A fresh state: nothing held, nothing pending, the default pointer.
    static void Reset();
};

}  // namespace eng
