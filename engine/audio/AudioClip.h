#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

// A sound as the game sees it: a name and a length in seconds. Samples come
// with the desktop front-end; until then a clip resource is a small text
// file "<resource path>.clip" holding one line "length=<seconds>".
class AudioClip {
public:
    AudioClip(std::string name, double length);

    const std::string& Name() const { return name; }
    double Length() const { return length; }

    // The clip at the resource path ("Sounds/FX/Vandrel Clic v2_2") under the
    // resource folder; null, with a logged error naming the path, when it is
    // missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& resourceFolder,
                                           const std::string& resourcePath);

private:
    std::string name;
    double length;
};

}  // namespace eng
