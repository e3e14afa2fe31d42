#include "tests/desktop/VirtualDisplay.h"

#include "app/GlDriverSanitizerDefaults.h"

#include <SDL2/SDL.h>

namespace desktop_test {

VirtualDisplay& VirtualDisplay::Shared() {
    static VirtualDisplay display;
    return display;
}

VirtualDisplay::VirtualDisplay() {
    if (!server.Available()) {
        problem = server.Problem();
        return;
    }
    // The GL driver stays loaded for the whole run, so the leak checker of the
    // sanitizer build can still name the driver's own allocations at exit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) (void)SDL_GL_LoadLibrary(nullptr);
    available = true;
}

VirtualDisplay::~VirtualDisplay() = default;

}  // namespace desktop_test
