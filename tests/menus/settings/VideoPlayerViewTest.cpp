/*
 * Exercises the video popup in the booted scenes: where a video and its subtitles are loaded from,
 * how playback follows the controls, and what happens on closing, on losing focus and at the end.
 * Most tests bind the two address providers and then start a video through one helper, which sets
 * the source, shows the popup, plays and lets three frames pass. Results are read from the view as
 * well as from the platform player beneath it. The providers answer from fixture members and count
 * their calls, so a test can change the addresses later and see whether the view asks again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/managers/SoundManager.h"
#include "core/views/PauseView.h"
#include "data/views/LocalisationView.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "menus/SettingsView.h"
#include "menus/VideoPlayerView.h"
#include "tests/menus/settings/SettingsFixture.h"

namespace {

using jyr::views::Loc_Language;
using jyr::views::VideoPlayerView;

const std::string SD = "http://127.0.0.1:9/videos/sd/";
const std::string HD = "http://127.0.0.1:9/videos/hd/";

class VideoPlayerViewTest : public settings_test::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        if (HasFatalFailure()) return;
        video = Views().videoPlayerView.Get();
        ASSERT_NE(video, nullptr);
        // Hands over the same localisation view whose language SetLanguage changes, as the
        // subtitle path depends on it.
        video->InitLocalisation(Views().localisationView.Get());
        player = video->player.Get();
        ASSERT_NE(player, nullptr);
    }
    // Kept out of SetUp so that a test can also run the view with no providers at all.
    void BindProviders() {
        video->GetSDURL = [this] {
            ++sdReads;
            return sd;
        };
        video->GetHDURL = [this] {
            ++hdReads;
            return hd;
        };
    }
    // What the mission popup's video button does.
    void PlayVideo(const std::string& id) {
        video->SetSrc(id, false);
        video->Show();
        video->Play();
        kit.Frames(3);
    }
    void SetLanguage(Loc_Language language) { Views().localisationView->currentLang = language; }

    VideoPlayerView* video = nullptr;
    eng::VideoPlayer* player = nullptr;
    std::string sd = SD, hd = HD;
    int sdReads = 0, hdReads = 0;
};

TEST_F(VideoPlayerViewTest, TheFirstVideoReadsBothBasesOnceAndLaterChangesDoNotReachTheView) {
    BindProviders();
    video->SetSrc("V_Intro", false);
    EXPECT_EQ(player->Source(), SD + "V_Intro.mp4");
    sd = "http://elsewhere/sd/";
    hd = "http://elsewhere/hd/";
    // HD is wanted here for the first time, yet the old HD base must be used: the first SetSrc has
    // already read both bases, whichever quality it asked for.
    video->SetSrc("V_Intro", true);
    EXPECT_EQ(player->Source(), HD + "V_Intro.mp4");
    EXPECT_EQ(sdReads, 1);
    EXPECT_EQ(hdReads, 1);
    EXPECT_EQ(video->_currentVideoID, "V_Intro");
}

TEST_F(VideoPlayerViewTest, WithoutProvidersThePathIsTheIdAndMp4) {
    video->SetSrc("V_Intro", false);
    EXPECT_EQ(player->Source(), "V_Intro.mp4");
}

// An empty subtitle string means that no subtitles are expected for that language.
struct SubtitleCase {
    const char* name;
    Loc_Language language;
    bool hd;
    std::string subtitles;
};

class VideoSubtitlesTest : public VideoPlayerViewTest, public ::testing::WithParamInterface<SubtitleCase> {};

TEST_P(VideoSubtitlesTest, SubtitlesFollowTheLanguageFromTheSdBase) {
    const SubtitleCase& c = GetParam();
    BindProviders();
    SetLanguage(c.language);
    video->SetSrc("V_Intro", c.hd);
    EXPECT_EQ(player->SubtitleSource(), c.subtitles);
}

// The Brazilian case asks for HD but still takes its subtitles from the SD base. The id is lowered
// for the subtitle file, from "V_Intro" to "v_intro", although the video path keeps its capitals.
INSTANTIATE_TEST_SUITE_P(
    Languages, VideoSubtitlesTest,
    ::testing::Values(SubtitleCase{"English", Loc_Language::English, false, ""},
                      SubtitleCase{"French", Loc_Language::French, false, SD + "sub/fr/v_intro.srt"},
                      SubtitleCase{"BrazilianInHd", Loc_Language::Brazilian_Portuguese, true,
                                   SD + "sub/br_po/v_intro.srt"},
                      SubtitleCase{"Portuguese", Loc_Language::Portuguese, false, SD + "sub/po/v_intro.srt"}),
    [](const ::testing::TestParamInfo<SubtitleCase>& info) { return std::string(info.param.name); });

TEST_F(VideoPlayerViewTest, TheFirstFrameSwitchesThePlayControlsOnAtHalfVolume) {
    BindProviders();
    PlayVideo("V_Intro");
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(video->playPauseToggle->IsOn());
    EXPECT_TRUE(video->fullScreenToggle->IsOn());
    EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
    EXPECT_FALSE(video->hdSdToggle->Object().IsActiveSelf());
    EXPECT_TRUE(ui.Find(UI("Video/Popup/Footer_mask"))->IsActiveInHierarchy()) << "controls shown from binding on";
}

TEST_F(VideoPlayerViewTest, TheCloseButtonPausesHidesClosesAndTellsOnceSoSoundsResume) {
    jyr::managers::SoundManager& sound = *Registry().soundManager;
    sound.InitData();
    sound.Play(jyr::managers::Sounds::musicMenu, false, true);
    // Makes sure the music is really playing first; otherwise the later check that the video
    // paused it would prove nothing.
    ASSERT_TRUE(sound.SourceOf(jyr::managers::Sounds::musicMenu)->IsPlaying());
    int hidden = 0;
    video->OnHide.Add(eng::HandlerKey::Explicit(this), [&] { ++hidden; }).Release();

    BindProviders();
    PlayVideo("V_Intro");
    EXPECT_TRUE(video->IsVisible());
    EXPECT_FALSE(sound.SourceOf(jyr::managers::Sounds::musicMenu)->IsPlaying()) << "paused while the video shows";

    ASSERT_TRUE(ui.Tap(UI("Video/Popup/Header_mask/Content/Close_Button")));
    kit.Frames(2);
    // Closing passes through pausing, hiding and closing the player, but listeners must hear of it
    // just once.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(video->IsVisible());
    EXPECT_EQ(player->State(), eng::VideoState::Closed);
    EXPECT_TRUE(sound.SourceOf(jyr::managers::Sounds::musicMenu)->IsPlaying());
    EXPECT_FALSE(ui.Find(UI("Video/Popup"))->IsActiveSelf());
}

TEST_F(VideoPlayerViewTest, TheTimelineFollowsThePlayerAndOnlyAHandMoveSeeks) {
    BindProviders();
    PlayVideo("V_Intro");
    kit.Frames(60);
    eng::Slider& timeline = *video->timelineSlider;
    EXPECT_FLOAT_EQ(timeline.GetMaxValue(), static_cast<float>(eng::VideoPlayer::DEFAULT_LENGTH * 1000.0));
    // The slider counts in milliseconds and the player in seconds. One frame at 60 per second is
    // about 16.7 ms, and one more is allowed for rounding.
    EXPECT_NEAR(timeline.GetValue(), player->Time() * 1000.0, 1000.0 / 60.0 + 1.0) << "at most a frame behind";
    const double before = player->Time();
    kit.Frames(30);
    // Thirty frames are half a second of playing. If the slider's own updates were taken for
    // seeks, the player's time would be thrown off this pace.
    EXPECT_NEAR(player->Time() - before, 0.5, 0.02) << "the per-frame writes never seek";

    ASSERT_TRUE(ui.Tap(UI("Video/Popup/Footer_mask/Content/Timeline_Slider")));
    EXPECT_NEAR(player->Time(), eng::VideoPlayer::DEFAULT_LENGTH / 2.0, 0.1) << "a tap in the middle seeks there";
}

TEST_F(VideoPlayerViewTest, TheShownPopupLiesOverTheTopBarButtons) {
    int opened = 0;
    // This callback only counts, so the button stays in place and can be tapped again later in the
    // test.
    Views().settingsView->OnSettingsPopupOpen = [&] { ++opened; };
    ASSERT_TRUE(ui.Tap(UI("Settings_Button")));
    ASSERT_EQ(opened, 1);
    BindProviders();
    PlayVideo("V_Intro");
    // The tap itself still succeeds, but the count must not move while the popup covers the
    // button.
    ASSERT_TRUE(ui.Tap(UI("Settings_Button")));
    EXPECT_EQ(opened, 1) << "the video popup takes the tap";
    video->QuitVideo();
    kit.Frames(2);
    ASSERT_TRUE(ui.Tap(UI("Settings_Button")));
    EXPECT_EQ(opened, 2);
}

TEST_F(VideoPlayerViewTest, TheAppPausePausesAndResumingPlaysOnlyWhenThePlayToggleIsOn) {
    BindProviders();
    PlayVideo("V_Intro");
    Views().pauseView->enabledPause = true;
    eng::Application::SetFocus(false);
    EXPECT_EQ(player->State(), eng::VideoState::Paused);
    eng::Application::SetFocus(true);
    EXPECT_TRUE(player->IsPlaying());

    // Switching the toggle off pauses the player by itself. The focus round trip after it must
    // leave the video paused, since regaining focus resumes only what the toggle says is playing.
    video->playPauseToggle->SetIsOn(false);
    EXPECT_EQ(player->State(), eng::VideoState::Paused);
    eng::Application::SetFocus(false);
    eng::Application::SetFocus(true);
    EXPECT_EQ(player->State(), eng::VideoState::Paused);
    // The focus is set through static calls and is not tied to this fixture, so it is put back for
    // the tests that follow.
    eng::Application::Reset();
}

TEST_F(VideoPlayerViewTest, AVideoThatEndsClosesThePopupUnlessSomeoneListensForTheEnd) {
    BindProviders();
    int ends = 0, hides = 0;
    // The two subscriptions of this test use the same owner with different numbers, which keeps
    // their keys apart.
    video->OnHide.Add(eng::HandlerKey::Explicit(this, 1), [&] { ++hides; }).Release();
    PlayVideo("V_Intro");
    // At 60 frames a second this is 11 seconds, enough for the video to reach its end.
    kit.Frames(660);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(video->IsVisible());

    video->OnEnd.Add(eng::HandlerKey::Explicit(this, 2), [&] { ++ends; }).Release();
    PlayVideo("V_Intro");
    kit.Frames(660);
    EXPECT_EQ(ends, 1);
    // With a listener for the end, the popup stays open and the hide count remains at the 1 from
    // the first run; closing is then left to the listener.
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(video->IsVisible());
}

}  // namespace
