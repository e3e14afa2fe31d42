/*
 * Plays music and effects through one audio source per sound ID, created or found on first use and
 * then reused. InitData has to run first, since playback and fading do nothing until it has set
 * isInit. Fades are requests: they put an ID into one of two collections, and Update moves the
 * volumes a little each frame until the target is reached. Music started with Play is also listed
 * in isPlaying, which lets the video player pause and resume it. Volumes of whole groups go
 * through the mixer, converted between linear values and decibels.
 */
#include "core/managers/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Find.h"
#include "menus/VideoPlayerView.h"
#include "progression/AchievementManager.h"

namespace jyr::managers {

namespace {
const std::string SOUNDS_ROOT = "Sounds";
const std::string MUSICS_ROOT = "Musics";
const std::string FX_ROOT = "FX";
}  // namespace

void SoundManager::InitData() {
    if (isInit) return;
    GlobalManager* registry = globalManager();

    if (GlobalViewsManager* views = GlobalViewsManager::Instance()) {
        videoPlayerView = views->videoPlayerView.Get();
        if (views::VideoPlayerView* player = videoPlayerView.Get()) {
            // Removed before being added, so that the handler is attached once even if the player
            // already has it; a double subscription would run the achievement check twice.
            player->OnShow.Remove(this, &SoundManager::ShowVideoPlayer);
            player->OnShow.Add(this, &SoundManager::ShowVideoPlayer);
            player->OnHide.Remove(this, &SoundManager::HideVideoPlayer);
            player->OnHide.Add(this, &SoundManager::HideVideoPlayer);
        }
    }

    if (registry != nullptr) {
        eng::SceneObject& registryObject = registry->Object();
        eng::AudioListener* listener = registryObject.GetComponent<eng::AudioListener>();
        // Reuses a listener already on the registry's object and adds one just when there is none.
        audioListener = listener ? listener : &registryObject.AddComponent<eng::AudioListener>();
    }

    audioRoot = utils::SceneObjectUtils::GetSceneObject(SOUNDS_ROOT, false);
    if (eng::SceneObject* root = audioRoot.Get()) {
        audioRootMusics = root->FindChild(MUSICS_ROOT);
        audioRootFX = root->FindChild(FX_ROOT);
    }
    eng::SceneObject* menuRoot =
        registry && registry->sceneManager ? registry->sceneManager->GetRootOfSceneType(ESceneType::MenuScene) : nullptr;
    audioInUIScene = utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(menuRoot, utils::UIConsts::AUDIOFX, true);
    if (!audioInUIScene) utils::JLog::Error(*this, "InitData - AudioFX is missing; sounds get objects of their own");

    audioSources.clear();
    audioPaths.clear();
    toFadeIn.clear();
    toFadeOut.clear();
    isPlaying.clear();
    // Walks the IDs as plain numbers, so the enumeration must run from 0 to COUNT - 1 without
    // gaps. IDs without a clip are entered too, with an empty name.
    for (int index = 0; index < SoundTable::COUNT; ++index) {
        const auto id = static_cast<Sounds>(index);
        audioPaths[id] = SoundTable::ClipName(id);
    }

    // Cleared first so that a mixer from an earlier scene is not kept. The mixer is reached
    // through the first audio source found under the root, which therefore needs an output group.
    audioMixer.reset();
    if (eng::SceneObject* root = audioRoot.Get()) {
        if (eng::AudioSource* first = root->GetComponentInChildren<eng::AudioSource>(true)) {
            if (first->OutputAudioMixerGroup()) audioMixer = first->OutputAudioMixerGroup()->Mixer();
        }
    }
    if (!audioMixer) utils::JLog::Error(*this, "InitData - no audio mixer under Sounds; volumes read as neutral");

    audioGroups.clear();
    // MusicGameplay serves as the upper bound and has to remain the last group. One declared after
    // it would get no entry here, and its volume would read as 1 and ignore changes.
    for (int group = 0; group <= static_cast<int>(AudioGroup::MusicGameplay); ++group) {
        audioGroups[static_cast<AudioGroup>(group)] = SoundTable::ExposedParameter(static_cast<AudioGroup>(group));
    }
    // Set even when the mixer or the AudioFX object was not found: sounds still play then, and the
    // lookups are not tried again by a further call.
    isInit = true;
}

// Looks up without creating. Null means the sound has not been used yet or its source has been
// destroyed.
eng::AudioSource* SoundManager::SourceOf(Sounds id) const {
    auto found = audioSources.find(id);
    return found == audioSources.end() ? nullptr : found->second.Get();
}

// Returns the sound's source, building it when needed: first a child of AudioFX with the sound's
// name, otherwise a new object. The clip is loaded at this point, so the first use costs more than
// later ones. IDs without a clip name give null, which callers treat as nothing to play.
eng::AudioSource* SoundManager::EnsureSource(Sounds id) {
    if (SoundTable::ClipName(id).empty()) return nullptr;
    if (eng::AudioSource* existing = SourceOf(id)) return existing;

    const std::string name = SoundTable::Name(id);
    eng::SceneObject* object = audioInUIScene ? audioInUIScene->FindChild(name) : nullptr;
    if (object == nullptr) object = &eng::CreateObject(name);
    eng::AudioSource* source = object->GetComponent<eng::AudioSource>();
    if (source == nullptr) {
        source = &object->AddComponent<eng::AudioSource>();
        // Applies to sources added here; one found in the scene keeps its own setting.
        source->SetPlayOnAwake(false);
    }
    audioSources[id] = source;
    source->SetClip(eng::AudioClip::Load(SoundTable::ClipPath(id)));
    source->SetOutputAudioMixerGroup(GetMixerGroup(id));

    eng::SceneObject* parent = SoundTable::IsMusic(id) ? audioRootMusics.Get() : audioRootFX.Get();
    // Moves the object under the music or effects root. It is then no longer a child of AudioFX,
    // so later calls depend on the entry in audioSources to find it.
    if (parent != nullptr && object->Parent() != parent) object->SetParent(parent);
    return source;
}

std::shared_ptr<eng::AudioMixerGroup> SoundManager::GetMixerGroup(Sounds id) {
    const std::string group = SoundTable::MixerGroupName(id);
    if (group.empty()) return nullptr;
    // The effects group is taken from the source sitting on the FX root, not searched by name in
    // the mixer. It can thus be available even when no mixer was found.
    if (group == SoundTable::EFFECTS_GROUP) {
        eng::AudioSource* effects = audioRootFX ? audioRootFX->GetComponent<eng::AudioSource>() : nullptr;
        return effects ? effects->OutputAudioMixerGroup() : nullptr;
    }
    return audioMixer ? audioMixer->FindGroup(group) : nullptr;
}

void SoundManager::PlayFX(Sounds id, bool loop) {
    if (!isInit) return;
    eng::AudioSource* source = EnsureSource(id);
    if (source == nullptr) return;
    // The loop flag belongs to the single source of this ID, so each request also changes it for a
    // sound already running there.
    source->SetLoop(loop);
    if (loop) {
        source->Play();
    } else {
        // A one-shot plays over one that is still sounding, so quick repeats do not cut each other
        // off. Effects are not entered in isPlaying, and the video player leaves them alone.
        source->PlayOneShot(source->Clip());
    }
}

void SoundManager::PlayFXDelayed(Sounds id, float delay, bool loop) {
    if (GlobalManager* registry = globalManager()) registry->StartCoroutine(PlayFXAfter(id, delay, loop));
}

eng::Routine SoundManager::PlayFXAfter(Sounds id, float delay, bool loop) {
    co_await eng::WaitForSeconds(delay);
    // PlayFX tests isInit when the delay is over, not when the request was made.
    PlayFX(id, loop);
}

void SoundManager::Play(Sounds id, bool fadeIn, bool loop) {
    if (!isInit) return;
    eng::AudioSource* source = EnsureSource(id);
    if (source == nullptr) return;
    source->SetLoop(loop);
    // A track that is already playing is neither restarted nor faded in again; just its loop flag
    // is updated.
    if (!source->IsPlaying()) {
        source->Play();
        if (fadeIn) {
            if (std::find(toFadeIn.begin(), toFadeIn.end(), id) == toFadeIn.end()) toFadeIn.push_back(id);
            // Starts from silence so that FadeIn can raise it. Without fadeIn the volume stays as
            // it was last set.
            source->SetVolume(0.0f);
        }
    }
    if (std::find(isPlaying.begin(), isPlaying.end(), id) == isPlaying.end()) isPlaying.push_back(id);
}

void SoundManager::Stop(Sounds id, bool fadeOut) {
    if (!isInit || SoundTable::ClipName(id).empty()) return;
    if (fadeOut) {
        // The sound goes on playing and stays in isPlaying until FadeOut has brought it to 0 and
        // stops it.
        InitFadeOut(id, true);
        return;
    }
    if (eng::AudioSource* source = SourceOf(id)) source->Stop();
    isPlaying.erase(std::remove(isPlaying.begin(), isPlaying.end(), id), isPlaying.end());
}

void SoundManager::AdjustVolume(Sounds id, float volume) {
    if (!isInit) return;
    // Creates the source if needed, so a volume can be set before the sound is first played.
    if (eng::AudioSource* source = EnsureSource(id)) source->SetVolume(volume);
}

void SoundManager::AdjustPitch(Sounds id, float pitch) {
    // Music is left out: its pitch cannot be changed through this method.
    if (!isInit || SoundTable::IsMusic(id)) return;
    if (eng::AudioSource* source = EnsureSource(id)) source->SetPitch(pitch);
}

// Asks for a rise from the current volume; it does not start the sound. An ID that has no source
// by the next update is dropped from the list.
void SoundManager::InitFadeIn(Sounds id) {
    if (!isInit || SoundTable::ClipName(id).empty()) return;
    if (std::find(toFadeIn.begin(), toFadeIn.end(), id) == toFadeIn.end()) toFadeIn.push_back(id);
    // Cancels the opposite fade. With an ID in both collections, each frame would add a step and
    // take it away again.
    toFadeOut.erase(id);
}

void SoundManager::InitFadeIn(Sounds id, float delay) {
    if (GlobalManager* registry = globalManager()) registry->StartCoroutine(FadeInAfter(id, delay));
}

eng::Routine SoundManager::FadeInAfter(Sounds id, float delay) {
    co_await eng::WaitForSeconds(delay);
    InitFadeIn(id);
}

void SoundManager::InitFadeOut(Sounds id, bool stop) {
    if (!isInit || SoundTable::ClipName(id).empty()) return;
    // A repeated request replaces the flag, so the last call decides. With stop false the sound
    // keeps playing at volume 0 and stays listed in isPlaying.
    toFadeOut[id] = stop;
    toFadeIn.erase(std::remove(toFadeIn.begin(), toFadeIn.end(), id), toFadeIn.end());
}

// Full volume 1 gives 0 dB, 0.5 gives about -6 dB, and 0 or less gives the floor of -80 dB, since
// the logarithm has no value there. Tiny inputs may fall below the floor: 0.00001 gives -100 dB,
// which DecibelToLinear reads back as 0.
float SoundManager::LinearToDecibel(float linear) { return linear > 0.0f ? 20.0f * std::log10(linear) : -80.0f; }

float SoundManager::DecibelToLinear(float decibel) {
    return decibel > -80.0f ? std::pow(10.0f, decibel / 20.0f) : 0.0f;
}

float SoundManager::GetMixerParameter(const std::string& name) {
    // Without the parameter the answer is 0 dB, which GetMixerVolume turns into a linear volume of
    // 1.
    if (!audioMixer || !audioMixer->HasParameter(name)) return 0.0f;
    return audioMixer->GetFloat(name);
}

void SoundManager::SetMixerParameter(const std::string& name, float value) {
    if (!audioMixer) return;
    // The mixer reports a parameter it does not expose.
    audioMixer->SetFloat(name, value);
}

float SoundManager::GetMixerVolume(AudioGroup group) {
    auto found = audioGroups.find(group);
    if (found == audioGroups.end()) return DecibelToLinear(0.0f);
    return DecibelToLinear(GetMixerParameter(found->second));
}

void SoundManager::SetMixerVolume(AudioGroup group, float volume) {
    auto found = audioGroups.find(group);
    if (found != audioGroups.end()) SetMixerParameter(found->second, LinearToDecibel(volume));
}

float SoundManager::GetMixerVolume(Sounds id) { return GetMixerVolume(SoundTable::VolumeGroup(id)); }

void SoundManager::ShowVideoPlayer() {
    // Sources are paused but the list is kept, since HideVideoPlayer uses it to know what to
    // resume.
    for (Sounds id : isPlaying) {
        if (eng::AudioSource* source = SourceOf(id)) source->Pause();
    }
}

void SoundManager::HideVideoPlayer() {
    for (Sounds id : isPlaying) {
        if (eng::AudioSource* source = SourceOf(id)) source->UnPause();
    }
    AchievementManager* achievements = achievementManager();
    GlobalManager* registry = globalManager();
    // The check is a routine and needs the registry to run on; without either manager the music
    // still resumes and the check is skipped.
    if (achievements != nullptr && registry != nullptr) {
        (void)registry->StartCoroutine(achievements->CheckForAchievement({model::AchievementType::Videos}));
    }
}

bool SoundManager::IsSoundPlaying(Sounds id) const {
    eng::AudioSource* source = SourceOf(id);
    // Asks the source and not the isPlaying list, because a track whose clip ran out without
    // looping stays in that list until it is stopped.
    return source != nullptr && source->IsPlaying();
}

void SoundManager::Update() {
    if (!isInit) return;
    eng::Runtime* runtime = eng::Runtime::Current();
    // Without a runtime the step is 0, so fades hold their position.
    const float dt = runtime ? runtime->time.deltaTime : 0.0f;
    FadeIn(dt);
    FadeOut(dt);
}

void SoundManager::FadeIn(float dt) {
    // Finished IDs are collected and removed after the loop, since erasing from the vector while
    // walking it would invalidate the iteration.
    std::vector<Sounds> done;
    for (Sounds id : toFadeIn) {
        eng::AudioSource* source = SourceOf(id);
        if (source == nullptr) {
            done.push_back(id);
            continue;
        }
        // Tested before the step, so a fade that reaches 1 in this frame leaves the list in the
        // next one.
        if (source->Volume() >= 1.0f) {
            source->SetVolume(1.0f);
            done.push_back(id);
            continue;
        }
        const bool quick = id == Sounds::musicGameplay && IsSoundPlaying(Sounds::missionEndFail);
        // Speed is volume per second: at a speed of 0.5, a frame of 0.02 s adds 0.01, and going
        // from 0 to 1 takes 2 s. The clamp catches the overshoot of the last step.
        source->SetVolume(std::clamp(source->Volume() + dt * (quick ? fadeSpeed_happinessFeedback : fadeSpeed), 0.0f, 1.0f));
    }
    for (Sounds id : done) toFadeIn.erase(std::remove(toFadeIn.begin(), toFadeIn.end(), id), toFadeIn.end());
}

void SoundManager::FadeOut(float dt) {
    std::vector<Sounds> done;
    for (const auto& [id, stop] : toFadeOut) {
        eng::AudioSource* source = SourceOf(id);
        if (source == nullptr) {
            done.push_back(id);
            continue;
        }
        if (source->Volume() <= 0.0f) {
            done.push_back(id);
            if (stop) {
                source->Stop();
                // Volume goes back to 1 after the stop, because the source is reused and a later
                // Play without a fade would otherwise be silent.
                source->SetVolume(1.0f);
                isPlaying.erase(std::remove(isPlaying.begin(), isPlaying.end(), id), isPlaying.end());
            }
            continue;
        }
        // The two happiness sounds use the feedback speed; other IDs fade at the general one.
        const bool quick = id == Sounds::happinessGain || id == Sounds::happinessLoss;
        source->SetVolume(std::clamp(source->Volume() - dt * (quick ? fadeSpeed_happinessFeedback : fadeSpeed), 0.0f, 1.0f));
    }
    for (Sounds id : done) toFadeOut.erase(id);
}

}  // namespace jyr::managers
