/*
 * Captures a screen rectangle with transparency by rendering the same view over black and over
 * white and comparing the two. The work is done in capture; both captureScreenshot forms lead to
 * it, one of them writing the result as PNG. The camera's background settings are changed for the
 * two renders and put back before the pixels are computed.
 */
#include "menus/ScreenCapture.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Png.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/runtime/Console.h"

namespace {
float Unit(std::uint8_t value) { return static_cast<float>(value) / 255.0f; }

// 8-bit pixels hold only 0..1: a value outside is clamped, never wrapped.
std::uint8_t Byte(float value) {
    // Rounds to the nearest step: 0.5 gives 127.5 and becomes 128, where a plain cast would give
    // 127.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

struct CameraState {
    eng::CameraClearFlags clearFlags;
    eng::Color background;
};
}  // namespace

std::optional<eng::PixelImage> ScreenCapture::captureScreenshot(float x, float y, float width, float height) {
    return capture(CaptureRect{x, y, width, height});
}

eng::Status ScreenCapture::captureScreenshot(float x, float y, float width, float height,
                                             const std::filesystem::path& fileName) {
    std::optional<eng::PixelImage> picture = captureScreenshot(x, y, width, height);
    if (!picture) return eng::Status::Failure("no picture of the screen to write to " + fileName.string());
    return eng::Png::WriteFile(fileName, *picture);
}

std::optional<eng::PixelImage> ScreenCapture::capture(const CaptureRect& rectangle) {
    eng::FrameCamera* camera = eng::ScreenCapture::RenderingCamera();
    if (camera == nullptr) {
        eng::Console::Error("Camera is null");
        return std::nullopt;
    }
    // Kept so that the camera's later frames look as they did before the capture.
    const CameraState saved{camera->clearFlags, camera->backgroundColor};
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = eng::Color{0.0f, 0.0f, 0.0f, 1.0f};
    camera->Render();
    std::optional<eng::PixelImage> overBlack = captureView(rectangle);
    camera->backgroundColor = eng::Color{1.0f, 1.0f, 1.0f, 1.0f};
    camera->Render();
    std::optional<eng::PixelImage> overWhite = captureView(rectangle);
    // Restored before the test for missing pictures, so a failed capture does not leave the camera
    // on a white background.
    camera->backgroundColor = saved.background;
    camera->clearFlags = saved.clearFlags;
    if (!overBlack || !overWhite) return std::nullopt;

    // The white picture is reused as the result. Both pictures come from the same rectangle, so
    // one offset addresses the same pixel in each.
    eng::PixelImage& result = *overWhite;
    for (std::size_t at = 0; at + 3 < result.rgba.size(); at += 4) {
        const std::uint8_t* a = &overBlack->rgba[at];
        if (a[0] == 0 && a[1] == 0 && a[2] == 0 && a[3] == 0) continue;
        std::uint8_t* w = &result.rgba[at];
        const eng::Color colour = getColor(eng::Color{Unit(a[0]), Unit(a[1]), Unit(a[2]), Unit(a[3])},
                                           eng::Color{Unit(w[0]), Unit(w[1]), Unit(w[2]), Unit(w[3])});
        w[0] = Byte(colour.r);
        w[1] = Byte(colour.g);
        w[2] = Byte(colour.b);
        w[3] = Byte(colour.a);
    }
    return overWhite;
}

std::optional<eng::PixelImage> ScreenCapture::captureView(const CaptureRect& rectangle) {
    // The casts drop fractions: 10.9 becomes 10.
    auto pixels = eng::ScreenCapture::Capture(static_cast<int>(rectangle.x), static_cast<int>(rectangle.y),
                                              static_cast<int>(rectangle.width), static_cast<int>(rectangle.height));
    if (!pixels) {
        eng::Console::Error("Screen capture: " + pixels.error);
        return std::nullopt;
    }
    return std::move(*pixels);
}

// The background adds 1 - alpha more over white than over black. Pure red at half alpha has red
// 0.5 over black and 1.0 over white, so 0.5 + 1 - 1.0 gives 0.5.
float ScreenCapture::getAlpha(float overBlack, float overWhite) { return overBlack + 1.0f - overWhite; }

eng::Color ScreenCapture::getColor(eng::Color overBlack, eng::Color overWhite) {
    const float alpha = getAlpha(overBlack.r, overWhite.r);
    // Keeps the divisions below from dividing by zero. Otherwise they undo the darkening by black:
    // 0.5 / 0.5 restores a red of 1.
    if (alpha <= 0.0f) return eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
    return eng::Color{overBlack.r / alpha, overBlack.g / alpha, overBlack.b / alpha, alpha};
}
