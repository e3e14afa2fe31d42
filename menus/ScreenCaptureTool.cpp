/*
 * Saves the whole screen as a PNG once a frame has finished, under a name built from the local
 * clock when the caller gives none. The coroutine only waits and logs a failure; the plain
 * function captures, makes every pixel opaque and writes, without waiting itself, so its caller
 * chooses the moment.
 */
#include "menus/ScreenCaptureTool.h"

#include "engine/platform/Paths.h"
#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"

namespace Assets::Scripts::IntegrationHelpers {

// Both strings are taken by value because the coroutine suspends before using them; references
// could dangle by then.
eng::Routine ScreenCaptureTool::CaptureToFile(std::string fileName, std::string path) {
    co_await eng::WaitForEndOfFrame();
    const eng::Status written = WriteScreenToFile(fileName, path);
    if (!written) eng::Console::Error("Screenshot not saved: " + written.error);
}

eng::Status ScreenCaptureTool::WriteScreenToFile(const std::string& fileName, const std::string& path) {
    auto screen = eng::ScreenCapture::Capture(0, 0, eng::Screen::Width(), eng::Screen::Height());
    if (!screen) return eng::Status::Failure(screen.error);
    // A plain screenshot has no transparency.
    for (std::size_t at = 3; at < screen->rgba.size(); at += 4) screen->rgba[at] = 255;
    const std::string name = FileNameFor(fileName);
    const eng::Status written = eng::Png::WriteFile(path + name, *screen);
    if (!written) return written;
    eng::Console::Info("File successfully saved to " + (eng::Paths::PersistentDataPath() / (path + name)).string());
    return written;
}

std::string ScreenCaptureTool::FileNameFor(const std::string& fileName) {
    if (fileName.empty()) return "screenshot_" + GetDateToString() + ".png";
    if (fileName.find(".png") == std::string::npos) return fileName + ".png";
    return fileName;
}

std::string ScreenCaptureTool::GetDateToString() {
    const eng::LocalDateTime now = eng::Runtime::Get().Clock().Now();
    // Dashes stand in for the usual colon in the time, which Windows file names do not allow.
    return std::to_string(now.year) + "-" + stringifyInt(now.month, 2) + "-" + stringifyInt(now.day, 2) + "_" +
           stringifyInt(now.hour, 2) + "-" + stringifyInt(now.minute, 2);
}

std::string ScreenCaptureTool::stringifyInt(int value, int minChars) {
    long long threshold = 1;
    for (int i = 1; i < minChars; ++i) threshold *= 10;
    std::string text;
    int zeros = 0;
    // The cap on zeros matters for 0: with minChars 2 it stops after one zero and gives "00",
    // where the threshold alone would let through a second and give "000".
    while (value < threshold && zeros < minChars - 1) {
        text += '0';
        ++zeros;
        threshold /= 10;
    }
    return text + std::to_string(value);
}

}  // namespace Assets::Scripts::IntegrationHelpers
