#pragma once

#include <optional>
#include <string>

#include "engine/object/Component.h"

namespace jyr::utils {

// The stored preferences (strings that survive restarts), as a component of
// the main scene. Every key goes to the preference file but "password", which
// goes to the credential store only, so callers use the same operations for
// every key and the password never reaches the file (without a credential
// store the password is simply not remembered).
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

    // Forgets the instance.
    static void Reset();

protected:
    void Awake() override;

private:
    static bool IsSecret(const std::string& key);
    static void Persist();
};

}  // namespace jyr::utils
