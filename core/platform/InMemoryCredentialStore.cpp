/*
 * Keeps secrets in a map, where Set replaces an earlier value and reports true, and Get tells an
 * absent key from an empty secret.
 */
#include "core/platform/ICredentialStore.h"

namespace jyr::utils {

bool InMemoryCredentialStore::Set(const std::string& key, const std::string& secret) {
    secrets[key] = secret;
    return true;
}

std::optional<std::string> InMemoryCredentialStore::Get(const std::string& key) {
    auto it = secrets.find(key);
    if (it == secrets.end()) return std::nullopt;
    return it->second;
}

void InMemoryCredentialStore::Delete(const std::string& key) { secrets.erase(key); }

}  // namespace jyr::utils
