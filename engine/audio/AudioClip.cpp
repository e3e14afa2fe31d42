#include "engine/audio/AudioClip.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/runtime/Console.h"

namespace eng {

AudioClip::AudioClip(std::string name, double length) : name(std::move(name)), length(length) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& resourceFolder,
                                           const std::string& resourcePath) {
    const std::filesystem::path file = resourceFolder / (resourcePath + ".clip");
    std::ifstream in(file);
    if (!in) {
        Console::Error("Audio clip not found: \"" + resourcePath + "\" (looked for " + file.string() + ")");
        return nullptr;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("length=", 0) != 0) continue;
        std::istringstream value(line.substr(7));
        value.imbue(std::locale::classic());
        double length = -1;
        value >> length;
        if (!value.fail() && std::isfinite(length) && length >= 0) {
            auto slash = resourcePath.find_last_of('/');
            std::string name = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
            return std::make_shared<AudioClip>(name, length);
        }
        break;
    }
    Console::Error("Audio clip \"" + resourcePath + "\" has no valid \"length=<seconds>\" line (" + file.string() + ")");
    return nullptr;
}

}  // namespace eng
