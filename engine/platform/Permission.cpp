/*
 * Grants and remembers permissions in one process-wide state built on first use; a permission
 * counts as held once it has been requested since the last Reset.
 */
#include "engine/platform/Permission.h"

#include <set>

namespace eng {

namespace {
struct PermissionState {
    std::set<std::string> granted;
    std::vector<std::string> requests;
};

PermissionState& State() {
    static PermissionState state;
    return state;
}
}  // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& permission) {
    return State().granted.count(permission) > 0;
}

void Permission::RequestUserPermission(const std::string& permission, const PermissionCallbacks& callbacks) {
    State().requests.push_back(permission);
    // Recorded before the callback runs, so a callback that asks HasUserAuthorizedPermission
    // already gets true.
    State().granted.insert(permission);
    if (callbacks.granted) callbacks.granted(permission);
}

const std::vector<std::string>& Permission::Requests() { return State().requests; }

void Permission::Reset() { State() = PermissionState{}; }

}  // namespace eng
