/*
 * Queues injected events and replays them into per-frame state. The injection methods only append
 * to the pending queue; BeginFrame clears last frame's changes and then feeds the queue to Apply
 * from the front until it is empty or an event has to wait. The getters read the result, so an
 * injected event is invisible until the next BeginFrame. Button and key codes are checked before
 * they are queued, and Apply relies on that when it indexes the bitsets.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/runtime/Console.h"

namespace eng {

namespace {

bool ValidButton(int button) { return button >= 0 && button < InputState::MOUSE_BUTTONS; }

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }

// None and Count are both excluded; Count is also the size of the key bitsets, so it would index
// one past their end.
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }

}  // namespace

void InputState::MoveMouse(glm::vec2 position) { pending.push_back({Kind::MouseMove, 0, position, {}}); }

void InputState::PressMouseButton(int button) {
    if (!ValidButton(button)) {
        Console::Error("Input: no mouse button " + std::to_string(button) + " (0 to 2 exist)");
        return;
    }
    pending.push_back({Kind::MouseDown, button, {}, {}});
}

void InputState::ReleaseMouseButton(int button) {
    if (!ValidButton(button)) {
        Console::Error("Input: no mouse button " + std::to_string(button) + " (0 to 2 exist)");
        return;
    }
    pending.push_back({Kind::MouseUp, button, {}, {}});
}

void InputState::PressKey(KeyCode key) {
    // Unlike a bad mouse button, an invalid key is dropped without a message.
    if (ValidKey(key)) pending.push_back({Kind::KeyDown, static_cast<int>(key), {}, {}});
}

void InputState::ReleaseKey(KeyCode key) {
    if (ValidKey(key)) pending.push_back({Kind::KeyUp, static_cast<int>(key), {}, {}});
}

void InputState::TypeText(const std::string& utf8) {
    if (!utf8.empty()) pending.push_back({Kind::Text, 0, {}, utf8});
}

void InputState::TouchDown(int fingerId, glm::vec2 position) { pending.push_back({Kind::TouchDown, fingerId, position, {}}); }

void InputState::TouchMove(int fingerId, glm::vec2 position) { pending.push_back({Kind::TouchMove, fingerId, position, {}}); }

void InputState::TouchUp(int fingerId) { pending.push_back({Kind::TouchUp, fingerId, {}, {}}); }

void InputState::TouchCancel(int fingerId) { pending.push_back({Kind::TouchCancel, fingerId, {}, {}}); }

// The pointer leads into the touches vector, so it must not be kept across an insertion or
// removal.
Touch* InputState::FindTouch(int fingerId) {
    const auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

// These resets must come before the queue is replayed: they are what lets an event that waited
// last frame go through now, so the front of the queue cannot block forever.
void InputState::BeginFrame() {
    buttonsDown.reset();
    buttonsUp.reset();
    keysDown.reset();
    keysUp.reset();
    typed.clear();
    fingersChanged.clear();
    // Fingers lifted last frame are gone; the others stand still until a move says otherwise.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    while (!pending.empty() && Apply(pending.front())) pending.pop_front();
}

// Applies one event to this frame; false when it must wait for the next one.
bool InputState::Apply(const Pending& e) {
    // True once the finger went down, was lifted or was cancelled this frame; moves are not
    // recorded here.
    const auto fingerChanged = [&](int id) {
        return std::find(fingersChanged.begin(), fingersChanged.end(), id) != fingersChanged.end();
    };
    switch (e.kind) {
        case Kind::MouseMove:
            mouse = e.position;
            mouseSeen = true;
            return true;
        case Kind::MouseDown:
        case Kind::MouseUp: {
            const bool down = e.kind == Kind::MouseDown;
            // Down and up are checked together, so a release waits behind a press made in the same
            // frame, and a press behind a release.
            if (buttonsDown[e.code] || buttonsUp[e.code]) return false;
            mouseSeen = true;
            if (buttonsHeld[e.code] == down) return true;  // already in that state: nothing happens
            buttonsHeld[e.code] = down;
            (down ? buttonsDown : buttonsUp)[e.code] = true;
            return true;
        }
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const bool down = e.kind == Kind::KeyDown;
            if (keysDown[e.code] || keysUp[e.code]) return false;
            // Repeated key-down events for a held key end here, so GetKeyDown reports only the
            // first.
            if (keysHeld[e.code] == down) return true;
            keysHeld[e.code] = down;
            (down ? keysDown : keysUp)[e.code] = true;
            return true;
        }
        case Kind::Text:
            // Text has no limit per frame: "a" and then "b" in one frame read as "ab".
            typed += e.text;
            return true;
        case Kind::TouchDown: {
            // A finger lifted this frame is still in the list as Ended. Its new press waits until
            // BeginFrame has removed the old touch, and only then can the check below tell a real
            // duplicate.
            if (fingerChanged(e.code)) return false;
            if (FindTouch(e.code)) {
                Console::Error("Input: finger " + std::to_string(e.code) + " is already down");
                // Events that make no sense are consumed with true; returning false would hold up
                // the queue behind them.
                return true;
            }
            touches.push_back({e.code, e.position, glm::vec2(0.0f), TouchPhase::Began});
            fingersChanged.push_back(e.code);
            return true;
        }
        case Kind::TouchMove: {
            Touch* t = FindTouch(e.code);
            if (!t) {
                Console::Error("Input: finger " + std::to_string(e.code) + " moved without being down");
                return true;
            }
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 + 6 = 10.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A finger that lands and moves in the same frame stays Began, so the start of the
            // touch is not hidden.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        }
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            if (fingerChanged(e.code)) return false;
            Touch* t = FindTouch(e.code);
            if (!t) {
                Console::Error("Input: finger " + std::to_string(e.code) + " lifted without being down");
                return true;
            }
            // The touch stays in the list for the rest of this frame so readers can see how it
            // ended; the next BeginFrame removes it.
            t->phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            fingersChanged.push_back(e.code);
            return true;
        }
    }
    return true;
}

// The validity check comes first in each of these getters, so an out-of-range button or key
// answers false and never reaches the bitset.
bool InputState::GetMouseButton(int button) const { return ValidButton(button) && buttonsHeld[button]; }
bool InputState::GetMouseButtonDown(int button) const { return ValidButton(button) && buttonsDown[button]; }
bool InputState::GetMouseButtonUp(int button) const { return ValidButton(button) && buttonsUp[button]; }
bool InputState::GetKey(KeyCode key) const { return ValidKey(key) && keysHeld[KeyIndex(key)]; }
bool InputState::GetKeyDown(KeyCode key) const { return ValidKey(key) && keysDown[KeyIndex(key)]; }
bool InputState::GetKeyUp(KeyCode key) const { return ValidKey(key) && keysUp[KeyIndex(key)]; }

std::optional<Touch> InputState::GetTouch(int index) const {
    if (index < 0 || index >= GetTouchCount()) return std::nullopt;
    return touches[static_cast<size_t>(index)];
}

}  // namespace eng
