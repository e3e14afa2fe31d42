#pragma once

#include "engine/object/Component.h"

namespace Libs::Engine {

// Keeps its object alive across scene loads and unloads.
class PersistBehavior : public eng::Component {
protected:
    void Awake() override { Object().MarkPersistent(); }
};

}  // namespace Libs::Engine
