#pragma once

#include "engine/platform/CredentialStore.h"

namespace eng {

// What the process gets when no secret service answers: nothing is kept, and
// each attempt to keep a secret logs a warning naming the key (never the secret).
class UnavailableCredentialStore : public CredentialStore {
public:
    [[nodiscard]] bool Set(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& key) override;
    bool Delete(const std::string& key) override;
};

}  // namespace eng
