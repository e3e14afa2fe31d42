#pragma once

#include <glm/vec2.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace eng {

class RectTransform;

// Shows part of a larger content through a viewport. The normalized position
// is 0 when the content's left (bottom) edge lies on the viewport's left
// (bottom) edge and 1 when its right (top) edge lies on the viewport's; an
// axis whose content is not larger than the viewport stays at 0. Dragging
// moves the content with the pointer (from where the drag began, past the
// drag threshold), kept inside those limits. The content is a child of the
// viewport. Every change of the normalized position is notified once.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    // The visible area; the scroll rect's own rectangle when left empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;

    Event<glm::vec2> onValueChanged;

    glm::vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void Register();

protected:
    void Awake() override;

private:
    RectTransform& View() const;
    // Content and view rectangles in the viewport's local space.
    Rect ContentBounds() const;
    void SetAxis(int axis, float normalized);
    // Notifies the normalized position when it moved since `before`.
    void Notify(glm::vec2 before);

    glm::vec2 dragStartPointer{0.0f};
    glm::vec2 dragStartContent{0.0f};
    bool draggingContent = false;
};

}  // namespace eng
