#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/EventData.h"

namespace eng {

// Hit-testing of the UI: which graphics lie under a screen point, top-most
// first. Root canvases are tested from the one drawn last; inside a canvas,
// graphics in reverse drawing order (later siblings over earlier ones,
// children over their parents). Only raycast targets count, and only those
// enabled on active objects whose canvas groups let raycasts through. Points
// off the screen hit nothing.
class Raycaster {
public:
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    static RaycastResult Raycast(glm::vec2 screenPoint);
};

}  // namespace eng
