/*
 * Plays, pauses and stops a list of audio sources, and registers the list and these methods by
 * name so that animation events can call them. Empty entries are passed over, and a source must be
 * enabled to be played.
 */
#include "core/sound/AudioHelpers.h"

#include "engine/anim/AnimationEventMethods.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"

namespace jyr::managers {

void AudioHelpers::PlayAllAudio() {
    for (const auto& source : audioSources) {
        if (source && source->IsEnabled()) source->Play();
    }
}

void AudioHelpers::PlayAudioNum(int n) {
    // With 3 sources, 0 to 2 are accepted while -1 and 3 are ignored.
    if (n < 0 || static_cast<std::size_t>(n) >= audioSources.size()) return;
    eng::AudioSource* source = audioSources[static_cast<std::size_t>(n)].Get();
    if (source != nullptr && source->IsEnabled()) source->Play();
}

void AudioHelpers::PlayAudioByName(const std::string& name) {
    for (const auto& source : audioSources) {
        if (!source || source->Object().Name() != name) continue;
        if (source->IsEnabled()) source->Play();
        // The first source with the name ends the search even when it is disabled, so a second one
        // sharing that name is not tried.
        return;
    }
}

void AudioHelpers::PauseAllAudio() {
    for (const auto& source : audioSources) {
        if (source) source->Pause();
    }
}

void AudioHelpers::StopAllAudio() {
    for (const auto& source : audioSources) {
        // Stops disabled sources too, unlike the play methods.
        if (source) source->Stop();
    }
}

void AudioHelpers::Register() {
    eng::ComponentRegistry::Register<AudioHelpers>("AudioHelpers").Field("audioSources", &AudioHelpers::audioSources);
    eng::AnimationEventMethods::Register("PlayAllAudio", &AudioHelpers::PlayAllAudio);
    eng::AnimationEventMethods::Register("PlayAudioNum", &AudioHelpers::PlayAudioNum);
    eng::AnimationEventMethods::Register("PlayAudioByName", &AudioHelpers::PlayAudioByName);
    eng::AnimationEventMethods::Register("PauseAllAudio", &AudioHelpers::PauseAllAudio);
    eng::AnimationEventMethods::Register("StopAllAudio", &AudioHelpers::StopAllAudio);
}

}  // namespace jyr::managers
