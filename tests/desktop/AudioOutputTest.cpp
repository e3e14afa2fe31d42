// Sound through SDL2_mixer, recorded from the mixer's output: SDL's disk
// audio driver writes the device to nowhere as fast as it can, and a post-mix
// hook hands every mixed buffer to the test.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/sdl/MixerGain.h"
#include "engine/platform/sdl/SdlMixerBackend.h"

namespace {

// The peak of the mixed output over the buffers after the ones it skips.
class Recording {
public:
    // SDL_mixer takes a plain function and a user pointer, so the recording travels as `self`. The
    // call comes on the audio thread, not the test's.
    static void Hook(void* self, Uint8* stream, int bytes) { static_cast<Recording*>(self)->Take(stream, bytes); }

    // Blocks until `count` more buffers were mixed past `skip` ones; answers their peak.
    int PeakOfNext(int skip, int count) {
        // The counters restart under the lock, so the audio thread never sees half of a new
        // request. With skip 2 and count 10, buffers 0 and 1 pass unmeasured, 2 to 11 are
        // measured, and the wait ends once 12 have been counted.
        std::unique_lock lock(mutex);
        buffers = 0;
        skipped = skip;
        wanted = count;
        peak = 0;
        // Waiting releases the mutex, which lets Take run. There is no timeout: this returns only
        // when the mixer has delivered enough buffers.
        done.wait(lock, [&] { return buffers >= skipped + wanted; });
        return peak;
    }

private:
    void Take(const Uint8* stream, int bytes) {
        std::lock_guard lock(mutex);
        // The upper bound keeps buffers that arrive before the waiting test wakes from changing
        // the peak it is about to read.
        if (buffers >= skipped && buffers < skipped + wanted) {
            const auto* samples = reinterpret_cast<const Sint16*>(stream);
            // Reads the stream as 16-bit samples, all channels together. The magnitude is taken as
            // an int because that of -32768 does not fit in a Sint16.
            for (int i = 0; i < bytes / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        if (++buffers >= skipped + wanted) done.notify_all();
    }
    std::mutex mutex;
    std::condition_variable done;
    // Shared by the test and audio threads, so touched only under the mutex. With all of them
    // zero, buffers mixed before the first request are counted but not measured.
    int buffers = 0, skipped = 0, wanted = 0, peak = 0;
};

class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these when its audio starts, so they must be set before the backend opens.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        auto opened = eng::SdlMixerBackend::Open();
        // Skipping leaves SetUp here with a null backend; the test body does not run, but TearDown
        // still does.
        if (!opened) GTEST_SKIP() << "no audio output to record: " << opened.error;
        backend = std::move(*opened);
        Mix_SetPostMix(&Recording::Hook, &recording);

        mixer = eng::AudioMixer::Create("Main");
        auto master = mixer->AddGroup("Master");
        // Each group hangs under the one before, so a voice in Home passes through all three
        // volumes.
        music = mixer->AddGroup("Music", master);
        home = mixer->AddGroup("Home", music);
        mixer->ExposeParameter("MasterVolume", 0.0f);
        mixer->ExposeParameter("MusicVolume", 0.0f);
        mixer->ExposeParameter("MusicHomeVolume", 0.0f);
    }
    void TearDown() override {
        // The hook holds a raw pointer to `recording`, so it is detached before the fixture goes
        // away. The check covers a skipped SetUp.
        if (backend) Mix_SetPostMix(nullptr, nullptr);
        backend.reset();
    }

    eng::VoiceSettings Music() {
        eng::VoiceSettings settings;
        settings.clip = std::make_shared<eng::AudioClip>(
            "Home", 120.0,
            std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets/Sounds/Musics/Vandrel Home MV1 2 min.ogg");
        settings.group = home;
        // The disk driver consumes audio faster than real time, so a clip that did not loop could
        // run out during a measurement.
        settings.loop = true;
        return settings;
    }

    Recording recording;
    std::unique_ptr<eng::SdlMixerBackend> backend;
    std::shared_ptr<eng::AudioMixer> mixer;
    std::shared_ptr<eng::AudioMixerGroup> music, home;
};

TEST_F(AudioOutputTest, AClipPlayedThroughTheMixerIsHeardAndMinus80DecibelsIsSilent) {
    EXPECT_EQ(recording.PeakOfNext(2, 10), 0) << "nothing plays yet";
    const eng::VoiceId voice = backend->Start(Music());
    ASSERT_GE(backend->ChannelOf(voice), 0);
    EXPECT_EQ(backend->ChannelVolume(voice), MIX_MAX_VOLUME);
    // Skipping two buffers leaves out sound mixed around the change. The threshold is low against
    // a 16-bit full scale of 32767.
    EXPECT_GT(recording.PeakOfNext(2, 40), 1000) << "the music reaches the output";

    // The music group's decibels change between frames; the next frame applies them.
    mixer->SetFloat("MusicVolume", -80.0f);
    backend->Advance(1.0 / 60.0);
    EXPECT_EQ(backend->ChannelVolume(voice), 0);
    EXPECT_EQ(recording.PeakOfNext(2, 40), 0) << "-80 dB is silence";

    mixer->SetFloat("MusicVolume", -6.0f);
    backend->Advance(1.0 / 60.0);
    // -6 dB is a gain of about 0.501, and 0.501 of 128 steps is about 64.1, hence the tolerance of
    // one step.
    EXPECT_NEAR(backend->ChannelVolume(voice), MIX_MAX_VOLUME / 2, 1);
    EXPECT_GT(recording.PeakOfNext(2, 40), 500);

    backend->Stop(voice);
    EXPECT_FALSE(backend->IsActive(voice));
    EXPECT_EQ(recording.PeakOfNext(2, 10), 0) << "a stopped voice is silent";
}

TEST_F(AudioOutputTest, AVoicesGainFollowsItsVolumeMuteAndEveryGroupAboveIt) {
    eng::VoiceSettings settings = Music();
    // Decibels add along the group chain: twice -3.0103 is -6.0206, which is a gain of 0.5. A
    // boost of 12 dB would be nearly 4 but is expected to stop at 1.
    const struct {
        float volume, scale, master, musicDb, homeDb;
        bool mute;
        float gain;
    } cases[] = {
        {1, 1, 0, 0, 0, false, 1.0f},      {0.5f, 1, 0, 0, 0, false, 0.5f},  {1, 0.5f, 0, 0, 0, false, 0.5f},
        {1, 1, -6.0206f, 0, 0, false, 0.5f}, {1, 1, 0, -3.0103f, -3.0103f, false, 0.5f},
        {1, 1, 0, -80, 0, false, 0.0f},    {1, 1, 0, 0, -100, false, 0.0f},  {1, 1, 0, 0, 0, true, 0.0f},
        {1, 1, 0, 12, 0, false, 1.0f},  // never louder than full scale
    };
    // Every round sets all six inputs, so nothing carries over from the case before.
    for (const auto& c : cases) {
        settings.volume = c.volume;
        settings.volumeScale = c.scale;
        settings.mute = c.mute;
        mixer->SetFloat("MasterVolume", c.master);
        mixer->SetFloat("MusicVolume", c.musicDb);
        mixer->SetFloat("MusicHomeVolume", c.homeDb);
        EXPECT_NEAR(eng::VoiceGain(settings), c.gain, 0.001f)
            << c.volume << " " << c.scale << " " << c.master << " " << c.musicDb << " " << c.homeDb << " " << c.mute;
    }
}

}  // namespace
