#pragma once

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Event.h"

namespace jyr::views {

// The input component of a card slot on a game board: drops on the slot and
// the pointer entering or leaving it, each raised with the slot's object.
class InteractionSlotView : public eng::Component {
public:
    // filled in by the card and slot input
    eng::Event<eng::SceneObject*> OnDropObject;
    eng::Event<eng::SceneObject*> OnEnterPointer;
    eng::Event<eng::SceneObject*> OnExitPointer;
};

}  // namespace jyr::views
