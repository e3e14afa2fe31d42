#pragma once

#include <map>

#include "engine/platform/CredentialStore.h"

namespace eng {

// Secrets held in memory for the life of the object; what tests use.
class InMemoryCredentialStore : public CredentialStore {
public:
    [[nodiscard]] bool Set(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& key) override;
    bool Delete(const std::string& key) override;

private:
    std::map<std::string, std::string> secrets;
};

}  // namespace eng
