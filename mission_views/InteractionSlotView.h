#pragma once

#include "engine/object/Component.h"
#include "engine/runtime/Event.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class SceneObject;
}

namespace jyr::views {

// A card slot of a game board: drop, pointer enter and pointer exit, each with
// the slot's object. One release over the slot may report the drop more than
// once (toolkit drop, the per-frame poll, a lifted finger); listeners treat a
// drop while no card is dragged as nothing.
class InteractionSlotView : public eng::Component,
                            public eng::IDropHandler,
                            public eng::IPointerEnterHandler,
                            public eng::IPointerExitHandler {
public:
    using OnDropEvent = eng::Event<eng::SceneObject*>;

    void OnDrop(eng::PointerEventData& eventData) override;
    void OnPointerEnter(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;

    // Listeners add and remove their handlers on these.
    OnDropEvent OnDropObject;
    OnDropEvent OnEnterPointer;
    OnDropEvent OnExitPointer;

    bool _isMouseIn = false;

protected:
    void Update() override;
};

}  // namespace jyr::views
