#include "engine/audio/AudioMixer.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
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
    EXPECT_EQ(console.Texts(eng::ConsoleStream::Error),
              (std::vector<std::string>{"Audio mixer \"Main\" has no group \"Phase3D\"",
                                        "Audio mixer \"Main\" exposes no parameter \"FXVolume\"",
                                        "Audio mixer \"Main\" exposes no parameter \"FXVolume\""}));
}

TEST(AudioMixerTest, FileGivesTheGroupTreeAndParameters) {
    kit::TempDir dir;
    std::ofstream(dir / "Main.mixer") << R"(<AudioMixer name="Main">
  <Group name="Master">
    <Group name="Music"><Group name="Home"/><Group name="Gameplay"/></Group>
    <Group name="FX"><Group name="effects"/><Group name="Feedback negatif"/></Group>
  </Group>
  <Parameter name="MasterVolume" value="0"/>
  <Parameter name="MusicVolume" value="-6.5"/>
</AudioMixer>)";
    auto mixer = AudioMixer::Load((dir / "Main.mixer").string());
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->Name(), "Main");
    EXPECT_EQ(mixer->Groups().size(), 7u);
    auto negative = mixer->FindGroup("Feedback negatif");
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->Parent()->Name(), "FX");
    EXPECT_EQ(negative->Parent()->Parent()->Name(), "Master");
    EXPECT_EQ(negative->Mixer(), mixer);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -6.5f);

    eng::ConsoleCapture console;
    std::ofstream(dir / "broken.mixer") << "<AudioMixer><Group>";
    EXPECT_EQ(AudioMixer::Load((dir / "broken.mixer").string()), nullptr);
    EXPECT_EQ(AudioMixer::Load((dir / "none.mixer").string()), nullptr);
    EXPECT_EQ(console.Texts(eng::ConsoleStream::Error).size(), 2u);
}

TEST(AudioClipTest, ClipsLoadByResourcePathWithALoggedErrorWhenMissing) {
    kit::TempDir dir;
    std::filesystem::create_directories(dir / "Sounds/FX");
    std::ofstream(dir / "Sounds/FX/Vandrel Clic v2_2.clip") << "# a click\nlength=0.25\n";
    std::ofstream(dir / "Sounds/FX/bad.clip") << "length=soon\n";

    auto clip = eng::AudioClip::Load(dir.Path(), "Sounds/FX/Vandrel Clic v2_2");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Vandrel Clic v2_2");
    EXPECT_EQ(clip->Length(), 0.25);

    eng::ConsoleCapture console;
    EXPECT_EQ(eng::AudioClip::Load(dir.Path(), "Sounds/FX/missing"), nullptr);
    EXPECT_EQ(eng::AudioClip::Load(dir.Path(), "Sounds/FX/bad"), nullptr);
    const auto errors = console.Texts(eng::ConsoleStream::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Audio clip not found: \"Sounds/FX/missing\"", 0), 0u) << errors[0];
}

}  // namespace
