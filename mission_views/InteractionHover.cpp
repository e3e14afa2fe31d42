#include "mission_views/InteractionHover.h"

namespace jyr::views {

void InteractionHover::OnPointerEnter(eng::PointerEventData& /*eventData*/) {
    // The name is taken first: a handler may destroy the pin.
    const std::string name = Object().Name();
    if (OnEnterGO) OnEnterGO(&Object());
    if (OnEnterName) OnEnterName(name);
}

void InteractionHover::OnPointerExit(eng::PointerEventData& /*eventData*/) {
    const std::string name = Object().Name();
    if (OnExitGO) OnExitGO(&Object());
    if (OnExitName) OnExitName(name);
}

}  // namespace jyr::views
