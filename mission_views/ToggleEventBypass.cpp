/*
 * Passes pointer events from its own object to a component on the parent, looked up afresh at each
 * event, so nothing has to be bound beforehand.
 */
#include "mission_views/ToggleEventBypass.h"

#include "engine/object/SceneObject.h"
#include "mission_views/InteractionCardViewMouse.h"
#include "mission_views/InteractionCardViewTouch.h"

namespace jyr::views {

namespace {
// Gives null both for an object without a parent and for a parent without T, so callers need one
// check.
template <class T>
T* OnParent(eng::SceneObject& object) {
    eng::SceneObject* parent = object.Parent();
    return parent ? parent->GetComponent<T>() : nullptr;
}
}  // namespace

void ToggleEventBypass::OnPointerClick(eng::PointerEventData& eventData) {
    if (auto* mouse = OnParent<InteractionCardViewMouse>(Object())) mouse->OnPointerClick(eventData);
}

void ToggleEventBypass::OnPointerEnter(eng::PointerEventData& eventData) {
    if (auto* touch = OnParent<InteractionCardViewTouch>(Object())) touch->OnPointerEnter(eventData);
}

void ToggleEventBypass::OnPointerExit(eng::PointerEventData& eventData) {
    if (auto* touch = OnParent<InteractionCardViewTouch>(Object())) touch->OnPointerExit(eventData);
}

}  // namespace jyr::views
