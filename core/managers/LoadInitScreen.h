#pragma once

#include "engine/object/Component.h"

namespace jyr::managers {

// The start object of the first scene: on its first frame it loads the main
// scene additively, and does nothing else.
class LoadInitScreen : public eng::Component {
protected:
    void Start() override;
};

}  // namespace jyr::managers
