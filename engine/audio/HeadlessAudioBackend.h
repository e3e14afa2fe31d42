#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// A backend that makes no sound: it keeps every voice's state, advances it on
// the frame time, and records each start, so tests can tell what played,
// where, and what is sounding now.
class HeadlessAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id;
        VoiceSettings settings;
        double time = 0;
        bool paused = false;
    };

    VoiceId Start(const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsActive(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    double Time(VoiceId voice) const override;
    void Advance(double seconds) override;

    // Every voice started, in order, with the settings it started with.
    const std::vector<VoiceSettings>& Played() const { return played; }
    // The voices active now, in the order they started.
    std::vector<Voice> ActiveVoices() const;
    // Active, unpaused, unmuted voices of a clip.
    int Sounding(const std::string& clipName) const;

private:
    std::map<VoiceId, Voice> voices;
    std::vector<VoiceSettings> played;
};

}  // namespace eng
