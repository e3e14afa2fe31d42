/*
 * Checks audio mixers and clips along two routes: mixers built in code, and mixers and clips read
 * from text files by resource path. The plain tests need no runtime, while AudioResourceTest
 * writes files into a temporary assets folder and loads them by path without the extension. Bad
 * input has to answer null, zero or false and also log an error, so several tests read the
 * captured console as well as the return value.
 */
#include "engine/audio/AudioMixer.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Console.h"
#include "tests/kit/TempDir.h"

namespace {

using eng::AudioMixer;

TEST(AudioMixerTest, ExposedParametersReadBack) {
    auto mixer = AudioMixer::Create("Main");
    mixer->ExposeParameter("MusicVolume", 0.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -12.5f));
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -12.5f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -80.0f);
}

TEST(AudioMixerTest, MissingGroupsAndParametersAreNeutralAndLogged) {
    eng::ConsoleCapture console;
    auto mixer = AudioMixer::Create("Main");
    mixer->AddGroup("Master");
    EXPECT_EQ(mixer->FindGroup("Phase3D"), nullptr);
    EXPECT_EQ(mixer->GetFloat("FXVolume"), 0.0f);
    EXPECT_FALSE(mixer->SetFloat("FXVolume", -3.0f));
    EXPECT_FALSE(mixer->HasParameter("FXVolume"));
    // Texts come in call order: FindGroup, then GetFloat, then SetFloat. HasParameter is a plain
    // question and logs nothing, so four calls leave three lines.
    EXPECT_EQ(console.Texts(eng::ConsoleStream::Error),
              (std::vector<std::string>{"Audio mixer \"Main\" has no group \"Phase3D\"",
                                        "Audio mixer \"Main\" exposes no parameter \"FXVolume\"",
                                        "Audio mixer \"Main\" exposes no parameter \"FXVolume\""}));
}

// A runtime whose assets folder is a temporary one, for resource loading.
class AudioResourceTest : public testing::Test {
protected:
    // GoogleTest destroys the fixture only after TearDown, so the audio state is dropped while the
    // runtime and its folder still exist.
    void TearDown() override { eng::Audio::Reset(); }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir / relative).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(dir / relative) << text;
    }

    // Must stay declared before runtime: the settings read its path, and members die in reverse
    // order, so the runtime goes before its folder.
    kit::TempDir dir;
    eng::Runtime runtime{eng::Runtime::Settings{dir.Path()}};
};

TEST_F(AudioResourceTest, MixerResourceGivesOneLiveMixerWithItsGroupTree) {
    Write("Audio/Main.mixer", R"(<AudioMixer name="Main">
  <Group name="Master">
    <Group name="Music"><Group name="Home"/><Group name="Gameplay"/></Group>
    <Group name="FX"><Group name="effects"/><Group name="Feedback negatif"/></Group>
  </Group>
  <Parameter name="MasterVolume" value="0"/>
  <Parameter name="MusicVolume" value="-6.5"/>
</AudioMixer>)");
    auto mixer = eng::Audio::Mixer("Audio/Main");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->Name(), "Main");
    // Nested groups count too: Master, Music, Home, Gameplay, FX, effects and Feedback negatif
    // make seven.
    EXPECT_EQ(mixer->Groups().size(), 7u);
    auto negative = mixer->FindGroup("Feedback negatif");
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->Parent()->Name(), "FX");
    EXPECT_EQ(negative->Parent()->Parent()->Name(), "Master");
    EXPECT_EQ(negative->Mixer(), mixer);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -6.5f);

    // Set through the first pointer and read through a second lookup. A mixer parsed afresh would
    // answer the file's -6.5 instead of -20.
    mixer->SetFloat("MusicVolume", -20.0f);
    EXPECT_EQ(eng::Audio::Mixer("Audio/Main")->GetFloat("MusicVolume"), -20.0f) << "one live mixer per resource";
}

TEST_F(AudioResourceTest, BrokenOrMissingMixerIsNullWithALoggedError) {
    eng::ConsoleCapture console;
    Write("Audio/broken.mixer", "<AudioMixer><Group>");
    // Unlike the unclosed markup above, this one is well formed and fails for its missing names.
    Write("Audio/nameless.mixer", "<AudioMixer><Group/></AudioMixer>");
    EXPECT_EQ(eng::Audio::Mixer("Audio/broken"), nullptr);
    EXPECT_EQ(eng::Audio::Mixer("Audio/nameless"), nullptr);
    EXPECT_EQ(eng::Audio::Mixer("Audio/none"), nullptr);
    EXPECT_EQ(console.Texts(eng::ConsoleStream::Error).size(), 3u);
}

TEST_F(AudioResourceTest, ClipsLoadByResourcePathWithALoggedErrorWhenMissing) {
    Write("Sounds/FX/Vandrel Clic v2_2.clip", "# a click\nlength=0.25\n");
    Write("Sounds/FX/bad.clip", "length=soon\n");

    auto clip = eng::AudioClip::Load("Sounds/FX/Vandrel Clic v2_2");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Vandrel Clic v2_2");
    EXPECT_EQ(clip->Length(), 0.25);

    // Capture begins after the good load, so the two errors expected below belong to the two
    // failing loads.
    eng::ConsoleCapture console;
    EXPECT_EQ(eng::AudioClip::Load("Sounds/FX/missing"), nullptr);
    EXPECT_EQ(eng::AudioClip::Load("Sounds/FX/bad"), nullptr);
    const auto errors = console.Texts(eng::ConsoleStream::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Sounds/FX/missing"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("length="), std::string::npos) << errors[1];
}

}  // namespace
