#pragma once

#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace eng {

enum class ScaleMode {
    // The canvas scale factor is `scaleFactor`, whatever the screen.
    ConstantPixelSize,
    // The canvas is laid out at the reference resolution and scaled to the
    // screen, matching its width, its height or a blend of the two.
    ScaleWithScreenSize,
};

// Gives its root canvas a scale factor from the screen size.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    // 0 matches the width, 1 the height; in between blends them
    // logarithmically, so 0.5 treats doubling the width like doubling the height.
    float matchWidthOrHeight = 0.0f;

    float ComputeScaleFactor(glm::vec2 screenSize) const;

    static void Register();
};

}  // namespace eng
