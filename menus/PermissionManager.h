#pragma once

#include <string>

#include "engine/object/Component.h"

// Asks the system for the permission to write to external storage, for a
// control or event of a scene to call. The answer changes nothing: the game
// goes on the same way whatever it is.
class PermissionManager : public eng::Component {
public:
    void RequestPermission();

    void OnAllow(const std::string& permission);
    void OnDeny(const std::string& permission);
    void OnDenyAndNeverAskAgain(const std::string& permission);

    static void Register();
};
