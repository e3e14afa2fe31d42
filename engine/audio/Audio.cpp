#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace eng {

namespace {
std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

AudioBackend& Audio::Backend() {
    auto& backend = Slot();
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    return *backend;
}

HeadlessAudioBackend* Audio::Headless() { return dynamic_cast<HeadlessAudioBackend*>(&Backend()); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) { Slot() = std::move(backend); }

void Audio::Reset() { Slot() = std::make_unique<HeadlessAudioBackend>(); }

}  // namespace eng
