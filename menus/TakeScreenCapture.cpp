/*
 * Writes numbered screenshots at the end of a frame and registers the component under its name,
 * with the capture origin, file prefix and folder as named fields.
 */
#include "menus/TakeScreenCapture.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Waits.h"
#include "menus/ScreenCapture.h"

eng::Routine TakeScreenCapture::capture() {
    co_await eng::WaitForEndOfFrame();
    // Counted before the attempt, so a failed capture uses up its number too.
    ++currentCaptureNumber;
    const int width = eng::Screen::Width();
    const int height = eng::Screen::Height();
    // Nothing is put between folder and prefix, so filePath must bring its own separator. With the
    // prefix "shot" and a counter now at 3, the name ends in "shot_3.png".
    const std::string file = filePath + filenamePrefix + "_" + std::to_string(currentCaptureNumber) + ".png";
    const eng::Status written =
        ScreenCapture::captureScreenshot(xBegin, yBegin, static_cast<float>(width), static_cast<float>(height), file);
    if (!written) {
        eng::Console::Error("Screenshot not taken: " + written.error);
        co_return;
    }
    eng::Console::Info("Screenshot taken - Size: " + std::to_string(width) + " x " + std::to_string(height));
}

void TakeScreenCapture::Register() {
    eng::ComponentRegistry::Register<TakeScreenCapture>("TakeScreenCapture")
        .Field("xBegin", &TakeScreenCapture::xBegin)
        .Field("yBegin", &TakeScreenCapture::yBegin)
        .Field("filenamePrefix", &TakeScreenCapture::filenamePrefix)
        .Field("filePath", &TakeScreenCapture::filePath);
}
