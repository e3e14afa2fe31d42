/*
 * Plays clips that are never decoded and checks the player's events, time and state as frames
 * pass. A handler added in SetUp records each event with the engine time, and the tests step the
 * runtime by hand to make them arrive. The length comes from a text file beside the clip, or from
 * a default when that gives none.
 */
#include "engine/platform/VideoPlayer.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::VideoEventType;
using eng::VideoPlayer;

class VideoPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        player.events.Add(eng::HandlerKey::Explicit(this), [this](VideoPlayer& p, VideoEventType type) {
            seen.push_back({type, kit.Time().time});
            EXPECT_EQ(&p, &player);
        }).Release();
    }

    std::vector<VideoEventType> Types() const {
        std::vector<VideoEventType> types;
        for (const auto& [type, at] : seen) types.push_back(type);
        return types;
    }

    // Shuts the runtime down while the fixture is whole. The handler writes to seen, which is
    // destroyed before kit because it is declared after it.
    void TearDown() override { kit.Shutdown(); }
    // Each frame lasts 0.1 s, so ten frames make one second at a time scale of 1.
    void Frames(int count) { kit.Frames(count, 0.1f); }

    // Must stay first: the next two members are initialised from the running runtime.
    kit::Runtime kit;
    kit::TempDir& dir = kit.Temp();
    VideoPlayer& player = eng::CreateObject("Video").AddComponent<VideoPlayer>();
    std::vector<std::pair<VideoEventType, double>> seen;
};

TEST_F(VideoPlayerTest, OpenThenPlayRaisesPreparedStartedAndFinishedAfterItsScaledLength) {
    std::ofstream(dir / "intro.mp4") << "not decoded";
    std::ofstream(dir / "intro.mp4.length") << "3.0\n";
    player.Open((dir / "intro.mp4").string());
    player.Play();
    EXPECT_TRUE(seen.empty()) << "preparing takes a frame";

    Frames(1);
    // Play was requested before the clip was ready, so both events come in the same frame, in this
    // order.
    EXPECT_EQ(Types(), (std::vector<VideoEventType>{VideoEventType::Prepared, VideoEventType::Started}));
    EXPECT_EQ(player.Length(), 3.0);

    kit.Time().timeScale = 0.0f;
    Frames(50);
    EXPECT_EQ(player.Time(), 0.0) << "frozen while the time scale is 0";
    kit.Time().timeScale = 2.0f;
    Frames(14);  // 2.8 s of scaled time
    EXPECT_TRUE(player.IsPlaying());
    // Each frame now adds 0.2 s, and the fifteenth reaches 15 x 0.2 = 3.0 s, the end of the clip.
    Frames(1);
    ASSERT_EQ(Types().size(), 3u);
    EXPECT_EQ(Types()[2], VideoEventType::Finished);
    EXPECT_NEAR(player.Time(), 3.0, 1e-9);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, PauseSeekStopAndReplayKeepTheTimeConsistent) {
    // The second argument starts playback without a call to Play. The first frame prepares the
    // clip at time 0, the next ten bring it to 1.0 s, and the ten after Pause add nothing.
    player.Open("https://content.example/sd/video_1.mp4", true);
    Frames(1);
    EXPECT_EQ(player.Length(), VideoPlayer::DEFAULT_LENGTH);
    Frames(10);
    player.Pause();
    Frames(10);
    EXPECT_NEAR(player.Time(), 1.0, 1e-6);
    player.Seek(99);
    EXPECT_EQ(player.Time(), VideoPlayer::DEFAULT_LENGTH);
    // Resuming at the end does not rewind, so the next frame finishes the clip. A Play after
    // Finished does go back to 0.
    player.Play();
    Frames(1);
    EXPECT_EQ(Types().back(), VideoEventType::Finished);
    player.Play();
    EXPECT_EQ(player.Time(), 0.0) << "playing after the end starts over";
    player.Stop();
    // Stop keeps the clip prepared, whereas Close drops it and its length.
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_FALSE(player.IsPlaying());
    player.Close();
    EXPECT_EQ(player.State(), eng::VideoState::Closed);
    EXPECT_EQ(player.Length(), 0.0);
}

TEST_F(VideoPlayerTest, AMissingFileRaisesError) {
    eng::ConsoleCapture console;
    player.Open((dir / "missing.mp4").string(), true);
    // Several frames pass to show that the error is raised once and not repeated.
    Frames(3);
    EXPECT_EQ(Types(), std::vector<VideoEventType>{VideoEventType::Error});
    EXPECT_EQ(player.ErrorText(), "video not found: " + (dir / "missing.mp4").string());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(console.Contains("video not found"));
}

TEST_F(VideoPlayerTest, UnreadableSidecarFallsBackToTheDefaultLength) {
    eng::ConsoleCapture console;
    std::ofstream(dir / "clip.mp4") << "x";
    std::ofstream(dir / "clip.mp4.length") << "long";
    player.Open((dir / "clip.mp4").string());
    // Prepare without Play yields Prepared and no Started. The unreadable length costs one warning
    // and does not stop the clip from opening.
    player.Prepare();
    Frames(1);
    EXPECT_EQ(Types(), std::vector<VideoEventType>{VideoEventType::Prepared});
    EXPECT_EQ(player.Length(), VideoPlayer::DEFAULT_LENGTH);
    EXPECT_EQ(console.Texts(eng::ConsoleStream::Warning).size(), 1u);
}

}  // namespace
