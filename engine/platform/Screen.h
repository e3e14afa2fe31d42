#pragma once

namespace eng {

// The screen's size in pixels and its density. Headless there is no display,
// so these are settings: the runner's options or a test set them, and every
// reader sees the same values.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();

    // Sizes below one pixel and densities of zero or less are refused with a logged error.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);

    // Back to 1920 x 1080 at 96 dpi.
    static void Reset();
};

}  // namespace eng
