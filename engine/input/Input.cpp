/*
 * Keeps one process-wide input state; Reset overwrites it in place.
 */
#include "engine/input/Input.h"

namespace eng {

InputState& Input::State() {
    static InputState state;
    return state;
}

void Input::Reset() { State() = InputState(); }

}  // namespace eng
