#include "tests/desktop/VirtualDisplay.h"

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

// What the system's libraries keep until exit (D-Bus, Mesa and its LLVM, X
// and SDL's driver state) is theirs: the sanitizer build's leak checker is
// told so, and still reports every leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n"
           "leak:libxcb\n"
           "leak:libSDL2\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n";
}

// The leak checker's stop-the-world scan crashes at exit in the window
// tests ("Tracer caught signal 11") on the dynamic thread-local blocks the GL
// driver's modules leave, depending only on the process's memory layout. The
// window tests run under the sanitizers for memory errors; the same code's
// leaks are checked by the headless suites, which draw nothing.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
