#pragma once

namespace eng {
class Runtime;
}

namespace kit {

// Puts every engine module's statics back to their starting state
// (eng::ResetModules) and makes the credential store an in-memory one, so no
// test ever reaches a real secret service. The runtime fixture calls it when
// it starts and when it ends.
void ResetEngineServices();

// What the runner does at boot, for tests that play like it: the engine's
// modules on the runtime, headless (eng::InstallModules).
void AttachEngineServices(eng::Runtime& runtime);

}  // namespace kit
