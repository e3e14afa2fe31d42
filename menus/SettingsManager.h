#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The settings panel: volumes, back to the home page, log out.
// Only the operations that the start-up and the failure popup call exist so
// far; they do nothing until this subsystem is built (virtual, so tests can
// stand in for them).
class SettingsManager : public BaseManager {
public:
    virtual void InitData() {}
    virtual void LogOut() {}

    // filled in by settings
    // The settings popup is open: the zoom map ignores drags meanwhile.
    bool settingPopupOpen = false;
};

}  // namespace jyr::managers
