#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace eng {

// A sound as the game sees it: a name, a length in seconds and the file that
// holds its samples. A clip resource is an Ogg Vorbis file "<resource
// path>.ogg", whose length is read from its headers (the last page's sample
// position over the sample rate); or, for tests and tools without sound, a
// small text file "<resource path>.clip" holding one line "length=<seconds>"
// (lines starting with '#' are comments), which has no samples. The clip's
// name is its file name.
class AudioClip {
public:
    static constexpr std::string_view KIND = "audio clip";
    static std::vector<std::string> Extensions() { return {".ogg", ".clip"}; }
    static Outcome<std::shared_ptr<AudioClip>> Read(const std::filesystem::path& file);

    // The clip at the resource path ("Sounds/FX/Vandrel Clic v2_2") of the
    // current runtime's resources; null, with a logged error naming the path,
    // when it is missing or unreadable.
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

    AudioClip(std::string name, double length, std::filesystem::path samples = {});

    const std::string& Name() const { return name; }
    double Length() const { return length; }
    // The Ogg Vorbis file a player decodes; empty for a length-only clip.
    const std::filesystem::path& SamplesFile() const { return samples; }

private:
    std::string name;
    double length;
    std::filesystem::path samples;
};

}  // namespace eng
