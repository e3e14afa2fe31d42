#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class Graphic;

// The base of the controls the player operates. A control is interactable
// when its own flag is set and every canvas group above lets interaction
// through; a control that is not ignores the player but still takes values
// set from code. Pressing an interactable control selects it.
class Selectable : public Component, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
public:
    // The graphic that shows the control; its own graphic when left empty.
    Ref<Graphic> targetGraphic;

    bool GetInteractable() const { return interactableFlag; }
    void SetInteractable(bool value) { interactableFlag = value; }
    bool IsInteractable() const;

    // Makes this control the event system's selection.
    virtual void Select();
    bool IsSelected() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;

    bool interactableFlag = true;
};

}  // namespace eng
