#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Cursor.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace eng {

// Everything the player did, as the frame sees it. A front-end or a test
// injects events at any time; `BeginFrame` (run by the frame loop before the
// event system) turns them into this frame's state: what is held, and what
// went down or up during this frame.
//
// Events are applied in the order they came. A frame takes at most one change
// per button, key and finger: an event that would change one a second time
// (a press and its release injected together) waits, with every event after
// it, for the next frame. So a tap injected in one go is seen as a press in
// one frame and a release in the next, and no event is ever lost.
class InputState {
public:
    static constexpr int MOUSE_BUTTONS = 3;

    // Injection.
    void MoveMouse(glm::vec2 position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TypeText(const std::string& utf8);
    void TouchDown(int fingerId, glm::vec2 position);
    void TouchMove(int fingerId, glm::vec2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);

    void BeginFrame();
    bool HasPendingEvents() const { return !pending.empty(); }

    // This frame's state.
    glm::vec2 GetMousePosition() const { return mouse; }
    // Whether a mouse event was ever injected: a touch-only device has no mouse.
    bool IsMousePresent() const { return mouseSeen; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool IsAnyKeyDown() const { return keysDown.any(); }
    const std::string& GetInputString() const { return typed; }
    int GetTouchCount() const { return static_cast<int>(touches.size()); }
    // The touch at `index` in the order fingers went down; none when out of range.
    std::optional<Touch> GetTouch(int index) const;

    CursorState cursor;

private:
    enum class Kind { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Text, TouchDown, TouchMove, TouchUp, TouchCancel };
    struct Pending {
        Kind kind;
        int code = 0;  // button, key or finger
        glm::vec2 position{0.0f};
        std::string text;
    };

    bool Apply(const Pending& event);
    Touch* FindTouch(int fingerId);

    std::deque<Pending> pending;

    glm::vec2 mouse{0.0f};
    bool mouseSeen = false;
    std::bitset<MOUSE_BUTTONS> buttonsHeld, buttonsDown, buttonsUp;
    static constexpr size_t KEY_COUNT = static_cast<size_t>(KeyCode::Count);
    std::bitset<KEY_COUNT> keysHeld, keysDown, keysUp;
    std::string typed;
    std::vector<Touch> touches;
    std::vector<int> fingersChanged;
};

}  // namespace eng
