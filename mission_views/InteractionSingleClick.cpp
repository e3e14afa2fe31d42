/*
 * Raises both click events, the one carrying the object first, and does nothing when running on
 * Android.
 */
#include "mission_views/InteractionSingleClick.h"

#include "engine/platform/SystemInfo.h"

namespace jyr::views {

void InteractionSingleClick::OnPointerClick(eng::PointerEventData& /*eventData*/) {
    if (eng::SystemInfo::Platform() == eng::RuntimePlatform::Android) return;
    OnClickWithGO.Invoke(&Object());
    OnClick.Invoke();
}

}  // namespace jyr::views
