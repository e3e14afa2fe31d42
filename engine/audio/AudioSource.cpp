/*
 * Connects a scene component to its playback. Register binds the file fields, Awake resolves the
 * paths and copies the values into the playback, and enabling or disabling then starts or stops
 * the sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"

namespace eng {

void AudioSource::Register() {
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clipPath)
        .Field("mixer", &AudioSource::mixerPath)
        .Field("outputAudioMixerGroup", &AudioSource::groupName)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::Awake() {
    playback.SetName(Object().Name());
    // A clip or group already set from code wins over the one named in the file.
    if (!clipPath.empty() && !playback.Clip()) playback.SetClip(AudioClip::Load(clipPath));
    if (!groupName.empty() && !playback.OutputAudioMixerGroup()) {
        if (mixerPath.empty()) {
            Console::Error("AudioSource on '" + Object().GetFullPath() + "' names the group \"" + groupName +
                           "\" but no mixer");
        } else if (auto mixer = Audio::Mixer(mixerPath)) {
            playback.SetOutputAudioMixerGroup(mixer->FindGroup(groupName));
        }
    }
    // The playback clamps volume and pitch itself; the fields here keep the raw values.
    playback.SetLoop(loop);
    playback.SetVolume(volume);
    playback.SetPitch(pitch);
    playback.SetMute(mute);
}

// Runs on each enable, so a source switched off and on again starts its clip from the beginning.
void AudioSource::OnEnable() {
    if (playOnAwake && playback.Clip()) playback.Play();
}

void AudioSource::OnDisable() { playback.Stop(); }

void AudioListener::Register() { ComponentRegistry::Register<AudioListener>("AudioListener"); }

void RegisterAudioComponents() {
    AudioSource::Register();
    AudioListener::Register();
}

}  // namespace eng
