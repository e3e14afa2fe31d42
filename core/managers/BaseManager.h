#pragma once

namespace jyr::managers {

// Base of every manager. The registry calls these hooks; a manager overrides
// only the ones it needs.
class BaseManager {
public:
    virtual ~BaseManager() = default;

    virtual void Initialize() {}
    virtual void Start() {}
    virtual void Update() {}
};

}  // namespace jyr::managers
