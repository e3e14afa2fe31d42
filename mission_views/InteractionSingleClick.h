#pragma once

#include "engine/object/Component.h"
#include "engine/runtime/Event.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class SceneObject;
}

namespace jyr::views {

// A pointer click on any object (the mission panel's areas), first with the
// object, then without arguments. Android devices report nothing: their
// panels answer taps through their own touch components.
class InteractionSingleClick : public eng::Component, public eng::IPointerClickHandler {
public:
    using OnDoWithGOEvent = eng::Event<eng::SceneObject*>;
    using OnDoEvent = eng::Event<>;

    OnDoWithGOEvent OnClickWithGO;
    OnDoEvent OnClick;

    void OnPointerClick(eng::PointerEventData& eventData) override;
};

}  // namespace jyr::views
