#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace citygen {

// One file of the generated city: its path under the assets folder and its bytes.
struct CityFile {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

// Every file of the generated city, in a fixed order and always the same
// bytes: a binary glTF mesh per model ("<path>.glb") and, for the background
// building sets, the template the building pool instantiates
// ("<path>.template": one object with a Transform and the set's mesh filter
// and renderer).
eng::Outcome<std::vector<CityFile>> CityFiles();

// Writes the files under the assets folder, creating folders as needed.
eng::Status WriteCityFiles(const std::filesystem::path& assetsRoot, const std::vector<CityFile>& files);

}  // namespace citygen
