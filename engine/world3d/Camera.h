#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Color.h"
#include "engine/object/Component.h"
#include "engine/platform/FrameCamera.h"
#include "engine/world3d/Ray.h"
#include "engine/world3d/RenderTexture.h"

namespace eng {

class Transform;

// A camera placed in a scene: it looks along its object's forward axis (+z)
// from its object's position, with a perspective or an orthographic view.
// It needs a Transform on its object (`Awake` adds one).
//
// Screen space is the UI's: pixels, origin at the bottom-left, y up, the size
// of the screen (UiScreen) or of the target texture when it has one. A
// screen point's z is the depth in world units along the camera's forward
// axis.
//
// The main camera is the first enabled camera flagged `mainCamera` on an
// active object, in the order they were enabled; none when no such camera is
// live. The renderer draws the enabled cameras by `depth` (lowest first),
// each into its target texture or else onto the screen under the UI.
//
// Fields in files: orthographic, fieldOfView, orthographicSize,
// nearClipPlane, farClipPlane, depth, clearFlags (1 skybox, 2 solid colour,
// 3 depth only, 4 nothing), backgroundColor, mainCamera, targetTexture (its
// size: width height, RenderTextureField.h).
class Camera : public Component {
public:
    bool orthographic = false;
    // The vertical angle of view, in degrees (perspective).
    float fieldOfView = 60.0f;
    // Half the height of the view, in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool mainCamera = false;
    // Where the camera draws when set; the screen otherwise.
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera* Main();
    // Every enabled camera on an active object, by depth (then enable order).
    static std::vector<Camera*> AllCameras();

    Transform& GetTransform() const;

    // The size of what it draws into, in pixels, and its width over height.
    glm::vec2 PixelSize() const;
    float Aspect() const;

    // World to the camera's own space (x right, y up, z forward), and the
    // projection from there to clip space (OpenGL's -1..1 depth).
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    // The world point at the screen point's pixel position and depth z.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
    // The ray from the near plane through the screen point into the scene.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // Viewport space: 0..1 across the picture, z as for screen points.
    glm::vec3 WorldToViewportPoint(glm::vec3 worldPoint) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint) const;

    // Draws the camera into its target texture now (the renderer fills the
    // texture's pixels); headless, nothing happens.
    void Render();
    // The drawing behind Render, installed by the front-end that draws.
    static void SetRenderHandler(std::function<void(Camera&)> handler);

    static void Register();
    static void Reset();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
