#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/ConsoleTap.h"
#include "app/PlayScript.h"

namespace eng {
class Camera;
class Runtime;
class SceneObject;
}  // namespace eng

namespace app {

// Plays a script's steps against the running engine, one frame at a time:
// Update is called after every frame and goes through every step that can
// finish now. Waits count unscaled frame time from the frame their step
// began in. A log wait looks at the console lines that came after the line
// the previous log wait matched.
class ScriptRunner {
public:
    enum class State { Running, Succeeded, Failed, TimedOut };

    ScriptRunner(PlayScript script, const ConsoleTap& console);

    State Update(eng::Runtime& runtime);
    State Current() const { return state; }
    // Why the script failed or timed out.
    const std::string& Message() const { return message; }
    // "step 2 (line 4: wait-active MainRoot within 5)", or "" once it is over.
    std::string CurrentStepName() const;

private:
    // True when the step is done; may set the state to end the script.
    bool RunStep(const PlayStep& step, eng::Runtime& runtime, double elapsed);
    void End(State end, const std::string& why);
    // Input steps go through the engine's input state like a player's
    // input, over as many frames as the event system needs to see them:
    // a tap moves the mouse over the object's centre, then presses and
    // releases there; it fails when something else lies over that point.
    // A drag presses at its start, moves to its end in a few frames and
    // releases there; a start on an object fails when something else lies
    // over it. Typing needs a focused input field to type into. The touch
    // steps do the same with one finger instead of the mouse.
    enum class Pointer { Mouse, Finger };
    static constexpr int FINGER = 0;
    bool Tap(const std::string& path, Pointer pointer, eng::Runtime& runtime);
    bool Drag(const std::string& from, const std::string& to, Pointer pointer, eng::Runtime& runtime);
    static void Press(Pointer pointer, glm::vec2 at);
    static void MoveTo(Pointer pointer, glm::vec2 to);
    static void Release(Pointer pointer);
    // A drag's end as a screen point; nothing (and the script ended) when it
    // names no active UI object or, where the press lands, a covered one.
    // Where an object is on the screen: a UI object's rectangle centre, seen
    // through its canvas's camera when that canvas stands in the world; a 3D
    // object's position through the main camera. Nothing (and the script
    // ended) when no camera shows it, or it lies behind the camera or off
    // the screen.
    std::optional<glm::vec2> ScreenPointOf(const eng::SceneObject& object, const std::string& path);
    std::optional<glm::vec2> SeenThrough(const eng::Camera& camera, glm::vec3 world, const std::string& path);
    std::optional<glm::vec2> DragEnd(const std::string& end, bool pressedThere, eng::Runtime& runtime);
    bool Type(const std::string& text);
    bool Key(const std::string& name);
    static bool InputDelivered();

    PlayScript script;
    const ConsoleTap& console;
    std::size_t next = 0;
    bool stepStarted = false;
    double stepStart = 0.0;
    std::size_t logCursor = 0;
    int inputPhase = 0;  // how far the current input step has got
    glm::vec2 tapAt{0.0f};
    glm::vec2 dragFrom{0.0f};
    glm::vec2 dragTo{0.0f};
    State state = State::Running;
    std::string message;
};

// The object at a path whose first segment names a root object of a loaded
// scene (or of the persistent scene) and whose other segments name children
// down from it; null when there is none.
eng::SceneObject* FindObjectByPath(eng::Runtime& runtime, const std::string& path);

}  // namespace app
