/*
 * Keeps one sound backend and a cache of live mixers for the whole process, in a static built on
 * first use. The frame hook looks the backend up again each time it runs, so one installed by
 * SetBackend takes over without attaching again.
 */
#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace eng {

namespace {
struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers;
};

AudioState& State() {
    static AudioState state;
    return state;
}
}  // namespace

AudioBackend& Audio::Backend() {
    auto& backend = State().backend;
    // Also covers a null passed to SetBackend: the next use puts a headless backend in place.
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    return *backend;
}

HeadlessAudioBackend* Audio::Headless() { return dynamic_cast<HeadlessAudioBackend*>(&Backend()); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) { State().backend = std::move(backend); }

std::shared_ptr<AudioMixer> Audio::Mixer(std::string_view resourcePath) {
    auto& mixers = State().mixers;
    if (auto found = mixers.find(resourcePath); found != mixers.end()) return found->second;
    auto asset = Runtime::Get().GetResources().Load<AudioMixerAsset>(resourcePath);
    // A failed load is not cached, so a later call tries again.
    if (!asset) return nullptr;
    auto mixer = AudioMixer::Create(*asset);
    mixers.emplace(std::string(resourcePath), mixer);
    return mixer;
}

std::uint64_t Audio::AttachToFrameLoop(Runtime& runtime) {
    // The hook keeps a reference to the runtime, which must outlive it.
    return runtime.Hooks().Add(FrameStage::Animation,
                               [&runtime] { Backend().Advance(runtime.time.unscaledDeltaTime); });
}

void Audio::Reset() {
    State().backend = std::make_unique<HeadlessAudioBackend>();
    State().mixers.clear();
}

}  // namespace eng
