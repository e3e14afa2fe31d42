#pragma once

#include <filesystem>
#include <string>

#include "engine/runtime/Outcome.h"
#include "engine/runtime/Routine.h"

namespace Assets::Scripts::IntegrationHelpers {

// Plain screenshots named after the date, and the date text for file names.
class ScreenCaptureTool {
public:
    // At the end of the current frame writes the whole screen as PNG to
    // path + the file name (FileNameFor); a failure is logged as an error.
    static eng::Routine CaptureToFile(std::string fileName, std::string path);
    // The work of CaptureToFile, answering what happened.
    static eng::Status WriteScreenToFile(const std::string& fileName, const std::string& path);
    // "screenshot_<date>.png" for "", the name + ".png" when it holds no ".png", else the name.
    static std::string FileNameFor(const std::string& fileName);

    // The local date and time as "yyyy-MM-dd_HH-mm" (2019-03-07_09-05).
    static std::string GetDateToString();
    // The value with zeros in front up to minChars digits (7, 2 gives "07").
    static std::string stringifyInt(int value, int minChars);
};

}  // namespace Assets::Scripts::IntegrationHelpers
