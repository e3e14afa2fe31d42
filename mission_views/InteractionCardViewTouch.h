#pragma once

#include <glm/vec3.hpp>

#include "engine/runtime/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "mission_views/InteractionCardView.h"

namespace jyr::views {

// The card component used in play: it polls the primary pointer each frame
// and applies the same click, hover and drag rules to a mouse and a finger.
// At most one card is dragged at a time; while another card is, this one
// ignores its frames, enters and exits.
class InteractionCardViewTouch : public InteractionCardView,
                                 public eng::IPointerEnterHandler,
                                 public eng::IPointerExitHandler {
public:
    static constexpr float DRAG_MIN_DIST = 10.0f;
    static constexpr float CLICK_DELAY = 0.5f;

    enum class POSITION_STATE { OUTSIDE = 0, INSIDE = 1 };
    enum class TOUCH_STATE { DOWN = 0, UP = 1 };

    void OnPointerEnter(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;

    // The card being dragged, shared by every card component; null when none.
    static InteractionCardView* CurrentDragCard() { return _currentDragCard.Get(); }

    POSITION_STATE _positionState = POSITION_STATE::OUTSIDE;
    TOUCH_STATE _touchState = TOUCH_STATE::UP;
    bool _isDragging = false;
    glm::vec3 _touchDownStartPosition{0.0f};
    float _clickDelayCountdown = -1.0f;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool AnotherCardIsDragged() const;
    void UpdatePointerState();
    void Press();
    void Release();
    void UpdateDrag();
    bool DragDistanceReached(glm::vec3 pointer) const;
    void StartDrag(glm::vec3 pointer);
    void EndDrag();
    eng::Routine RaiseDragEndLater(OnDoEvent handlers);

    // A weak handle, so a destroyed dragged card frees the others.
    static inline eng::Ref<InteractionCardView> _currentDragCard;
};

}  // namespace jyr::views
