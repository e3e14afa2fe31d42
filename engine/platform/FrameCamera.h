#pragma once

#include "engine/object/Color.h"

namespace eng {

// What a camera clears its target to before it draws.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// The camera that draws the game's frame, as a front-end that draws offers it:
// its clear mode and background colour, and a render on demand into the
// target that screen captures read (FrameSource). The headless build draws
// nothing and has none. The cameras placed in scenes are another thing:
// `Camera` components (engine/world3d/Camera.h).
class FrameCamera {
public:
    virtual ~FrameCamera() = default;

    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Draws the current state of the scenes into the capture target now,
    // cleared to the background colour when the clear mode is a solid colour.
    virtual void Render() = 0;
};

}  // namespace eng
