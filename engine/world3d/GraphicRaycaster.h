#pragma once

#include "engine/object/Component.h"

namespace eng {

// The ray-cast receiver of a world-space canvas: while it is enabled, the
// pointer's ray (from the canvas's camera, WorldCanvas.h) hits the canvas's
// graphics exactly as a screen canvas's graphics are hit (raycast targets,
// canvas groups, active flags; top-most first); while it is disabled, or
// missing, nothing of that canvas can be tapped. On a screen-space canvas
// it changes nothing: those are hit as before.
class GraphicRaycaster : public Component {
public:
    // How many are enabled on active objects: none means no world canvas can
    // be hit, so a pointer over nothing costs no walk of the canvases.
    static int EnabledCount();

    static void Register();
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Pointer rays into the 3D scene through the camera on the same object:
// while it is enabled, the nearest enabled collider under the pointer
// (Physics.h) is the hit object, so the pointer handlers (down, up, click,
// enter, exit, drag) of that object and of its ancestors get the events. A
// camera that draws into a target texture takes no pointer.
class PhysicsRaycaster : public Component {
public:
    static int EnabledCount();

    static void Register();
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
