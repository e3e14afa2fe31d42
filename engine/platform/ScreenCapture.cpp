/*
 * Hands out pixels from an installed frame source and keeps the rendering camera in a second,
 * independent slot. Capture turns the source's answer into an Outcome, and CaptureToFile passes
 * that image on to Png. Both slots share ownership of what they are given until it is replaced or
 * Reset lets it go.
 */
#include "engine/platform/ScreenCapture.h"

#include <string>

#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"

namespace eng {

namespace {
std::shared_ptr<FrameSource>& Source() {
    static std::shared_ptr<FrameSource> source;
    return source;
}
std::shared_ptr<FrameCamera>& RenderingCameraSlot() {
    static std::shared_ptr<FrameCamera> camera;
    return camera;
}
}  // namespace

Outcome<PixelImage> ScreenCapture::Capture(int x, int y, int width, int height) {
    const auto& source = Source();
    // Tested before the rectangle, so without a source even an empty rectangle answers NO_CAMERA.
    if (!source) return Outcome<PixelImage>::Failure(NO_CAMERA);
    if (width < 1 || height < 1) {
        return Outcome<PixelImage>::Failure("capture: empty rectangle " + std::to_string(width) + " x " +
                                       std::to_string(height));
    }
    auto pixels = source->ReadPixels(x, y, width, height);
    if (!pixels) return Outcome<PixelImage>::Failure("capture: rectangle outside the frame");
    return Outcome<PixelImage>::Success(std::move(*pixels));
}

Status ScreenCapture::CaptureToFile(const std::filesystem::path& file) {
    // The size comes from Screen, not from the source; if the source has no pixels for that
    // rectangle, the call fails before a file is touched.
    auto image = Capture(0, 0, Screen::Width(), Screen::Height());
    if (!image) return Status::Failure(image.error);
    return Png::WriteFile(file, *image.value);
}

void ScreenCapture::SetFrameSource(std::shared_ptr<FrameSource> source) { Source() = std::move(source); }

// The pointer is borrowed: replacing the camera or calling Reset may destroy it, so callers should
// not keep it.
FrameCamera* ScreenCapture::RenderingCamera() { return RenderingCameraSlot().get(); }

void ScreenCapture::SetRenderingCamera(std::shared_ptr<FrameCamera> camera) { RenderingCameraSlot() = std::move(camera); }

void ScreenCapture::Reset() {
    Source().reset();
    RenderingCameraSlot().reset();
}

}  // namespace eng
