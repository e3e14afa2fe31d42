#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace eng {

// A sound as the game sees it: a name and a length in seconds. Samples come
// with the desktop front-end; until then a clip resource is a small text
// file "<resource path>.clip" holding one line "length=<seconds>" (lines
// starting with '#' are comments). The clip's name is its file name.
class AudioClip {
public:
    static constexpr std::string_view KIND = "audio clip";
    static std::vector<std::string> Extensions() { return {".clip"}; }
    static Outcome<std::shared_ptr<AudioClip>> Read(const std::filesystem::path& file);

    // The clip at the resource path ("Sounds/FX/Vandrel Clic v2_2") of the
    // current runtime's resources; null, with a logged error naming the path,
    // when it is missing or unreadable.
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

    AudioClip(std::string name, double length);

    const std::string& Name() const { return name; }
    double Length() const { return length; }

private:
    std::string name;
    double length;
};

}  // namespace eng
