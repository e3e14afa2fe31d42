#pragma once

#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace eng {
class SceneObject;
}

namespace jyr::views {

// A click component of the card and slot objects.
// The view registry gathers these in its scene snapshots; the component's
// behaviour comes with its own subsystem.
class InteractionSingleClick : public eng::Component {
public:
    // filled in by the card and slot input
    eng::Event<eng::SceneObject*> OnClickWithGO;
    eng::Event<> OnClick;
};

}  // namespace jyr::views
