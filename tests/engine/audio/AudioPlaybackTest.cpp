/*
 * Drives AudioPlayback sources against the headless backend, with time moved by hand through
 * Advance. The backend offers two views: Played() logs each start and keeps it after the sound is
 * over, while Sounding() and ActiveVoices() show what is live now. The tests compare the two to
 * tell a restart from a stacked voice, or an ended sound from one that never began. Backend state
 * is global, so the fixture resets it before and after each test.
 */
#include "engine/audio/AudioPlayback.h"

#include <gtest/gtest.h>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/runtime/Console.h"

namespace {

using eng::Audio;
using eng::AudioClip;
using eng::AudioPlayback;

class AudioPlaybackTest : public testing::Test {
protected:
    void SetUp() override { Audio::Reset(); }
    void TearDown() override { Audio::Reset(); }

    // Dereferences without a check, so it holds only while the headless backend is the one in use.
    eng::HeadlessAudioBackend& Backend() { return *Audio::Headless(); }
    void Advance(double seconds) { Audio::Backend().Advance(seconds); }

    // The second argument is the length in seconds; the times advanced below are worked out from
    // 0.5 and 4.0.
    std::shared_ptr<const AudioClip> click = std::make_shared<AudioClip>("Vandrel Clic v2_2", 0.5);
    std::shared_ptr<const AudioClip> music = std::make_shared<AudioClip>("Vandrel Gameplay MV1", 4.0);
};

TEST_F(AudioPlaybackTest, TwoOneShotsOfOneClipOverlap) {
    AudioPlayback source("clic");
    source.PlayOneShot(click);
    Advance(0.2);
    source.PlayOneShot(click);
    EXPECT_EQ(Backend().Sounding("Vandrel Clic v2_2"), 2);
    EXPECT_TRUE(source.IsPlaying());

    Advance(0.35);  // the first has ended, the second has 0.15 s to go
    EXPECT_EQ(Backend().Sounding("Vandrel Clic v2_2"), 1);
    // 0.75 s in all, past the second shot's end at 0.2 + 0.5 = 0.7.
    Advance(0.2);
    EXPECT_EQ(Backend().Sounding("Vandrel Clic v2_2"), 0);
    EXPECT_FALSE(source.IsPlaying());
    // Both sounds are over, yet their log entries remain.
    ASSERT_EQ(Backend().Played().size(), 2u);
    EXPECT_TRUE(Backend().Played()[1].oneShot);
    EXPECT_EQ(Backend().Played()[1].sourceName, "clic");
}

TEST_F(AudioPlaybackTest, PlayingALoopingSourceAgainRestartsItWithoutStacking) {
    AudioPlayback source("musicGameplay");
    source.SetClip(music);
    source.SetLoop(true);
    source.Play();
    Advance(5.0);  // wrapped once
    // 5.0 s into a 4.0 s loop leaves 1.0.
    EXPECT_NEAR(source.Time(), 1.0, 1e-9);
    source.Play();
    // The second Play replaces the running voice: one sounds, from time 0, though two starts were
    // logged.
    EXPECT_EQ(Backend().Sounding("Vandrel Gameplay MV1"), 1);
    EXPECT_EQ(source.Time(), 0.0);
    EXPECT_EQ(Backend().Played().size(), 2u);
    Advance(100.0);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioPlaybackTest, PauseKeepsTheTimeStopForgetsItAndAShotEndsAtItsLength) {
    AudioPlayback source("fx");
    source.SetClip(music);
    source.SetPitch(2.0f);
    source.Play();
    source.PlayOneShot(click);
    Advance(1.0);  // two seconds of clip at pitch 2; the click is over
    EXPECT_NEAR(source.Time(), 2.0, 1e-9);

    source.Pause();
    // Longer than the whole clip, so a pause that let time run would show.
    Advance(10.0);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 2.0, 1e-9);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // From 2.0, one second at pitch 2 reaches 4.0, exactly the length. A source that doesn't loop
    // ends there, and its time goes back to 0.
    Advance(1.0);  // reaches the clip's end
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);

    source.Play();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Backend().ActiveVoices().empty());
}

TEST_F(AudioPlaybackTest, SettingsReachTheVoicesAndAreClamped) {
    auto mixer = eng::AudioMixer::Create("Main");
    auto master = mixer->AddGroup("Master");
    auto effects = mixer->AddGroup("effects");
    AudioPlayback source("fx");
    source.SetClip(music);
    source.SetOutputAudioMixerGroup(effects);
    source.Play();
    source.PlayOneShot(click, 0.5f);
    // Volume, mute and pitch change after both voices have started, so the checks below show that
    // mute reaches voices already sounding. Out-of-range values are clamped: 1.7 becomes 1 and 9
    // becomes 3.
    source.SetVolume(1.7f);
    source.SetMute(true);
    source.SetPitch(9.0f);

    EXPECT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(source.Pitch(), 3.0f);
    const auto voices = Backend().ActiveVoices();
    ASSERT_EQ(voices.size(), 2u);
    for (const auto& voice : voices) {
        EXPECT_TRUE(voice.settings.mute);
        EXPECT_EQ(voice.settings.group, effects);
    }
    // Voices are listed in starting order: the music at 0, the shot at 1. The shot's own 0.5 scale
    // is kept apart from the source's volume.
    EXPECT_EQ(voices[1].settings.clip, click) << "a one-shot keeps its own clip";
    EXPECT_EQ(voices[1].settings.volumeScale, 0.5f);
    // AddGroup was given no parent for the second group, which went under the first.
    EXPECT_EQ(effects->Parent(), master);
}

TEST_F(AudioPlaybackTest, NothingToPlayIsHandledQuietlyOrReported) {
    eng::ConsoleCapture console;
    AudioPlayback source("empty");
    // Play and Pause without a clip log nothing; only the null one-shot accounts for the single
    // error expected below.
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(Backend().Played().empty());
    EXPECT_EQ(console.Texts(eng::ConsoleStream::Error),
              std::vector<std::string>{"Audio: PlayOneShot on \"empty\" was given no clip"});
}

TEST_F(AudioPlaybackTest, ADestroyedSourceFallsSilent) {
    {
        // The inner block ends the source's life before the check. Since it loops, its voice would
        // not run out by itself.
        AudioPlayback source("short-lived");
        source.SetClip(music);
        source.SetLoop(true);
        source.Play();
    }
    EXPECT_TRUE(Backend().ActiveVoices().empty());
}

}  // namespace
