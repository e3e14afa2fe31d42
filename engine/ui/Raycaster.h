#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/EventData.h"

namespace eng {

class Canvas;

// Hit-testing of the UI: which graphics lie under a screen point, top-most
// first. Root canvases are tested from the one drawn last; inside a canvas,
// graphics in reverse drawing order (later siblings over earlier ones,
// children over their parents). Only raycast targets count, and only those
// enabled on active objects whose canvas groups let raycasts through. Points
// off the screen hit nothing.
//
// World-space canvases are left out of that walk: the world's hits (3D
// objects and canvases placed in the world) come after every screen canvas,
// from the world raycast the 3D layer installs, so the UI stays over the
// world.
class Raycaster {
public:
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    static RaycastResult Raycast(glm::vec2 screenPoint);

    // Hit-tests one canvas's tree at a point given in the space its root's
    // rect transform is placed in when it has no parent rect (a world-space
    // canvas's own units), top-most first.
    static std::vector<RaycastResult> RaycastCanvas(Canvas& canvas, glm::vec2 canvasPoint, bool topOnly);

    // Appends the world's hits under a screen point, nearest first (only the
    // first is needed when topOnly). Empty: no world.
    using WorldRaycast = std::function<void(glm::vec2 screenPoint, bool topOnly, std::vector<RaycastResult>& hits)>;
    static void SetWorldRaycast(WorldRaycast raycast);
};

}  // namespace eng
