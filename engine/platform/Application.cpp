/*
 * Keeps focus, the quit flag and the exit code in one process-wide state. The new value is stored
 * before the current runtime is notified, so a component asking from inside its callback reads it;
 * with no runtime only the state changes.
 */
#include "engine/platform/Application.h"

#include "engine/runtime/Runtime.h"

namespace eng {

namespace {
struct ApplicationState {
    bool focused = true;
    bool quitting = false;
    int exitCode = 0;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}
}  // namespace

bool Application::IsFocused() { return State().focused; }

void Application::SetFocus(bool hasFocus) {
    if (State().focused == hasFocus) return;
    State().focused = hasFocus;
    if (Runtime* runtime = Runtime::Current()) runtime->NotifyApplicationFocus(hasFocus);
}

void Application::Quit(int exitCode) {
    // Only the first request counts: Quit(2) followed by Quit(0) leaves the exit code at 2.
    if (State().quitting) return;
    State().quitting = true;
    State().exitCode = exitCode;
    if (Runtime* runtime = Runtime::Current()) runtime->NotifyApplicationQuit();
}

bool Application::IsQuitting() { return State().quitting; }

int Application::ExitCode() { return State().exitCode; }

void Application::Reset() { State() = ApplicationState{}; }

}  // namespace eng
