/*
 * Ties a control to the event system's selection, which is kept there and not in the control.
 * Select and a left press both hand over the control's object, and IsSelected compares against it.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Selectable::Awake() {
    RectTransform::Of(Object());
    // A graphic that was already assigned is kept.
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

bool Selectable::IsInteractable() const { return interactableFlag && CanvasGroup::AllowsInteraction(Object()); }

void Selectable::Select() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(&Object());
}

bool Selectable::IsSelected() const {
    const EventSystem* system = EventSystem::Current();
    return system && system->GetCurrentSelectedGameObject() == &Object();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    // Unlike Select, a press passes its event data along with the selection.
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(&Object(), eventData);
}

// Empty so that derived controls override only the notifications they need.
void Selectable::OnSelect(BaseEventData&) {}

void Selectable::OnDeselect(BaseEventData&) {}

}  // namespace eng
