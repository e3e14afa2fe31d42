/*
 * Exercises the sound manager against a headless audio backend: which voices sound, how volumes
 * move as frames are stepped, and how mixer volumes convert to decibels. SetUp writes the mixer
 * and clip assets and fetches the manager from the registry. BuildSoundObjects then creates the
 * scene objects, and InitData has to come after it because it looks those objects up. Results are
 * read from the audio sources, the backend's voices and the manager's own lists, with kit.Frames
 * advancing time where a fade is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "core/managers/SoundManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/object/SceneObject.h"
#include "menus/VideoPlayerView.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/EngineServices.h"

namespace {

using jyr::managers::AudioGroup;
using jyr::managers::SoundManager;
using jyr::managers::Sounds;

// The parameter values are decibels, so 0 means full volume. Tests compare routing against the
// nested group names, for example "Gameplay" under Music and "effects" under FX.
const char* const MIXER = R"(<AudioMixer name="Main">
  <Group name="Master">
    <Group name="Music"><Group name="Home"/><Group name="Gameplay"/><Group name="Selection"/><Group name="Phase3D"/></Group>
    <Group name="FX"><Group name="effects"/><Group name="Validation"/><Group name="Feedback negatif"/></Group>
  </Group>
  <Parameter name="MasterVolume" value="0"/><Parameter name="MusicVolume" value="0"/>
  <Parameter name="FXVolume" value="0"/><Parameter name="MusicPhase3DVolume" value="0"/>
  <Parameter name="MusicHomeVolume" value="0"/><Parameter name="MusicSelectionVolume" value="0"/>
  <Parameter name="MusicGameplayVolume" value="0"/>
</AudioMixer>)";

// A registry, the "Sounds" roots of the main scene with the mixer's sources,
// and the menu scene's "AudioFX".
class SoundManagerTest : public testing_support::MarevoFixture {
protected:
    void SetUp() override {
        kit::AttachEngineServices(kit.Engine());
        kit.WriteAsset("Audio/Main.mixer", MIXER);
        // Sixty seconds is far longer than the 3.75 seconds of frames in the longest test, so a
        // music found silent was stopped or paused and did not simply run out.
        for (const char* clip : {"Musics/Vandrel Home MV1 2 min", "Musics/Vandrel Gameplay MV1",
                                 "Musics/Vandrel Phase 3D MV1 2 min", "FX/Vandrel Mission Failed"}) {
            kit.WriteAsset(std::string("Sounds/") + clip + ".clip", "length=60\n");
        }
        kit.WriteAsset("Sounds/FX/Vandrel Clic v2_2.clip", "length=0.5\n");
        CreateMainRoot();
        registry = jyr::managers::GlobalManager::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null registry.
        ASSERT_NE(registry, nullptr);
        sound = registry->soundManager.get();
    }

    // Must run before InitData. With withMixer false the sources get no output group, which leaves
    // the manager no mixer to find; with withAudioFX false the menu root exists but has no
    // children.
    void BuildSoundObjects(bool withAudioFX = true, bool withMixer = true) {
        eng::SceneObject& root = eng::CreateObject("Sounds");
        AddRoutedSource(root.CreateChild("Musics"), withMixer ? "Music" : "");
        AddRoutedSource(root.CreateChild("FX"), withMixer ? "effects" : "");
        eng::SceneObject& menu = eng::CreateObject("UIMenu");
        if (withAudioFX) menu.CreateChild("Canvas").CreateChild("AudioFX");
        registry->sceneManager->sceneRootBySceneType[jyr::managers::ESceneType::MenuScene] = &menu;
    }
    void Init() {
        BuildSoundObjects();
        sound->InitData();
    }
    static void AddRoutedSource(eng::SceneObject& object, const std::string& group) {
        auto& source = object.AddComponent<eng::AudioSource>();
        // Otherwise these sources could start by themselves and add voices that do not come from
        // the manager.
        source.SetPlayOnAwake(false);
        if (!group.empty()) source.SetOutputAudioMixerGroup(eng::Audio::Mixer("Audio/Main")->FindGroup(group));
    }

    eng::HeadlessAudioBackend& Backend() { return *eng::Audio::Headless(); }
    // Dereferences the lookup, so the id must already have a source; call it after InitData.
    eng::AudioSource& Source(Sounds id) { return *sound->SourceOf(id); }

    jyr::managers::GlobalManager* registry = nullptr;
    // Borrowed from the registry, which owns the manager; it dangles once that field is
    // reassigned.
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, NothingHappensBeforeInitialisation) {
    BuildSoundObjects();
    sound->PlayFX(Sounds::clic, false);
    sound->Play(Sounds::musicMenu, true, true);
    sound->AdjustVolume(Sounds::musicMenu, 0.5f);
    sound->InitFadeOut(Sounds::musicMenu, true);
    EXPECT_TRUE(Backend().Played().empty());
    EXPECT_TRUE(sound->audioSources.empty());
}

TEST_F(SoundManagerTest, OneShotsOverlapWhileLoopsRestart) {
    Init();
    // With looping on, the second call replaces the first voice; with it off, each call adds one.
    // No frames run in between, so the half-second clip cannot end before it is counted.
    sound->PlayFX(Sounds::clic, true);
    sound->PlayFX(Sounds::clic, true);
    EXPECT_EQ(Backend().Sounding("Vandrel Clic v2_2"), 1);
    sound->Stop(Sounds::clic, false);

    sound->PlayFX(Sounds::clic, false);
    sound->PlayFX(Sounds::clic, false);
    EXPECT_EQ(Backend().Sounding("Vandrel Clic v2_2"), 2);
    EXPECT_TRUE(sound->isPlaying.empty());

    // The source lives under the effects root, routed to the effects group.
    eng::AudioSource& clic = Source(Sounds::clic);
    EXPECT_EQ(clic.Object().Name(), "clic");
    EXPECT_EQ(clic.Object().Parent()->Name(), "FX");
    EXPECT_EQ(clic.OutputAudioMixerGroup()->Name(), "effects");
}

TEST_F(SoundManagerTest, MusicFadesInOverTwoSecondsAndPlayingAgainChangesNothing) {
    Init();
    sound->Play(Sounds::musicGameplay, true, true);
    EXPECT_EQ(Source(Sounds::musicGameplay).Volume(), 0.0f);
    EXPECT_EQ(Source(Sounds::musicGameplay).OutputAudioMixerGroup()->Name(), "Gameplay");
    EXPECT_EQ(Source(Sounds::musicGameplay).Object().Parent()->Name(), "Musics");

    // Four frames of 0.25 s make one second, half of the two-second fade, hence 0.5. Five more
    // bring the total to 2.25 s, past the end, so the volume must be held at 1 and the entry
    // dropped from toFadeIn.
    kit.Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(Source(Sounds::musicGameplay).Volume(), 0.5f);
    kit.Frames(5, 0.25f);
    EXPECT_EQ(Source(Sounds::musicGameplay).Volume(), 1.0f);
    EXPECT_TRUE(sound->toFadeIn.empty());

    const std::size_t voices = Backend().Played().size();
    // A restarted fade would show here as volume 0 and a new entry in toFadeIn.
    sound->Play(Sounds::musicGameplay, true, true);
    EXPECT_EQ(Backend().Played().size(), voices);
    EXPECT_EQ(Source(Sounds::musicGameplay).Volume(), 1.0f);
    EXPECT_TRUE(sound->toFadeIn.empty());
    EXPECT_EQ(sound->isPlaying, std::vector<Sounds>{Sounds::musicGameplay});
}

TEST_F(SoundManagerTest, GameplayMusicFadesInFasterWhileTheMissionFailedSoundPlays) {
    Init();
    sound->PlayFX(Sounds::missionEndFail, false);
    sound->Play(Sounds::musicGameplay, true, true);
    // Half a second yields 0.75, a rate of 1.5 per second; the normal 0.5 per second would give
    // 0.25.
    kit.Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Source(Sounds::musicGameplay).Volume(), 0.75f);
}

TEST_F(SoundManagerTest, AStoppingFadeOutStopsAndResetsTheVolumeUnlessAFadeInCancelsIt) {
    Init();
    sound->Play(Sounds::musicDiorama, false, true);
    sound->Stop(Sounds::musicDiorama, true);
    kit.Frames(9, 0.25f);
    EXPECT_FALSE(Source(Sounds::musicDiorama).IsPlaying());
    EXPECT_EQ(Source(Sounds::musicDiorama).Volume(), 1.0f);
    EXPECT_TRUE(sound->isPlaying.empty());

    sound->Play(Sounds::musicDiorama, false, true);
    sound->Stop(Sounds::musicDiorama, true);
    kit.Frames(2, 0.25f);
    sound->InitFadeIn(Sounds::musicDiorama);
    // Reaching 1 within one second shows that the fade-in continues from the partly lowered
    // volume: from 0 at 0.5 per second it would get no further than 0.5.
    kit.Frames(4, 0.25f);
    EXPECT_TRUE(Source(Sounds::musicDiorama).IsPlaying());
    EXPECT_EQ(Source(Sounds::musicDiorama).Volume(), 1.0f);
}

TEST_F(SoundManagerTest, MixerVolumesAreExposedInDecibels) {
    Init();
    struct Case {
        AudioGroup group;
        float volume;
        const char* parameter;
        float decibels;
    };
    // Volume v converts as 20 * log10(v): 0.1 gives -20 dB and 1 gives 0 dB. Zero has no logarithm
    // and is floored at -80 dB. That floor must read back as 0, since 10^(-80/20) is 0.0001 and
    // would miss the 1e-6 tolerance.
    for (const Case& c : {Case{AudioGroup::Music, 0.0f, "MusicVolume", -80.0f}, Case{AudioGroup::FX, 1.0f, "FXVolume", 0.0f},
                          Case{AudioGroup::Master, 0.1f, "MasterVolume", -20.0f}}) {
        sound->SetMixerVolume(c.group, c.volume);
        EXPECT_FLOAT_EQ(sound->GetMixerParameter(c.parameter), c.decibels) << c.parameter;
        EXPECT_NEAR(sound->GetMixerVolume(c.group), c.volume, 1e-6f) << c.parameter;
    }
    EXPECT_EQ(sound->GetMixerParameter("NoSuchVolume"), 0.0f);
}

TEST_F(SoundManagerTest, TheVideoPlayerPausesTheMusicsButNotTheEffects) {
    Init();
    sound->Play(Sounds::musicMenu, false, true);
    sound->PlayFX(Sounds::clic, false);
    auto* player = jyr::managers::GlobalViewsManager::Instance()->videoPlayerView.Get();
    ASSERT_NE(player, nullptr);
    // InitData has subscribed exactly once, so each Invoke below runs a single handler.
    EXPECT_EQ(player->OnShow.Count(), 1u);

    player->OnShow.Invoke();
    EXPECT_FALSE(Source(Sounds::musicMenu).IsPlaying());
    EXPECT_EQ(Backend().Sounding("Vandrel Clic v2_2"), 1);
    player->OnHide.Invoke();
    EXPECT_TRUE(Source(Sounds::musicMenu).IsPlaying());
}

TEST_F(SoundManagerTest, PitchLeavesMusicsAlone) {
    Init();
    sound->Play(Sounds::musicMenu, false, true);
    sound->AdjustPitch(Sounds::musicMenu, 2.0f);
    sound->AdjustPitch(Sounds::clic, 2.0f);
    EXPECT_EQ(Source(Sounds::musicMenu).Pitch(), 1.0f);
    EXPECT_EQ(Source(Sounds::clic).Pitch(), 2.0f);
}

TEST_F(SoundManagerTest, AMissingAudioFXAndMixerAreReportedAndReadAsNeutral) {
    BuildSoundObjects(false, false);
    sound->InitData();
    EXPECT_TRUE(kit.Log().ContainsError("AudioFX"));
    EXPECT_TRUE(kit.Log().ContainsError("no audio mixer"));
    // With no mixer to ask, the volume reads as 1, and the setter must cope with its absence too.
    EXPECT_EQ(sound->GetMixerVolume(AudioGroup::Music), 1.0f);
    sound->SetMixerVolume(AudioGroup::Music, 0.5f);

    sound->PlayFX(Sounds::clic, false);
    EXPECT_EQ(Backend().Sounding("Vandrel Clic v2_2"), 1);
    EXPECT_EQ(Source(Sounds::clic).OutputAudioMixerGroup(), nullptr);
}

}  // namespace
