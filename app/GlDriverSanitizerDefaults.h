#pragma once

// The sanitizer build's defaults for a program that loads the GL driver.
// These are definitions, not declarations: include this header from exactly
// one source file of each such executable (the window tests' display, the
// capture tool's main). In a build without sanitizers nothing reads them.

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

// The leak checker's stop-the-world scan crashes at exit in programs that
// drew ("Tracer caught signal 11") on the dynamic thread-local blocks the GL
// driver's modules leave, depending only on the process's memory layout. The
// window tests and the capture tool run under the sanitizers for memory
// errors; the same code's leaks are checked by the headless suites, which draw
// nothing.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
