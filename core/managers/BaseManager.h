#pragma once

#include "core/managers/ManagerList.h"
#include "engine/object/Tracked.h"

// Every manager reaches the others through these accessors, so a manager's
// header needs only these forward declarations.
MAREVO_MANAGERS(MAREVO_DECLARE_MANAGER)

namespace jyr::managers {

class GlobalManager;

// Base of every manager: the three life-cycle hooks the registry calls, and
// one accessor per manager that answers the registry's field of that name
// (null while the registry does not exist). Managers hold no references to
// each other of their own. A manager is tracked, so what it subscribes to
// other objects (member handlers, eng::WhileAlive callbacks) goes with it.
class BaseManager : public eng::Tracked {
public:
    virtual ~BaseManager() = default;

    // Once, when the registry is created (only for the managers it names).
    virtual void Initialize() {}
    // Once, on the registry's first frame.
    virtual void Start() {}
    // Every frame, from the frame after the registry's creation on, before
    // any start-up step has set the manager up.
    virtual void Update() {}

    GlobalManager* globalManager() const;
#define MAREVO_MANAGER_ACCESSOR(scope, Type, field) MAREVO_MANAGER_TYPE(scope, Type)* field() const;
    MAREVO_MANAGERS(MAREVO_MANAGER_ACCESSOR)
#undef MAREVO_MANAGER_ACCESSOR
};

}  // namespace jyr::managers
