#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace eng {

class Graphic;

// What every UI event carries. A handler that calls `Use` marks the event as
// dealt with; callers that care may look at `used`.
struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

// The top-most graphic under a pointer.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;

    bool IsValid() const { return static_cast<bool>(object); }
};

enum class PointerButton { Left, Right, Middle };

// One pointer (the mouse, or one finger) as the event system follows it
// across frames. Objects are weak handles: a handler may destroy any of them.
struct PointerEventData : BaseEventData {
    // -1 for the mouse, else the finger's id.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over, and every object it entered on the way
    // (it and its ancestors), which get the exit when it leaves.
    Ref<SceneObject> pointerEnter;
    std::vector<Ref<SceneObject>> hovered;
    // The object that took the press (and gets up and click), the object
    // actually hit by the press, and the object that may be dragged.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace eng
