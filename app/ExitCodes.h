#pragma once

namespace app {

// What the runner's exit code says.
inline constexpr int EXIT_OK = 0;        // ran to the end (or the script succeeded)
inline constexpr int EXIT_FAILED = 1;    // the boot scene or a script step failed
inline constexpr int EXIT_USAGE = 2;     // bad command line or unreadable script
inline constexpr int EXIT_TIMED_OUT = 3; // a wait or the time limit ran out

}  // namespace app
