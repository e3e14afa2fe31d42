#pragma once

#include <optional>

#include "engine/platform/PixelImage.h"

namespace eng {

// Where screen captures read the drawn frame from: the renderer of a front-end
// that draws. The headless build draws nothing and has none.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    // The pixels of the rectangle (screen pixels, origin at the top left) of
    // the frame drawn last, or nothing when the rectangle is off the frame.
    virtual std::optional<PixelImage> ReadPixels(int x, int y, int width, int height) = 0;
};

}  // namespace eng
