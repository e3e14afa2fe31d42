#include "tests/desktop/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>
#include <sys/wait.h>

#include <filesystem>

#include <SDL2/SDL.h>

namespace desktop_test {

namespace {

std::string FindXvfb() {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

}  // namespace

VirtualDisplay& VirtualDisplay::Shared() {
    static VirtualDisplay display;
    return display;
}

VirtualDisplay::VirtualDisplay() {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        problem = "Xvfb is not installed (scripts/install-deps installs it)";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        problem = "no pipe for Xvfb";
        return;
    }
    server = fork();
    if (server == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2560x1440x24", "-nolisten", "tcp",
              "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients: no polling, no sleeping.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (server < 0 || number.empty()) {
        problem = "Xvfb did not start";
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // The GL driver stays loaded for the whole run, so the leak checker of the
    // sanitizer build can still name the driver's own allocations at exit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) (void)SDL_GL_LoadLibrary(nullptr);
    available = true;
}

VirtualDisplay::~VirtualDisplay() {
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
}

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
