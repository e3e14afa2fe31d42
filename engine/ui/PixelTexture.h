#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/PixelImage.h"

namespace eng {

// Pixels a RawImage shows from memory (a downloaded picture), shared with the
// renderer. Every new picture gets a new revision, which tells the renderer
// to upload it again in place of the old one.
class PixelTexture {
public:
    void SetPixels(std::shared_ptr<const PixelImage> image) {
        pixels = std::move(image);
        ++revision;
    }
    // Null until a picture is given.
    const PixelImage* Pixels() const { return pixels.get(); }
    std::uint64_t Revision() const { return revision; }

private:
    std::shared_ptr<const PixelImage> pixels;
    std::uint64_t revision = 0;
};

}  // namespace eng
