#pragma once

#include <functional>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"

namespace Assets::Scripts::Backend {

// The facade of the game service, on the object "Backend".
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built.
class MarevoServices : public eng::Component {
public:
    // Probes connectivity and answers through the callback (true: online).
    eng::Routine checkInternetConnection(std::function<void(bool)> /*callback*/) { co_return; }
};

}  // namespace Assets::Scripts::Backend
