/*
 * Converts points between world, viewport and screen space for a camera component, and keeps the
 * static list of enabled cameras behind the main-camera and draw-order lookups. Screen conversions
 * go through viewport space, which is worked out from the object's position and rotation, the lens
 * fields and the aspect of the current pixel size. Nothing is cached here, so a changed field or
 * target texture counts from the next call. OnEnable and OnDisable maintain the list, and drawing
 * is left to an installed handler.
 */
#include "engine/world3d/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec4.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/UiScreen.h"
#include "engine/world3d/RenderTextureField.h"
#include "engine/world3d/Transform.h"

namespace eng {

namespace {

std::vector<Ref<Camera>>& EnabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

std::function<void(Camera&)>& RenderHandler() {
    static std::function<void(Camera&)> handler;
    return handler;
}

}  // namespace

Camera* Camera::Main() {
    for (const Ref<Camera>& ref : EnabledCameras()) {
        Camera* camera = ref.Get();
        if (camera && camera->mainCamera && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& ref : EnabledCameras()) {
        if (Camera* camera = ref.Get(); camera && camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
    // The sort must be stable to keep enable order among equal depths: cameras enabled with depths
    // 1, 0, 1 come out as second, first, third.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::Awake() { Transform::Of(Object()); }

// Drops references that no longer resolve, then appends, so list order stays enable order; Main
// relies on that to choose among several flagged cameras.
void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
    cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& c) { return !c || c.Get() == this; });
}

Transform& Camera::GetTransform() const { return Transform::Of(Object()); }

glm::vec2 Camera::PixelSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    return UiScreen::Size();
}

float Camera::Aspect() const {
    const glm::vec2 size = PixelSize();
    // A target without height gives 1 instead of a division by zero; 1920 by 1080 gives about
    // 1.78.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    // Position and rotation only: the camera's own scale does not stretch the view.
    const Transform& transform = GetTransform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform.GetPosition()) * glm::mat4_cast(transform.GetRotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (orthographic) {
        const float halfHeight = orthographicSize;
        // With orthographicSize 5 and aspect 2, the view spans -10 to 10 across and -5 to 5
        // upwards.
        const float halfWidth = halfHeight * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 worldPoint) const {
    const glm::vec4 view = WorldToCameraMatrix() * glm::vec4(worldPoint, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane (w 0) has no place on the picture.
    const float w = orthographic ? 1.0f : clip.w;
    if (w == 0.0f) return {0.0f, 0.0f, view.z};
    // Maps -1..1 to 0..1. The z returned is the camera-space depth, not the clip depth, so
    // ViewportToWorldPoint can take the result back; it is negative behind the camera.
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewportPoint) const {
    const glm::vec2 ndc(viewportPoint.x * 2.0f - 1.0f, viewportPoint.y * 2.0f - 1.0f);
    const float depth = viewportPoint.z;
    glm::vec3 local;
    if (orthographic) {
        local = {ndc.x * orthographicSize * Aspect(), ndc.y * orthographicSize, depth};
    } else {
        const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
        // The perspective view widens in proportion to depth. With a 60 degree angle, viewport y
        // 0.75 and depth 10, ndc y is 0.5 and halfHeight about 0.577, so local y is about 2.89.
        local = {ndc.x * halfHeight * Aspect() * depth, ndc.y * halfHeight * depth, depth};
    }
    const Transform& transform = GetTransform();
    return transform.GetPosition() + transform.GetRotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    const glm::vec3 viewport = WorldToViewportPoint(worldPoint);
    const glm::vec2 size = PixelSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    const glm::vec2 size = PixelSize();
    // An axis of zero size maps to viewport 0 rather than dividing by zero.
    const float x = size.x > 0.0f ? screenPoint.x / size.x : 0.0f;
    const float y = size.y > 0.0f ? screenPoint.y / size.y : 0.0f;
    return ViewportToWorldPoint({x, y, screenPoint.z});
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec3 nearPoint = ScreenToWorldPoint({screenPoint, nearClipPlane});
    if (orthographic) return Ray(nearPoint, GetTransform().Forward());
    // Perspective rays fan out from the camera's position, but this one starts on the near plane,
    // so hit distances along it count from there and not from the camera.
    return Ray(nearPoint, nearPoint - GetTransform().GetPosition());
}

void Camera::Render() {
    // An empty handler tests false, so without an installed one the call does nothing.
    if (const auto& handler = RenderHandler()) handler(*this);
}

void Camera::SetRenderHandler(std::function<void(Camera&)> handler) { RenderHandler() = std::move(handler); }

void Camera::Reset() {
    EnabledCameras().clear();
    RenderHandler() = nullptr;
}

void Camera::Register() {
    ComponentRegistry::Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("mainCamera", &Camera::mainCamera)
        .Field("targetTexture", &Camera::targetTexture);
}

}  // namespace eng
