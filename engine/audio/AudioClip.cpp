/*
 * Builds clips from files: an .ogg takes its length from OggVorbisLength and keeps its path for
 * playback, while any other extension is parsed as text and yields a clip without samples.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/OggVorbisLength.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace eng {

AudioClip::AudioClip(std::string name, double length, std::filesystem::path samples)
    : name(std::move(name)), length(length), samples(std::move(samples)) {}

Outcome<std::shared_ptr<AudioClip>> AudioClip::Read(const std::filesystem::path& file) {
    using Result = Outcome<std::shared_ptr<AudioClip>>;
    if (file.extension() == ".ogg") {
        const Outcome<double> seconds = OggVorbisLength(file);
        if (!seconds) return Result::Failure(seconds.error);
        return Result::Success(std::make_shared<AudioClip>(file.stem().string(), *seconds, file));
    }
    std::ifstream in(file);
    if (!in) return Result::Failure("cannot open " + file.string());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Only the prefix is tested. The first line that is neither empty nor a comment decides,
        // so other text there ends the search in failure.
        if (line.rfind("length=", 0) != 0) break;
        std::istringstream value(line.substr(7));
        // Keeps the point as decimal sign, so "length=1.5" reads as 1.5 under any global locale.
        value.imbue(std::locale::classic());
        double length = -1;
        value >> length;
        // A length of 0 is accepted; negative and non-finite ones are refused.
        if (value.fail() || !std::isfinite(length) || length < 0) break;
        return Result::Success(std::make_shared<AudioClip>(file.stem().string(), length));
    }
    return Result::Failure("no valid \"length=<seconds>\" line in " + file.string());
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    return Runtime::Get().GetResources().Load<AudioClip>(resourcePath);
}

}  // namespace eng
