#pragma once

namespace eng {
class Runtime;
}

namespace kit {

// Puts every engine service back to its starting state: the audio backend
// and mixers, the main HTTP client, drawing, application, screen, device,
// permission, host-page, capture and launch settings; and makes the
// credential store an in-memory one, so no test ever reaches a real secret
// service. The runtime fixture calls it when it starts and when it ends.
void ResetEngineServices();

// What the runner does at boot, for tests that play like it: registers the
// audio and platform components and makes the frame loop poll HTTP, advance
// audio and open a drawing pass each frame.
void AttachEngineServices(eng::Runtime& runtime);

}  // namespace kit
