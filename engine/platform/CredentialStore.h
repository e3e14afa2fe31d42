#pragma once

#include <memory>
#include <optional>
#include <string>

namespace eng {

// A store for secrets (the remembered password) kept apart from the plain
// preference store. Implementations never write a secret to a plain file or
// to the console.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // Keeps the secret under the key; false when it could not be kept.
    [[nodiscard]] virtual bool Set(const std::string& key, const std::string& secret) = 0;
    // The secret under the key, or nothing when none is kept.
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    // Forgets the key; false when the store could not be reached.
    virtual bool Delete(const std::string& key) = 0;
};

// The process's credential store. On first use it is the desktop secret
// service when one answers, otherwise a store that keeps nothing and warns.
class Credentials {
public:
    static CredentialStore& Store();
    // Replaces the store (tests install an in-memory one).
    static void SetStore(std::unique_ptr<CredentialStore> store);
    // Forgets the store; the next use detects again.
    static void Reset();

    // The secret service if it answers within the time, else the store that keeps nothing.
    static std::unique_ptr<CredentialStore> OpenSystemStore(int timeoutMilliseconds = 1000);
};

}  // namespace eng
