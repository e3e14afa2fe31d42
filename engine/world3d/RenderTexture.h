#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/PixelImage.h"

namespace eng {

// A picture a camera draws into instead of the screen. The renderer that
// draws (the desktop front-end) owns the GPU side and fills `pixels` with
// what it drew each time the camera is rendered, so callers read back a
// picture the size of the target; headless, nothing is drawn and `pixels`
// stays as it was (empty at first).
//
// One target at a time is the active one: what a texture's ReadPixels reads
// (Texture2D.h). None is active at first; whoever sets one puts the previous
// one back when done, so nested captures restore each other's.
class RenderTexture {
public:
    RenderTexture(int width, int height, std::string name = {})
        : width(width > 0 ? width : 1), height(height > 0 ? height : 1), name(std::move(name)) {}

    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }

    // The last picture drawn into the target (rows from the top, RGBA).
    PixelImage pixels;
    // The renderer's own handle for the target (0 until it made one).
    std::uint32_t rendererHandle = 0;

    static const std::shared_ptr<RenderTexture>& GetActive();
    static void SetActive(std::shared_ptr<RenderTexture> target);

private:
    int width;
    int height;
    std::string name;
};

}  // namespace eng
