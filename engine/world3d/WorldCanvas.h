#pragma once

#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/EventData.h"

namespace eng {

class Camera;
class Canvas;

// Canvases drawn in the world (render mode WorldSpace), placed by a
// Transform on the canvas's object.
//
// The canvas's UI tree keeps its RectTransforms and lays out as on the
// screen. Canvas units are the canvas root rectangle's own space (its pivot
// at the origin): the canvas object's Transform maps them into the world,
// one canvas unit to one local unit of that Transform, so a canvas object
// scaled by 0.01 shows a 100-unit-wide rectangle one world unit wide. Where
// the root rect itself sits (its anchored position and scale, which a
// screen canvas's fitting may have left there) does not move it in the
// world: the Transform alone places it. A world-space canvas is not fitted
// to the screen; its root keeps the size it is given.
//
// Its camera is the canvas's `worldCamera` object's Camera, else the main
// camera; it is the camera that draws it and that its pointer rays come from.
class WorldCanvas {
public:
    // Canvas units to world; the identity when the object has no Transform.
    static glm::mat4 CanvasToWorldMatrix(const Canvas& canvas);
    // For drawing: from the positions the canvas's RectTransforms report
    // (GetPosition, GetWorldCorners, with z) to the world.
    static glm::mat4 UiToWorldMatrix(const Canvas& canvas);
    // From canvas units to those RectTransform positions.
    static glm::vec2 CanvasToUiPoint(const Canvas& canvas, glm::vec2 canvasPoint);
    static Camera* EventCamera(const Canvas& canvas);
    // Where the ray from the canvas's camera through the screen point meets
    // the canvas's plane: the point in canvas units and the distance along
    // the ray; none when it runs parallel to the plane or the plane is
    // behind the camera.
    struct PlaneHit {
        glm::vec2 canvasPoint{0.0f};
        float distance = 0.0f;
    };
    static std::optional<PlaneHit> ScreenPointToCanvas(const Canvas& canvas, glm::vec2 screenPoint);
};

// The pointer's hits in the world for the UI event system: the graphics of
// world-space canvases that have an enabled GraphicRaycaster and the
// colliders seen by enabled PhysicsRaycasters, nearest first (a canvas's own
// hits keep their top-most-first order at the canvas's distance). Installed
// into the UI's Raycaster by InstallWorld3d, so screen canvases stay over
// the world.
void RaycastWorld(glm::vec2 screenPoint, bool topOnly, std::vector<RaycastResult>& hits);

}  // namespace eng
