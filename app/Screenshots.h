#pragma once

#include <filesystem>

#include "engine/runtime/Outcome.h"

namespace app {

// The desktop's screenshot key (F12): the frame drawn last, as a PNG through
// the capture service, in `folder` under the first free name
// "screenshot-N.png". Answers the file written.
constexpr const char* SCREENSHOT_KEY_NAME = "F12";
eng::Outcome<std::filesystem::path> SaveScreenshot(const std::filesystem::path& folder);

}  // namespace app
