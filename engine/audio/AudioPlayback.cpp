/*
 * Turns one source's settings into voices on the current audio backend. Play and PlayOneShot start
 * voices from a copy of the settings, and most setters store their value and push it to the voices
 * still running. The backend owns the voices; this side holds only their ids, with 0 meaning no
 * main voice, and Prune drops the ids of voices that have ended.
 */
#include "engine/audio/AudioPlayback.h"

#include <algorithm>

#include "engine/runtime/Console.h"

namespace eng {

AudioPlayback::AudioPlayback(std::string name) { settings.sourceName = std::move(name); }

// Without this, a looping voice would go on in the backend with no owner left to stop it.
AudioPlayback::~AudioPlayback() { Stop(); }

void AudioPlayback::SetClip(std::shared_ptr<const AudioClip> clip) { settings.clip = std::move(clip); }

void AudioPlayback::SetLoop(bool loop) {
    settings.loop = loop;
    PushSettings();
}

void AudioPlayback::SetVolume(float volume) {
    // The clamped value is what gets stored, so 1.5 reads back as 1.
    settings.volume = std::clamp(volume, 0.0f, 1.0f);
    PushSettings();
}

void AudioPlayback::SetPitch(float pitch) {
    settings.pitch = std::clamp(pitch, -3.0f, 3.0f);
    PushSettings();
}

void AudioPlayback::SetMute(bool mute) {
    settings.mute = mute;
    PushSettings();
}

void AudioPlayback::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    settings.group = std::move(group);
    PushSettings();
}

// The old voice is stopped before the clip is checked, so Play without a clip still silences the
// main voice. One-shots are left running.
void AudioPlayback::Play() {
    AudioBackend& backend = Audio::Backend();
    if (mainVoice != 0) backend.Stop(mainVoice);
    mainVoice = 0;
    if (!settings.clip) return;
    VoiceSettings voice = settings;
    voice.oneShot = false;
    mainVoice = backend.Start(voice);
}

void AudioPlayback::Stop() {
    AudioBackend& backend = Audio::Backend();
    if (mainVoice != 0) backend.Stop(mainVoice);
    mainVoice = 0;
    for (const OneShot& shot : oneShots) backend.Stop(shot.voice);
    oneShots.clear();
}

void AudioPlayback::Pause() {
    Prune();
    AudioBackend& backend = Audio::Backend();
    if (mainVoice != 0) backend.SetPaused(mainVoice, true);
    for (const OneShot& shot : oneShots) backend.SetPaused(shot.voice, true);
}

void AudioPlayback::UnPause() {
    Prune();
    AudioBackend& backend = Audio::Backend();
    if (mainVoice != 0) backend.SetPaused(mainVoice, false);
    for (const OneShot& shot : oneShots) backend.SetPaused(shot.voice, false);
}

void AudioPlayback::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Console::Error("Audio: PlayOneShot on \"" + settings.sourceName + "\" was given no clip");
        return;
    }
    Prune();
    // The id starts as 0 because the settings are built from the shot's clip and scale before the
    // backend can hand out a voice.
    OneShot shot{0, std::move(clip), volumeScale};
    shot.voice = Audio::Backend().Start(OneShotSettings(shot));
    oneShots.push_back(std::move(shot));
}

// Being const it cannot prune, so it asks the backend about each id; voices that have ended simply
// count as not active.
bool AudioPlayback::IsPlaying() const {
    const AudioBackend& backend = Audio::Backend();
    auto sounding = [&](VoiceId voice) { return backend.IsActive(voice) && !backend.IsPaused(voice); };
    if (mainVoice != 0 && sounding(mainVoice)) return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [&](const OneShot& shot) { return sounding(shot.voice); });
}

double AudioPlayback::Time() const { return mainVoice != 0 ? Audio::Backend().Time(mainVoice) : 0.0; }

// Runs before ids are used or added, which also keeps the one-shot list from growing with finished
// sounds.
void AudioPlayback::Prune() {
    const AudioBackend& backend = Audio::Backend();
    if (mainVoice != 0 && !backend.IsActive(mainVoice)) mainVoice = 0;
    std::erase_if(oneShots, [&](const OneShot& shot) { return !backend.IsActive(shot.voice); });
}

void AudioPlayback::PushSettings() {
    Prune();
    AudioBackend& backend = Audio::Backend();
    if (mainVoice != 0) backend.Change(mainVoice, settings);
    for (const OneShot& shot : oneShots) backend.Change(shot.voice, OneShotSettings(shot));
}

// A one-shot shares the source's volume, pitch, mute and group, but keeps
// its own clip and scale and never loops.
VoiceSettings AudioPlayback::OneShotSettings(const OneShot& shot) const {
    VoiceSettings voice = settings;
    voice.clip = shot.clip;
    voice.loop = false;
    voice.oneShot = true;
    voice.volumeScale = shot.volumeScale;
    return voice;
}

}  // namespace eng
