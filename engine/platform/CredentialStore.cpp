/*
 * Owns the process's one credential store and opens it lazily: the first Store call after start or
 * Reset probes the system, and later calls reuse the result. SetStore and Reset destroy the store
 * held so far, so a reference from Store must not be kept across them.
 */
#include "engine/platform/CredentialStore.h"

#include "engine/platform/SecretServiceCredentialStore.h"
#include "engine/platform/UnavailableCredentialStore.h"
#include "engine/runtime/Console.h"

namespace eng {

namespace {
std::unique_ptr<CredentialStore>& Slot() {
    static std::unique_ptr<CredentialStore> store;
    return store;
}
}  // namespace

CredentialStore& Credentials::Store() {
    auto& store = Slot();
    if (!store) store = OpenSystemStore();
    return *store;
}

void Credentials::SetStore(std::unique_ptr<CredentialStore> store) { Slot() = std::move(store); }

void Credentials::Reset() { Slot().reset(); }

std::unique_ptr<CredentialStore> Credentials::OpenSystemStore(int timeoutMilliseconds) {
    auto opened = SecretServiceCredentialStore::Open(timeoutMilliseconds);
    if (opened) return std::move(*opened);
    Console::Warning("Credential store: " + opened.error + "; passwords will not be remembered");
    return std::make_unique<UnavailableCredentialStore>();
}

}  // namespace eng
