/*
 * Expands the manager list into accessors that ask for the registry afresh on each call, so no
 * pointer is cached that could outlive it.
 */
#include "core/managers/BaseManager.h"

#include "core/managers/GlobalManager.h"

namespace jyr::managers {

GlobalManager* BaseManager::globalManager() const { return GlobalManager::Instance(); }

// `field` names both the method and the registry member it reads, so the two must be spelled
// alike.
#define MAREVO_MANAGER_ACCESSOR(scope, Type, field)                     \
    MAREVO_MANAGER_TYPE(scope, Type)* BaseManager::field() const {      \
        GlobalManager* registry = GlobalManager::Instance();            \
        return registry ? registry->field.get() : nullptr;              \
    }
MAREVO_MANAGERS(MAREVO_MANAGER_ACCESSOR)
#undef MAREVO_MANAGER_ACCESSOR

}  // namespace jyr::managers
