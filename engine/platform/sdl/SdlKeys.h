#pragma once

#include <SDL2/SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace eng {

// The engine's key for an SDL key; None for keys the game does not read.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace eng
