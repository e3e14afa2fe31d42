#include "mission_views/InteractionSlotView.h"

#include "engine/platform/SystemInfo.h"
#include "mission_views/PrimaryPointer.h"

namespace jyr::views {

void InteractionSlotView::OnDrop(eng::PointerEventData& /*eventData*/) { OnDropObject.Invoke(&Object()); }

void InteractionSlotView::OnPointerEnter(eng::PointerEventData& /*eventData*/) {
    _isMouseIn = true;
    OnEnterPointer.Invoke(&Object());
}

void InteractionSlotView::OnPointerExit(eng::PointerEventData& /*eventData*/) {
    _isMouseIn = false;
    OnExitPointer.Invoke(&Object());
    // A finger lifted over the slot ends its hover: that is the drop.
    if (eng::SystemInfo::IsMobilePlatform() && !PrimaryPointer::IsDown()) OnDropObject.Invoke(&Object());
}

void InteractionSlotView::Update() {
    if (_isMouseIn && PrimaryPointer::MouseReleasedThisFrame()) OnDropObject.Invoke(&Object());
}

}  // namespace jyr::views
