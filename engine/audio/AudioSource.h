#pragma once

#include <string>

#include "engine/audio/AudioPlayback.h"
#include "engine/object/Component.h"

namespace eng {

// A sound source on a scene object. In a scene file its fields are
//
//   clip                   resource path of the clip ("Sounds/FX/Vandrel Clic v2_2")
//   mixer                  resource path of the mixer its output group belongs to
//   outputAudioMixerGroup  name of that group (the first group of the name)
//   loop, volume, pitch, mute, playOnAwake
//
// resolved when the component wakes. The source plays on enable when
// playOnAwake is set and it has a clip, and stops when it is disabled or
// destroyed. Playback rules: AudioPlayback.
class AudioSource : public Component {
public:
    AudioPlayback& Playback() { return playback; }
    const AudioPlayback& Playback() const { return playback; }

    const std::shared_ptr<const AudioClip>& Clip() const { return playback.Clip(); }
    void SetClip(std::shared_ptr<const AudioClip> clip) { playback.SetClip(std::move(clip)); }
    bool Loop() const { return playback.Loop(); }
    void SetLoop(bool value) {
        loop = value;
        playback.SetLoop(value);
    }
    float Volume() const { return playback.Volume(); }
    void SetVolume(float value) {
        volume = value;
        playback.SetVolume(value);
    }
    float Pitch() const { return playback.Pitch(); }
    void SetPitch(float value) {
        pitch = value;
        playback.SetPitch(value);
    }
    bool Mute() const { return playback.Mute(); }
    void SetMute(bool value) {
        mute = value;
        playback.SetMute(value);
    }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return playback.OutputAudioMixerGroup(); }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        playback.SetOutputAudioMixerGroup(std::move(group));
    }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    void Play() { playback.Play(); }
    void Stop() { playback.Stop(); }
    void Pause() { playback.Pause(); }
    void UnPause() { playback.UnPause(); }
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f) {
        playback.PlayOneShot(std::move(clip), volumeScale);
    }
    bool IsPlaying() const { return playback.IsPlaying(); }
    double Time() const { return playback.Time(); }

    static void Register();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioPlayback playback;

    // As read from a file (and kept up to date by the setters), applied at Awake.
    std::string clipPath;
    std::string mixerPath;
    std::string groupName;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool playOnAwake = true;
};

// Marks the object that hears the sources; headless it changes nothing.
class AudioListener : public Component {
public:
    static void Register();
};

// Registers AudioSource and AudioListener for scene and template files.
void RegisterAudioComponents();

}  // namespace eng
