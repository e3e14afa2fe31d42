#pragma once

#include <filesystem>

#include "engine/runtime/Outcome.h"

namespace eng {

// The length in seconds of an Ogg Vorbis file, from its headers alone: the
// sample rate of the Vorbis identification header on the first page, and the
// sample position of the last page. A failure for a file that is not Ogg
// Vorbis or is cut short.
Outcome<double> OggVorbisLength(const std::filesystem::path& file);

}  // namespace eng
