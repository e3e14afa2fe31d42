/*
 * Clears the engine modules' statics, gives each reset a new, empty in-memory credential store,
 * and installs the modules on a runtime.
 */
#include "tests/kit/EngineServices.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/InMemoryCredentialStore.h"

namespace kit {

void ResetEngineServices() {
    eng::ResetModules();
    eng::Credentials::SetStore(std::make_unique<eng::InMemoryCredentialStore>());
}

void AttachEngineServices(eng::Runtime& runtime) { eng::InstallModules(runtime); }

}  // namespace kit
