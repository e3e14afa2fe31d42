#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/FrameCamera.h"
#include "engine/platform/FrameSource.h"
#include "engine/platform/PixelImage.h"
#include "engine/runtime/Outcome.h"

namespace eng {

// Captures of the current frame. With no renderer (headless) every capture
// fails with the error "no camera" and writes nothing.
class ScreenCapture {
public:
    static constexpr const char* NO_CAMERA = "no camera";

    static Outcome<PixelImage> Capture(int x, int y, int width, int height);
    // The whole screen (Screen's size), encoded as PNG into the file.
    static Status CaptureToFile(const std::filesystem::path& file);

    static void SetFrameSource(std::shared_ptr<FrameSource> source);
    // The camera rendering the frame, for captures that render it again over
    // chosen backgrounds; null when nothing draws (headless).
    static FrameCamera* RenderingCamera();
    static void SetRenderingCamera(std::shared_ptr<FrameCamera> camera);
    static void Reset();
};

}  // namespace eng
