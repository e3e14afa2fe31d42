#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/object/Component.h"

namespace jyr::utils {

class ICredentialStore;

// The stored preferences (strings that survive restarts), as a component of
// the main scene. Every key goes to the preference file but "password", which
// goes to the credential store only, so callers use the same operations for
// every key and the password never reaches the file.
class PlayerPreferencesManager : public eng::Component {
public:
    // The first such component created; null before.
    static PlayerPreferencesManager* Instance();

    // Stores the value and writes the store to disk at once.
    void SavePrefs(const std::string& key, const std::string& value);
    // The stored value, or none when the key is absent ("" is a value).
    std::optional<std::string> GetPrefValue(const std::string& key);
    void DeletePrefs(const std::string& key);
    // Forgets the remembered login: "username" and "password".
    void DeleteLoginPrefs();
    void DeleteAllPrefs();

    // Where "password" is kept; an in-memory store until one is set.
    static void SetCredentialStore(std::shared_ptr<ICredentialStore> store);
    static ICredentialStore& CredentialStore();

    // Forgets the instance and goes back to a fresh in-memory credential store.
    static void Reset();

protected:
    void Awake() override;

private:
    static bool IsSecret(const std::string& key);
    static void Persist();
};

}  // namespace jyr::utils
