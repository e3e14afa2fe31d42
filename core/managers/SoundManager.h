#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "core/sound/Sounds.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace eng {
class AudioListener;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class SceneObject;
}  // namespace eng

namespace jyr::views {
class VideoPlayerView;
}

namespace jyr::managers {

// Plays the musics and the sound effects. Each sound gets its own audio
// source the first time it is used (under "Sounds/Musics" or "Sounds/FX"),
// routed to a group of the one mixer whose volumes are exposed in decibels.
// Musics fade in and out frame by frame; the sounds started with Play pause
// while the video player is shown. Nothing plays before InitData.
//
// A scene without "AudioFX", a mixer or one of its parameters is reported and
// read as neutral: sources are then created without a group, volumes read 1.
class SoundManager : public BaseManager {
public:
    static constexpr float fadeSpeed = 0.5f;
    static constexpr float fadeSpeed_happinessFeedback = 1.5f;

    virtual void InitData();
    void Update() override;

    virtual void PlayFX(Sounds id, bool loop);
    virtual void PlayFXDelayed(Sounds id, float delay, bool loop);
    virtual void Play(Sounds id, bool fadeIn, bool loop);
    virtual void Stop(Sounds id, bool fadeOut);
    virtual void AdjustVolume(Sounds id, float volume);
    virtual void AdjustPitch(Sounds id, float pitch);
    virtual void InitFadeIn(Sounds id);
    void InitFadeIn(Sounds id, float delay);
    virtual void InitFadeOut(Sounds id, bool stop);

    float GetMixerVolume(AudioGroup group);
    void SetMixerVolume(AudioGroup group, float volume);
    float GetMixerVolume(Sounds id);
    float GetMixerParameter(const std::string& name);
    void SetMixerParameter(const std::string& name, float value);

    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float decibel);

    std::shared_ptr<eng::AudioMixerGroup> GetMixerGroup(Sounds id);

    void ShowVideoPlayer();
    void HideVideoPlayer();
    bool isWebGLInstance(Sounds /*id*/) const { return false; }

    // The source of a sound, once it has been used; null before.
    eng::AudioSource* SourceOf(Sounds id) const;

    eng::Ref<eng::AudioListener> audioListener;
    eng::Ref<eng::SceneObject> audioRoot;
    eng::Ref<eng::SceneObject> audioRootMusics;
    eng::Ref<eng::SceneObject> audioRootFX;
    eng::Ref<eng::SceneObject> audioInUIScene;
    std::map<Sounds, eng::Ref<eng::AudioSource>> audioSources;
    std::map<Sounds, std::string> audioPaths;
    std::vector<Sounds> toFadeIn;
    std::map<Sounds, bool> toFadeOut;
    std::vector<Sounds> isPlaying;
    std::shared_ptr<eng::AudioMixer> audioMixer;
    std::map<AudioGroup, std::string> audioGroups;
    eng::Ref<views::VideoPlayerView> videoPlayerView;
    bool isInit = false;

private:
    eng::AudioSource* EnsureSource(Sounds id);
    eng::Routine PlayFXAfter(Sounds id, float delay, bool loop);
    eng::Routine FadeInAfter(Sounds id, float delay);
    void FadeIn(float dt);
    void FadeOut(float dt);
    bool IsSoundPlaying(Sounds id) const;
};

}  // namespace jyr::managers
