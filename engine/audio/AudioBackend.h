#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace eng {

using VoiceId = std::uint64_t;

// What one voice plays and how: a source's settings at the moment, plus the
// scale of a one-shot.
struct VoiceSettings {
    std::shared_ptr<const AudioClip> clip;
    std::string sourceName;
    std::shared_ptr<AudioMixerGroup> group;
    bool loop = false;
    bool mute = false;
    bool oneShot = false;
    float volume = 1.0f;
    float volumeScale = 1.0f;
    float pitch = 1.0f;
};

// The sound output: voices start, change, pause and stop; the frame loop
// advances them by the unscaled frame time (sound does not follow the time
// scale). A voice that is not looping ends by itself at its clip's end.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId Start(const VoiceSettings& settings) = 0;
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;

    // True from Start until it is stopped or has ended, paused or not.
    virtual bool IsActive(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not active.
    virtual double Time(VoiceId voice) const = 0;

    virtual void Advance(double seconds) = 0;
};

class HeadlessAudioBackend;
class Runtime;

// The process's audio: the backend (headless until a front-end installs
// another) and the live mixers of the mixer resources.
class Audio {
public:
    static AudioBackend& Backend();
    // The headless backend when it is the one in place, for tests to inspect.
    static HeadlessAudioBackend* Headless();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);

    // The one live mixer made from the mixer resource at the path, created
    // on first use; null, with a logged error, when the resource is missing.
    static std::shared_ptr<AudioMixer> Mixer(std::string_view resourcePath);

    // Makes the runtime advance the backend each frame by the unscaled frame
    // time (sound keeps going while the time scale is 0). Answers the hook's id.
    static std::uint64_t AttachToFrameLoop(Runtime& runtime);

    // A fresh headless backend and no live mixers.
    static void Reset();
};

}  // namespace eng
