#pragma once

namespace eng {

// The application's focus and its end, as a phone reports them. Headless
// nothing takes the focus away: the runner or a test says when it changes,
// and every component of the current runtime hears it through
// OnApplicationFocus and OnApplicationQuit.
class Application {
public:
    static bool IsFocused();
    // Notifies the components only when the focus actually changes.
    static void SetFocus(bool hasFocus);

    // Asks the program to end after the current frame; components hear
    // OnApplicationQuit once, on the first request.
    static void Quit(int exitCode = 0);
    static bool IsQuitting();
    static int ExitCode();

    static void Reset();
};

}  // namespace eng
