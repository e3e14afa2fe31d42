#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/runtime/Outcome.h"

struct Mix_Chunk;

namespace eng {

// Real sound through SDL2_mixer. The voices' state (active, paused, time,
// the end of a clip that does not loop) is the headless backend's model on
// the frame time, so the game sees exactly what it sees headless; each voice
// of a clip with samples also plays on a mixer channel at its gain
// (VoiceGain), brought up to date every frame, so moving a mixer's decibel
// parameters is heard at once. A clip's samples are decoded once. Pitch is
// not applied.
class SdlMixerBackend final : public AudioBackend {
public:
    // A failure when there is no audio device.
    static Outcome<std::unique_ptr<SdlMixerBackend>> Open();
    ~SdlMixerBackend() override;

    VoiceId Start(const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsActive(VoiceId voice) const override { return model.IsActive(voice); }
    bool IsPaused(VoiceId voice) const override { return model.IsPaused(voice); }
    double Time(VoiceId voice) const override { return model.Time(voice); }
    void Advance(double seconds) override;

    // The mixer channel a voice plays on, -1 for none; and the volume set on it (0..128).
    int ChannelOf(VoiceId voice) const;
    int ChannelVolume(VoiceId voice) const;

private:
    SdlMixerBackend() = default;
    struct Voice {
        int channel = -1;
        VoiceSettings settings;
    };
    Mix_Chunk* Samples(const AudioClip& clip);
    void ApplyGain(Voice& voice);
    void Release(VoiceId id);

    HeadlessAudioBackend model;
    std::map<VoiceId, Voice> voices;
    std::map<std::string, Mix_Chunk*> chunks;
};

}  // namespace eng
