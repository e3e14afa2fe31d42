#include "mission_views/InteractionCardViewTouch.h"

#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/platform/SystemInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "mission_views/PrimaryPointer.h"

namespace jyr::views {

namespace {
// The drag end waits this long, so a slot's drop in the release frame reaches
// its listeners first.
constexpr double DRAG_END_DELAY = 0.1;
}  // namespace

bool InteractionCardViewTouch::AnotherCardIsDragged() const {
    const InteractionCardView* dragged = _currentDragCard.Get();
    return dragged != nullptr && dragged != this;
}

void InteractionCardViewTouch::Update() {
    UpdatePointerState();
    UpdateDrag();
}

void InteractionCardViewTouch::UpdatePointerState() {
    if (AnotherCardIsDragged()) {
        // The press is the dragged card's: its release is no tap of this one.
        _touchState = TOUCH_STATE::UP;
        _clickDelayCountdown = -1.0f;
        return;
    }
    if (_touchState == TOUCH_STATE::DOWN) {
        _clickDelayCountdown -= eng::Runtime::Get().time.deltaTime;
        if (!PrimaryPointer::IsDown()) Release();
    } else if (PrimaryPointer::IsDown()) {
        Press();
    }
}

void InteractionCardViewTouch::Press() {
    if (_positionState == POSITION_STATE::INSIDE) {
        if (canHover) Raise(OnEnter);
        _touchDownStartPosition = PrimaryPointer::Position();
    }
    // Also outside the card: a press that slides onto it is not a click of it.
    _touchState = TOUCH_STATE::DOWN;
    _clickDelayCountdown = CLICK_DELAY;
}

void InteractionCardViewTouch::Release() {
    if (_positionState == POSITION_STATE::INSIDE && !_isDragging) {
        if (canHover) Raise(OnExit);
        _touchDownStartPosition = glm::vec3(0.0f);
        if (_clickDelayCountdown >= 0.0f) {
            if (canZoom) Raise(OnClickForZoom);
            Raise(OnClick);
            _positionState = POSITION_STATE::OUTSIDE;
        }
    }
    _touchState = TOUCH_STATE::UP;
    _clickDelayCountdown = -1.0f;
}

void InteractionCardViewTouch::UpdateDrag() {
    if (AnotherCardIsDragged()) return;
    if (!canDrag) {
        // A drag cancelled by the rules ends silently, but the card must take
        // hits again or it could never be tapped afterwards.
        if (_isDragging) SetBlocksHits(true);
        _isDragging = false;
        if (_currentDragCard.Get() == this) _currentDragCard = nullptr;
        return;
    }
    if (!_isDragging) {
        if (_positionState != POSITION_STATE::INSIDE || _touchState != TOUCH_STATE::DOWN) return;
        const glm::vec3 pointer = PrimaryPointer::Position();
        if (DragDistanceReached(pointer)) StartDrag(pointer);
        return;
    }
    if (_touchState == TOUCH_STATE::DOWN) {
        PlacePivotAt(PrimaryPointer::Position());
        Raise(OnDragObjectMaintain);
    } else {
        EndDrag();
    }
}

bool InteractionCardViewTouch::DragDistanceReached(glm::vec3 pointer) const {
    const glm::vec3 moved = pointer - _touchDownStartPosition;
    // A card in the hand lies in a row: only moving up or down takes it out;
    // a card on a board may leave in any direction. NaN compares false.
    if (canHover) return std::abs(moved.y) >= DRAG_MIN_DIST;
    const float squared = moved.x * moved.x + moved.y * moved.y + moved.z * moved.z;
    return squared >= DRAG_MIN_DIST * DRAG_MIN_DIST;
}

void InteractionCardViewTouch::StartDrag(glm::vec3 pointer) {
    PlacePivotAt(pointer);
    // The slots beneath must receive enter, exit and drop.
    SetBlocksHits(false);
    if (canHover) Raise(OnExit);
    Raise(OnDragObjectStart);
    _isDragging = true;
    _currentDragCard = this;
}

void InteractionCardViewTouch::EndDrag() {
    SetBlocksHits(true);
    if (!OnDragObjectEnd.IsEmpty()) StartCoroutine(RaiseDragEndLater(OnDragObjectEnd));
    _isDragging = false;
    _currentDragCard = nullptr;
}

eng::Routine InteractionCardViewTouch::RaiseDragEndLater(OnDoEvent handlers) {
    co_await eng::WaitForSeconds(DRAG_END_DELAY);
    handlers.Invoke(&Object());
}

void InteractionCardViewTouch::OnPointerEnter(eng::PointerEventData& /*eventData*/) {
    if (AnotherCardIsDragged()) return;
    if (PrimaryPointer::IsDown()) {
        if (canHover) Raise(OnEnter);
        _touchDownStartPosition = PrimaryPointer::Position();
    }
    _positionState = POSITION_STATE::INSIDE;
}

void InteractionCardViewTouch::OnPointerExit(eng::PointerEventData& /*eventData*/) {
    if (AnotherCardIsDragged() || _positionState == POSITION_STATE::OUTSIDE) return;
    if (!_isDragging) {
        if (canHover) Raise(OnExit);
        _touchDownStartPosition = glm::vec3(0.0f);
        // A touch screen reports the exit when the finger lifts: a quick tap
        // is a click here or in the release step, whichever runs first.
        if (!PrimaryPointer::IsDown() && eng::SystemInfo::IsMobilePlatform() && _clickDelayCountdown >= 0.0f) {
            if (canZoom) Raise(OnClickForZoom);
            Raise(OnClick);
        }
    }
    _positionState = POSITION_STATE::OUTSIDE;
}

void InteractionCardViewTouch::OnDestroy() {
    if (_currentDragCard.Get() == this) _currentDragCard = nullptr;
}

}  // namespace jyr::views
