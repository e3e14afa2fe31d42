#pragma once

#include <filesystem>
#include <optional>

#include "engine/object/Color.h"
#include "engine/platform/PixelImage.h"
#include "engine/runtime/Outcome.h"

// A rectangle of the screen in pixels, from its top-left corner.
struct CaptureRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Pictures of the screen with a transparent background: the rendering camera
// draws the frame twice, over opaque black and over opaque white, and each
// pixel's alpha and colour are recovered from the two.
class ScreenCapture {
public:
    // The transparent capture; none (after the error "Camera is null") when
    // no camera renders, or when the rectangle cannot be read.
    static std::optional<eng::PixelImage> captureScreenshot(float x, float y, float width, float height);
    // The same capture written as PNG. The file is created or replaced only
    // once the picture exists and is encoded, so a failure leaves any earlier
    // file as it was; the failure is answered, never thrown.
    static eng::Status captureScreenshot(float x, float y, float width, float height,
                                         const std::filesystem::path& fileName);

    static std::optional<eng::PixelImage> capture(const CaptureRect& rectangle);
    // The screen's pixels of the rectangle (whole pixels) as the camera drew them last.
    static std::optional<eng::PixelImage> captureView(const CaptureRect& rectangle);

    // One pixel's colour and alpha from its values over black and over white.
    static eng::Color getColor(eng::Color overBlack, eng::Color overWhite);
    static float getAlpha(float overBlack, float overWhite);
};
