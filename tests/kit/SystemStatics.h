#pragma once

namespace kit {

// Every static of the system back at its start: the two registries, the
// start-up's probe, the preferences, the platform and UI constants, the log
// facades, the mission links and the download view.
void ResetSystemStatics();

}  // namespace kit
