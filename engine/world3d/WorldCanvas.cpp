/*
 * Maps world-space canvases between UI positions, canvas units and the world, and answers pointer
 * hits against them and against colliders. A screen point becomes a ray from the canvas's camera,
 * the ray is cut with the canvas plane, and the crossing is turned into a UI position for the
 * ordinary canvas raycast. RaycastWorld gathers these hits and the collider hits as groups with a
 * distance, sorts them and appends them to the caller's list.
 */
#include "engine/world3d/WorldCanvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec4.hpp>

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Collider.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Physics.h"
#include "engine/world3d/Transform.h"

namespace eng {

glm::mat4 WorldCanvas::CanvasToWorldMatrix(const Canvas& canvas) {
    const auto* transform = canvas.Object().GetComponent<Transform>();
    return transform ? transform->LocalToWorldMatrix() : glm::mat4(1.0f);
}

namespace {

// Where the canvas root's own space lies among the RectTransform positions.
struct RootFrame {
    glm::vec3 origin{0.0f};
    glm::vec3 scale{1.0f};
};

// Without a RectTransform the frame is origin 0 and scale 1, so UI positions and canvas units are
// then the same.
RootFrame FrameOf(const Canvas& canvas) {
    const auto* rect = canvas.Object().GetComponent<RectTransform>();
    if (rect == nullptr) return {};
    return {rect->GetPosition(), rect->GetLossyScale()};
}

// A zero scale gives 0, so a flattened axis collapses instead of filling the matrix with
// infinities.
float Inverse(float value) { return value != 0.0f ? 1.0f / value : 0.0f; }

}  // namespace

glm::mat4 WorldCanvas::UiToWorldMatrix(const Canvas& canvas) {
    const RootFrame frame = FrameOf(canvas);
    const glm::vec3 unscale(Inverse(frame.scale.x), Inverse(frame.scale.y), Inverse(frame.scale.z));
    // Read from the right: the root's origin is taken off, its scale undone, then the Transform
    // applied. With origin x 400 and scale 2, a reported x of 420 becomes 20, then 10 canvas
    // units.
    return CanvasToWorldMatrix(canvas) * glm::scale(glm::mat4(1.0f), unscale) *
           glm::translate(glm::mat4(1.0f), -frame.origin);
}

glm::vec2 WorldCanvas::CanvasToUiPoint(const Canvas& canvas, glm::vec2 canvasPoint) {
    const RootFrame frame = FrameOf(canvas);
    // The reverse of the first two steps of UiToWorldMatrix: 10 canvas units with origin 400 and
    // scale 2 give 420.
    return glm::vec2(frame.origin) + glm::vec2(frame.scale) * canvasPoint;
}

Camera* WorldCanvas::EventCamera(const Canvas& canvas) {
    if (SceneObject* object = canvas.worldCamera.Get()) {
        // A worldCamera object that has no Camera falls through to the main camera. Callers test
        // the result for null.
        if (auto* camera = object->GetComponent<Camera>()) return camera;
    }
    return Camera::Main();
}

std::optional<WorldCanvas::PlaneHit> WorldCanvas::ScreenPointToCanvas(const Canvas& canvas, glm::vec2 screenPoint) {
    const Camera* camera = EventCamera(canvas);
    if (camera == nullptr) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const glm::mat4 toWorld = CanvasToWorldMatrix(canvas);
    const glm::vec3 planePoint = glm::vec3(toWorld * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // The first two matrix columns are the canvas's x and y axes in the world, so their cross
    // product is square to its plane. Its sign does not matter, as it cancels in the division
    // below, and a canvas can be hit from either side.
    const glm::vec3 crossed = glm::cross(glm::vec3(toWorld[0]), glm::vec3(toWorld[1]));
    if (!(glm::length(crossed) > 0.0f)) return std::nullopt;  // scaled flat to a line
    const glm::vec3 planeNormal = glm::normalize(crossed);
    const float facing = glm::dot(planeNormal, ray.direction);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // For a plane 10 units ahead along its normal, a ray direction of (0.6, 0, 0.8) has facing 0.8
    // and meets it at 10 / 0.8 = 12.5.
    const float distance = glm::dot(planeNormal, planePoint - ray.origin) / facing;
    if (!(distance >= 0.0f)) return std::nullopt;
    const glm::mat4 toCanvas = glm::inverse(toWorld);
    const glm::vec3 local = glm::vec3(toCanvas * glm::vec4(ray.GetPoint(distance), 1.0f));
    return PlaneHit{glm::vec2(local), distance};
}

namespace {

// The hits of one canvas or one collider, kept together so that sorting by distance cannot disturb
// the order within a canvas.
struct DistantHits {
    float distance;
    std::size_t order;  // at equal distance, the order found
    std::vector<RaycastResult> hits;
};

void CollectCanvasHits(glm::vec2 screenPoint, bool topOnly, std::vector<DistantHits>& found) {
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (!canvas->IsWorldSpace()) continue;
        const auto* receiver = canvas->Object().GetComponent<GraphicRaycaster>();
        if (receiver == nullptr || !receiver->IsActiveAndEnabled()) continue;
        const Camera* camera = WorldCanvas::EventCamera(*canvas);
        // A camera with a target texture does not draw to the screen, so a screen point has no
        // meaning for it.
        if (camera == nullptr || camera->targetTexture) continue;
        const auto plane = WorldCanvas::ScreenPointToCanvas(*canvas, screenPoint);
        if (!plane || plane->distance > camera->farClipPlane) continue;
        std::vector<RaycastResult> hits = Raycaster::RaycastCanvas(*canvas, WorldCanvas::CanvasToUiPoint(*canvas, plane->canvasPoint), topOnly);
        // The group's order is the list size before it is added, so the numbers are unique and
        // keep rising through the collider pass.
        if (!hits.empty()) found.push_back({plane->distance, found.size(), std::move(hits)});
    }
}

void CollectColliderHits(glm::vec2 screenPoint, std::vector<DistantHits>& found) {
    for (Camera* camera : Camera::AllCameras()) {
        if (camera->targetTexture) continue;
        const auto* raycaster = camera->Object().GetComponent<PhysicsRaycaster>();
        if (raycaster == nullptr || !raycaster->IsActiveAndEnabled()) continue;
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        RaycastHit hit;
        if (!Physics::Raycast(ray, hit, camera->farClipPlane - camera->nearClipPlane)) continue;
        // Each camera adds at most one collider, the one its raycast reports, whatever topOnly
        // says.
        found.push_back({hit.distance, found.size(), {RaycastResult{hit.object, {}}}});
    }
}

}  // namespace

void RaycastWorld(glm::vec2 screenPoint, bool topOnly, std::vector<RaycastResult>& hits) {
    std::vector<DistantHits> found;
    // The counts let a scene without enabled raycasters skip both walks.
    if (GraphicRaycaster::EnabledCount() > 0) CollectCanvasHits(screenPoint, topOnly, found);
    if (PhysicsRaycaster::EnabledCount() > 0) CollectColliderHits(screenPoint, found);
    if (found.empty()) return;
    // std::sort does not keep equal elements in place, so order settles ties. Canvases are
    // collected first and therefore come before a collider at the same distance.
    std::sort(found.begin(), found.end(), [](const DistantHits& a, const DistantHits& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    for (DistantHits& group : found) {
        for (RaycastResult& hit : group.hits) {
            hits.push_back(std::move(hit));
            // Ends after the first hit of the nearest group. With a collider at 3 and a canvas
            // with two hits at 5, topOnly adds the collider alone; otherwise all three are added,
            // collider first.
            if (topOnly) return;
        }
    }
}

}  // namespace eng
