#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The length in seconds of an Ogg Vorbis file, from its headers alone: the
// sample rate of the Vorbis identification header on the first page, and the
// sample position of the last page. Nothing, with `error` set, for a file
// that is not Ogg Vorbis or is cut short.
std::optional<double> OggVorbisLength(const std::filesystem::path& file, std::string& error);

}  // namespace eng
