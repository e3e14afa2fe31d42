/*
 * Makes the folder when needed, picks an unused file name in it and has the screen capture write
 * there, passing on the reason if either fails.
 */
#include "app/Screenshots.h"

#include <string>
#include <system_error>

#include "engine/platform/ScreenCapture.h"

namespace app {

eng::Outcome<std::filesystem::path> SaveScreenshot(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return eng::Outcome<std::filesystem::path>::Failure("cannot make " + folder.string() + ": " + error.message());
    std::filesystem::path file;
    // Counts from 1 on each call, so gaps are filled first: with 1 and 3 present, the next file is
    // number 2.
    for (int n = 1;; ++n) {
        file = folder / ("screenshot-" + std::to_string(n) + ".png");
        if (!std::filesystem::exists(file)) break;
    }
    const eng::Status written = eng::ScreenCapture::CaptureToFile(file);
    if (!written) return eng::Outcome<std::filesystem::path>::Failure(written.error);
    return eng::Outcome<std::filesystem::path>::Success(file);
}

}  // namespace app
