#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "tests/kit/EngineFixture.h"

namespace eng {
class SceneObject;
}

namespace kit {

// Plays the player's part on the UI of a kit::Runtime: taps, drags, typing
// and keys, injected through the engine's input state and followed by the
// frames that deliver them. Objects are named by their path from the top of
// their scene ("Canvas/Popup/Ok"), searched in the loaded scenes and then the
// persistent one; a path that names nothing fails the test.
class UiDriver {
public:
    explicit UiDriver(Runtime& runtime) : runtime(runtime) {}

    // Fingers instead of the mouse (a finger only hovers while it is down).
    bool useTouch = false;
    // Frames spent on each step of a drag.
    int dragSteps = 4;

    eng::InputState& Input();
    eng::SceneObject* Find(std::string_view path);
    // The centre of the object's rectangle on the screen.
    glm::vec2 ScreenCentre(std::string_view path);

    // Press and release over the object: two frames (three when the mouse must move there first).
    bool Tap(std::string_view path);
    void TapAt(glm::vec2 screenPoint);
    // Press over `from`, move in `dragSteps` frames over `to`, release there.
    bool Drag(std::string_view from, std::string_view to);
    void DragBetween(glm::vec2 from, glm::vec2 to);
    void MoveTo(glm::vec2 screenPoint);
    void Press(glm::vec2 screenPoint);
    void Release();
    // One frame with this text typed.
    void TypeText(const std::string& utf8);
    // Down in one frame, up in the next.
    void PressKey(eng::KeyCode key);

private:
    Runtime& runtime;
    glm::vec2 pointer{0.0f};
    static constexpr int FINGER = 0;
};

// An engine fixture with the engine's modules installed (the UI plugged into
// the frame loop, as the runner has it), an event system, and a driver.
class UiFixture : public EngineFixture {
protected:
    UiFixture();
    UiDriver ui{kit};
};

}  // namespace kit
