#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RaycastPlan.h"

namespace eng {

enum class RenderMode {
    ScreenSpaceOverlay,
    // Drawn through a camera in front of the world. It is laid out and hit
    // exactly like an overlay.
    ScreenSpaceCamera,
    // Placed in the world by the Transform on the canvas's object and drawn by
    // a camera (engine/world3d/WorldCanvas.h). Not fitted to the screen, not
    // hit by the screen walk: only through its ray-cast receiver.
    WorldSpace,
};

// The root of a UI tree. A root canvas (one without a canvas above it) owns
// the screen: its rect transform is sized to the screen divided by the scale
// factor and scaled back up, so its children are laid out in reference units
// and hit-tested in pixels. Canvases nested in another canvas are only part
// of that canvas's tree.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Root canvases with a higher order are drawn, and hit, over lower ones;
    // at equal order the one enabled later is on top.
    int sortingOrder = 0;
    // A nested canvas that sorts on its own: drawn and hit among the root
    // canvases by its sortingOrder instead of in its parent's tree order (it
    // is still laid out, faded and placed by its parents).
    bool overrideSorting = false;
    // A world-space canvas: the object whose camera draws it and casts the
    // pointer's rays at it; none means the main camera.
    Ref<SceneObject> worldCamera;

    float GetScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value);
    bool IsRootCanvas() const;
    bool IsWorldSpace() const { return renderMode == RenderMode::WorldSpace; }

    // Fits the rect transform to the screen and places every layout below.
    void UpdateCanvas();
    // Does it for every root canvas now, as the frame's end would.
    static void ForceUpdateCanvases();

    // Enabled root canvases and nested ones that sort on their own, bottom
    // first (the order they are drawn in).
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Whether the object holds an enabled nested canvas that sorts on its
    // own, which walks of its parent's tree leave to its own turn.
    static bool SortsOnItsOwn(const SceneObject& object);

    // The hit test's flat walk of this canvas's tree, kept between frames.
    RaycastPlan& GetRaycastPlan() { return raycastPlan; }

    static void Register();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float scaleFactor = 1.0f;
    unsigned long long enableOrder = 0;
    RaycastPlan raycastPlan;
    KeptLayoutParts layoutParts;
};

}  // namespace eng
