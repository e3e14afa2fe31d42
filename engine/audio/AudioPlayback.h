#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// The playing side of an audio source: its settings and its voices on the
// audio backend. Play restarts the source's one main voice (a looping source
// played again restarts, it never stacks); PlayOneShot adds a voice of its
// own each time, so one-shots overlap. Stop and Pause act on all voices.
class AudioPlayback {
public:
    explicit AudioPlayback(std::string name = {});
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return settings.clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool Loop() const { return settings.loop; }
    void SetLoop(bool loop);
    float Volume() const { return settings.volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float Pitch() const { return settings.pitch; }
    void SetPitch(float pitch);  // clamped to -3..3
    bool Mute() const { return settings.mute; }
    void SetMute(bool mute);
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return settings.group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);
    void SetName(std::string name) { settings.sourceName = std::move(name); }

    // Starts the clip from its beginning on the main voice; without a clip it does nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // True while any of its voices sounds (active and not paused).
    bool IsPlaying() const;
    // Seconds into the main voice's clip; 0 when it is not playing.
    double Time() const;

private:
    void Prune();
    void PushSettings();

    VoiceSettings settings;
    VoiceId mainVoice = 0;
    struct OneShot {
        VoiceId voice;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
    };
    VoiceSettings OneShotSettings(const OneShot& shot) const;

    std::vector<OneShot> oneShots;
};

}  // namespace eng
