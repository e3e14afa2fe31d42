/*
 * Checks how Ogg Vorbis files are measured and how clips use the result. OggVorbisLength answers
 * either seconds or an error text, and the tests cover the sounds shipped with the game, several
 * kinds of wrong bytes and a file that isn't there. The last test goes through AudioClip::Load and
 * tells a clip with samples from one that only states a length.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggVorbisLength.h"
#include "tests/kit/EngineFixture.h"

namespace {

// Without the environment variable the path is relative to the working directory, so the tests
// must then run from the source root.
std::filesystem::path Shipped(const std::string& relative) {
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets" / relative;
}

TEST(OggVorbisLengthTest, TheShippedSoundsLastWhatTheGameExpects) {
    const struct {
        const char* file;
        double seconds;
    } cases[] = {
        {"Sounds/FX/Vandrel Clic v2_2.ogg", 1.5},
        {"Sounds/Musics/Vandrel Home MV1 2 min.ogg", 120.0},
        {"Sounds/Musics/Vandrel Selection de cartes MV1.ogg", 64.0},
    };
    for (const auto& c : cases) {
        const auto seconds = eng::OggVorbisLength(Shipped(c.file));
        ASSERT_TRUE(seconds) << c.file << ": " << seconds.error;
        EXPECT_NEAR(*seconds, c.seconds, 0.001) << c.file;
    }
}

TEST(OggVorbisLengthTest, WhatIsNotOggVorbisIsRefusedSayingWhy) {
    kit::TempDir temp;
    std::ifstream shipped(Shipped("Sounds/FX/Vandrel Clic v2_2.ogg"), std::ios::binary);
    const std::string ogg((std::istreambuf_iterator<char>(shipped)), {});
    // Needs the shipped file to be readable: on an empty string, the replace at offset 29 would
    // throw std::out_of_range.
    std::string notVorbis = ogg.substr(0, 200);
    // An Ogg page header of 27 bytes, one segment-table byte and one packet-type byte put the name
    // at 29. The new text is also six characters long, so nothing after it shifts. The 30-byte
    // case below cuts the name after its first letter.
    notVorbis.replace(29, 6, "opus!!");  // the codec name inside the first packet
    const struct {
        std::string bytes;
        const char* error;
    } cases[] = {
        {"length=1.5\n", "not an Ogg file"},
        {"", "not an Ogg file"},
        {ogg.substr(0, 30), "not Ogg Vorbis"},
        {notVorbis, "not Ogg Vorbis"},
    };
    for (const auto& c : cases) {
        const auto file = temp / "sound.ogg";
        // The same file is reused: opening it truncates the previous case's bytes, and the unnamed
        // stream closes before the length is read.
        std::ofstream(file, std::ios::binary) << c.bytes;
        const auto length = eng::OggVorbisLength(file);
        EXPECT_FALSE(length) << c.error;
        EXPECT_NE(length.error.find(c.error), std::string::npos) << length.error;
    }
    const auto absent = eng::OggVorbisLength(temp / "absent.ogg");
    EXPECT_FALSE(absent);
    EXPECT_NE(absent.error.find("cannot open"), std::string::npos);
}

using OggClipTest = kit::EngineFixture;

TEST_F(OggClipTest, AnOggClipKnowsItsSamplesAndALengthOnlyClipHasNone) {
    // copy_file doesn't create folders, so this has to come first.
    std::filesystem::create_directories(kit.AssetsRoot() / "Sounds");
    std::filesystem::copy_file(Shipped("Sounds/FX/Vandrel Clic v2_2.ogg"), kit.AssetsRoot() / "Sounds/Click.ogg");
    kit.WriteAsset("Sounds/Silent.clip", "length=2\n");
    auto click = eng::AudioClip::Load("Sounds/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Name(), "Click");
    EXPECT_NEAR(click->Length(), 1.5, 0.001);
    EXPECT_EQ(click->SamplesFile(), kit.AssetsRoot() / "Sounds/Click.ogg");
    auto silent = eng::AudioClip::Load("Sounds/Silent");
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(silent->SamplesFile().empty());
}

}  // namespace
