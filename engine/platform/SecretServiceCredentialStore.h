#pragma once

#include <memory>
#include <string>

#include "engine/platform/CredentialStore.h"
#include "engine/runtime/Outcome.h"

namespace eng {

// Secrets in the desktop secret service (GNOME Keyring, KWallet, ...) through
// libsecret, under the schema "org.marevo.Credentials" with one attribute,
// "key". Every D-Bus exchange is bounded by the store's time limit, so a
// missing or stuck service costs at most that long and never hangs the game.
class SecretServiceCredentialStore : public CredentialStore {
public:
    // The store; fails with the reason when there is no session bus or no
    // secret service answers on it within the time.
    static Outcome<std::unique_ptr<SecretServiceCredentialStore>> Open(int timeoutMilliseconds);
    ~SecretServiceCredentialStore() override;

    [[nodiscard]] bool Set(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& key) override;
    bool Delete(const std::string& key) override;

    struct Session;

private:
    explicit SecretServiceCredentialStore(std::unique_ptr<Session> session);
    std::unique_ptr<Session> session;
};

}  // namespace eng
