#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The news popup and its button.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class NewsManager : public BaseManager {
public:
    virtual void InitData() {}

    // filled in by the news
    virtual void GetNews() {}
};

}  // namespace jyr::managers
