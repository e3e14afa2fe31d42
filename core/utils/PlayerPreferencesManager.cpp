/*
 * Routes string preferences by key: the password goes to the credential store, other keys to
 * PlayerPrefs, which is saved after each change. The operations work directly on these two stores
 * and keep no copy in the component. Awake registers the component that Instance hands out.
 */
#include "core/utils/PlayerPreferencesManager.h"

#include "core/log/JLog.h"
#include "core/utils/PrefConst.h"
#include "engine/object/Ref.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/PlayerPrefs.h"

namespace jyr::utils {

namespace {
eng::Ref<PlayerPreferencesManager>& InstanceRef() {
    static eng::Ref<PlayerPreferencesManager> instance;
    return instance;
}
}  // namespace

PlayerPreferencesManager* PlayerPreferencesManager::Instance() { return InstanceRef().Get(); }

void PlayerPreferencesManager::Awake() {
    // A later component does not replace one still held; it takes over only when the reference
    // reads null.
    if (InstanceRef().Get() == nullptr) InstanceRef() = this;
}

bool PlayerPreferencesManager::IsSecret(const std::string& key) { return key == PrefConst::PASSWORD; }

void PlayerPreferencesManager::Persist() {
    // The store reports its own failure on the console; the values stay in
    // memory for this run.
    (void)eng::PlayerPrefs::Save();
}

void PlayerPreferencesManager::SavePrefs(const std::string& key, const std::string& value) {
    if (IsSecret(key)) {
        if (!eng::Credentials::Store().Set(key, value)) {
            // The secret itself is never part of the message.
            JLog::Warning(*this, "SavePrefs - The credential store could not keep the " + key);
        }
        // Leaving here even after a failed Set keeps the password from falling through to
        // PlayerPrefs.
        return;
    }
    eng::PlayerPrefs::SetString(key, value);
    Persist();
}

std::optional<std::string> PlayerPreferencesManager::GetPrefValue(const std::string& key) {
    if (IsSecret(key)) return eng::Credentials::Store().Get(key);
    return eng::PlayerPrefs::GetString(key);
}

void PlayerPreferencesManager::DeletePrefs(const std::string& key) {
    if (IsSecret(key)) {
        (void)eng::Credentials::Store().Delete(key);
        return;
    }
    eng::PlayerPrefs::DeleteKey(key);
    Persist();
}

void PlayerPreferencesManager::DeleteLoginPrefs() {
    DeletePrefs(PrefConst::USERNAME);
    DeletePrefs(PrefConst::PASSWORD);
}

void PlayerPreferencesManager::DeleteAllPrefs() {
    // DeleteAll is called on PlayerPrefs only, so the password needs its own deletion from the
    // credential store.
    eng::PlayerPrefs::DeleteAll();
    (void)eng::Credentials::Store().Delete(PrefConst::PASSWORD);
    Persist();
}

// Drops only the reference: the stored values stay, and Instance returns null until another
// component's Awake runs.
void PlayerPreferencesManager::Reset() { InstanceRef().Reset(); }

}  // namespace jyr::utils
