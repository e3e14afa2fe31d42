/*
 * Refuses each secret with a warning and false, and otherwise answers as an empty store would.
 */
#include "engine/platform/UnavailableCredentialStore.h"

#include "engine/runtime/Console.h"

namespace eng {

bool UnavailableCredentialStore::Set(const std::string& key, const std::string&) {
    Console::Warning("Credential store: no secret service is available, \"" + key + "\" is not remembered");
    return false;
}

std::optional<std::string> UnavailableCredentialStore::Get(const std::string&) { return std::nullopt; }

// True because the key is not held, which is what a delete asks for.
bool UnavailableCredentialStore::Delete(const std::string&) { return true; }

}  // namespace eng
