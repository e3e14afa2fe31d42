/*
 * Asks for the storage write permission unless it is already granted, and routes each possible
 * answer to its own method. The request returns without waiting for the answer.
 */
#include "menus/PermissionManager.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/WhileAlive.h"
#include "engine/platform/Permission.h"

void PermissionManager::RequestPermission() {
    const std::string permission = eng::Permission::EXTERNAL_STORAGE_WRITE;
    // With the permission already granted there is no request, so none of the callbacks runs.
    if (eng::Permission::HasUserAuthorizedPermission(permission)) return;
    eng::PermissionCallbacks callbacks;
    // A system may answer later, when the component may be gone.
    callbacks.granted = eng::WhileAlive(*this, [this](const std::string& name) { OnAllow(name); });
    callbacks.denied = eng::WhileAlive(*this, [this](const std::string& name) { OnDeny(name); });
    callbacks.deniedAndDontAskAgain =
        eng::WhileAlive(*this, [this](const std::string& name) { OnDenyAndNeverAskAgain(name); });
    eng::Permission::RequestUserPermission(permission, callbacks);
}

void PermissionManager::OnAllow(const std::string& /*permission*/) {}

void PermissionManager::OnDeny(const std::string& /*permission*/) {}

void PermissionManager::OnDenyAndNeverAskAgain(const std::string& /*permission*/) {}

// Scenes refer to the component by this text, so it has to stay in step with them.
void PermissionManager::Register() { eng::ComponentRegistry::Register<PermissionManager>("PermissionManager"); }
