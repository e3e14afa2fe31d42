#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

// The answer callbacks of a runtime permission request; each gets the
// permission's name. Any of them may be empty.
struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
    std::function<void(const std::string&)> deniedAndDontAskAgain;
};

// Runtime permissions as a phone grants them. This build has no permission
// system, so a request is granted at once (the granted callback runs before
// RequestUserPermission returns) and recorded for tests.
class Permission {
public:
    static constexpr const char* EXTERNAL_STORAGE_WRITE = "android.permission.WRITE_EXTERNAL_STORAGE";

    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission, const PermissionCallbacks& callbacks = {});

    // Every request made, in order.
    static const std::vector<std::string>& Requests();
    static void Reset();
};

}  // namespace eng
