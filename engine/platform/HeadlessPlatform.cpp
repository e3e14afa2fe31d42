/*
 * Implements the platform without window, screen or drawing: events and rendering do nothing, and
 * the pause between frames is spent waiting on the main HTTP client.
 */
#include <algorithm>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"

namespace eng {

void HeadlessPlatform::PumpEvents(InputState&, WindowEvents&) {}

std::optional<ScreenMetrics> HeadlessPlatform::CurrentScreen() { return std::nullopt; }

void HeadlessPlatform::Render(Runtime&) {}

std::unique_ptr<AudioBackend> HeadlessPlatform::CreateAudioBackend() {
    return std::make_unique<HeadlessAudioBackend>();
}

void HeadlessPlatform::WaitForNextFrame(double frameSeconds) {
    // Fractions are cut off and the wait is at least 1 ms: 1/60 s gives 16, and 0 gives 1.
    HttpClient::Main().WaitForActivity(std::max(1, static_cast<int>(frameSeconds * 1000.0)));
}

}  // namespace eng
