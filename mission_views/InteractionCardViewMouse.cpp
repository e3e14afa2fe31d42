/*
 * Maps the toolkit's pointer callbacks to the card events, filtered by the permissions, with
 * onDrag carrying the state from the first drag callback to the last.
 */
#include "mission_views/InteractionCardViewMouse.h"

namespace jyr::views {

void InteractionCardViewMouse::OnPointerClick(eng::PointerEventData& /*eventData*/) {
    if (canZoom) Raise(OnClickForZoom);
    if (!onDrag) Raise(OnClick);
}

void InteractionCardViewMouse::OnBeginDrag(eng::PointerEventData& eventData) {
    if (!canDrag) return;
    onDrag = true;
    PlacePivotAt({eventData.position, 0.0f});
    // Lets the pointer reach what lies beneath the dragged card.
    SetBlocksHits(false);
    Raise(OnDragObjectStart);
}

void InteractionCardViewMouse::OnDrag(eng::PointerEventData& eventData) {
    if (!canDrag) return;
    onDrag = true;
    PlacePivotAt({eventData.position, 0.0f});
    Raise(OnDragObjectMaintain);
}

void InteractionCardViewMouse::OnEndDrag(eng::PointerEventData& /*eventData*/) {
    // Tests onDrag, not canDrag, so a drag whose permission was withdrawn midway still restores
    // the hits and reports its end.
    if (!onDrag) return;
    onDrag = false;
    SetBlocksHits(true);
    Raise(OnDragObjectEnd);
}

void InteractionCardViewMouse::OnPointerEnter(eng::PointerEventData& /*eventData*/) {
    if (canHover) Raise(OnEnter);
}

void InteractionCardViewMouse::OnPointerExit(eng::PointerEventData& /*eventData*/) { Raise(OnExit); }

void InteractionCardViewMouse::OnDrop(eng::PointerEventData& /*eventData*/) {}

}  // namespace jyr::views
