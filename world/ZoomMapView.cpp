/*
 * Scales a map between 1 and 8, moves it, and keeps its edges from coming inside a fixed frame.
 * Bind comes first: it resolves the scene objects, builds the frame and attaches the slider and
 * button handlers. A slider change works back to a starting zoom and calls Zoom, which scales the
 * map, stores a point in preVMousePos and usually calls Pan. Pan shifts the map, clamps it against
 * the recorded frame corners, and then passes the position to the objects that follow it. The
 * buttons only raise events. Objects that were not found stay null, and the methods skip them.
 */
#include "world/ZoomMapView.h"

#include "world/MapPointer.h"

#include <algorithm>
#include <string>

#include "core/utils/MobilePlatform.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace jyr::views {

namespace {
const std::string MAP_PATH = "Canvas/UI/Map/MapZoom";
// This path lies under MAP_PATH, so the building pins inherit the map's scale and position. The
// location pins, areas and map image sit elsewhere in the hierarchy and have to be moved by code.
const std::string BUILDING_PINS_PATH = "Canvas/UI/Map/MapZoom/Pins_Diorama";
const std::string LOCATION_PINS_PATH = "Canvas/UI/Map_Selection/Pins_Container";
const std::string AREAS_PATH = "Canvas/UI/Map/Areas";
const std::string MAP_IMAGE_PATH = "Canvas/UI/Map/MapImage";
const std::string ZOOM_PATH = "Canvas/UI/Zoom";
const std::string SLIDER_PATH = "Canvas/UI/Zoom/Slider";
const std::string MINUS_PATH = "Canvas/UI/Zoom/Button-";
const std::string PLUS_PATH = "Canvas/UI/Zoom/Button+";
const std::string FRAME_NAME = "Frustrum";

eng::RectTransform* RectAt(utils::SceneObjectHierarchy& hierarchy, const std::string& path) {
    eng::SceneObject* object = hierarchy.GetSceneObject(path, true);
    return object ? &eng::RectTransform::Of(*object) : nullptr;
}
// Null both when the path finds no object and when the object has no such component; callers can't
// tell the two apart.
template <class T>
T* ComponentAt(utils::SceneObjectHierarchy& hierarchy, const std::string& path) {
    eng::SceneObject* object = hierarchy.GetSceneObject(path, true);
    return object ? object->GetComponent<T>() : nullptr;
}
void SetTrigger(eng::Animator* animator, const char* trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

// A marker under the map at a screen point: it moves with the map's scale.
eng::RectTransform& MarkerAt(eng::RectTransform& map, glm::vec2 screenPoint, const char* name) {
    eng::SceneObject& marker = eng::CreateObject(name);
    eng::RectTransform& rect = eng::RectTransform::Of(marker);
    // The screen point is set before the map becomes the parent, so it is not given in the map's
    // scaled space. The caller owns the marker and must destroy it.
    rect.SetPosition(glm::vec3(screenPoint, 0.0f));
    rect.SetParent(&map, true);
    return rect;
}
}  // namespace

void ZoomMapView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    mapZoom = RectAt(hierarchy, MAP_PATH);
    dioramaPinBuildingContainer = hierarchy.GetSceneObject(BUILDING_PINS_PATH, true);
    locationPinsAnimator = ComponentAt<eng::Animator>(hierarchy, LOCATION_PINS_PATH);
    areasWire = RectAt(hierarchy, AREAS_PATH);
    // Looked up under the same condition that guards its use in the methods that move it;
    // elsewhere the reference stays null.
    if (utils::MobilePlatform::isSmartphone()) mapImage = RectAt(hierarchy, MAP_IMAGE_PATH);

    // A second Bind (the scene loaded again) makes the frame afresh.
    if (eng::RectTransform* oldFrame = cameraFrustum.Get()) eng::DestroyImmediate(oldFrame->Object());
    // Cleared so that, if no map is found this time, InitCameraFrustrum sees no frame and leaves
    // the corners as they were.
    cameraFrustum = nullptr;
    if (eng::RectTransform* map = mapZoom.Get()) {
        // The frame is a clone placed beside the map, under the same parent, so zooming and
        // dragging the map do not carry it along.
        eng::SceneObject& frame = eng::Instantiate(map->Object(), map->Object().Parent());
        frame.SetName(FRAME_NAME);
        // The clone brings copies of the map's children, building pins among them. Only its
        // rectangle is wanted.
        for (eng::SceneObject* child : frame.GetChildren()) eng::DestroyImmediate(*child);
        cameraFrustum = &eng::RectTransform::Of(frame);
    }
    InitCameraFrustrum();

    zoomContainerAnimator = ComponentAt<eng::Animator>(hierarchy, ZOOM_PATH);
    zoomSlider = ComponentAt<eng::Slider>(hierarchy, SLIDER_PATH);
    minusButton = ComponentAt<eng::Button>(hierarchy, MINUS_PATH);
    plusButton = ComponentAt<eng::Button>(hierarchy, PLUS_PATH);

    if (eng::Slider* slider = zoomSlider.Get()) {
        // Removing first keeps one registration if Bind meets the same slider again.
        slider->onValueChanged.Remove(this, &ZoomMapView::OnZoomSliderChanged);
        slider->onValueChanged.Add(this, &ZoomMapView::OnZoomSliderChanged);
        slider->SetValue(ZOOM_MIN);
        slider->SetMinValue(ZOOM_MIN);
        slider->SetMaxValue(ZOOM_MAX);
        slider->Object().SetActive(false);
    }
    for (eng::Button* button : {minusButton.Get(), plusButton.Get()}) {
        if (button == nullptr) continue;
        button->onClick.Remove(this, &ZoomMapView::OnZoomButtonSound);
        button->onClick.Add(this, &ZoomMapView::OnZoomButtonSound);
        button->onClick.Remove(this, &ZoomMapView::OnZoomButtonClicked);
        button->onClick.Add(this, &ZoomMapView::OnZoomButtonClicked);
        button->Object().SetActive(false);
    }
}

void ZoomMapView::InitCameraFrustrum() {
    eng::RectTransform* frame = cameraFrustum.Get();
    eng::RectTransform* map = mapZoom.Get();
    if (frame == nullptr || map == nullptr) return;
    const glm::vec3 scale = frame->GetLossyScale();
    // With the pivot at the upper-left corner, the frame's position is that corner, and the other
    // three follow from size and scale.
    frame->pivot = {0.0f, 1.0f};
    frame->anchoredPosition = {0.0f, 0.0f};
    const eng::RectTransform* parent = frame->ParentRect();
    const glm::vec2 size = parent ? parent->GetSize() : map->GetSize();
    frame->SetSizeWithCurrentAnchors(0, size.x);
    frame->SetSizeWithCurrentAnchors(1, size.y);

    // Lossy scale turns the local size into screen units, and y grows upwards, so lower corners
    // subtract. Position (0, 540), size 1920 by 1080 and scale 0.5 give a lower-left of (0, 0) and
    // an upper-right of (960, 540).
    ULFrustum = glm::vec2(frame->GetPosition());
    DLFrustum = ULFrustum + glm::vec2(0.0f, -scale.y * size.y);
    URFrustum = ULFrustum + glm::vec2(scale.x * size.x, 0.0f);
    DRFrustum = ULFrustum + glm::vec2(scale.x * size.x, -scale.y * size.y);
}

glm::vec2 ZoomMapView::ScreenCentre() {
    return {static_cast<float>(eng::Screen::Width() / 2), static_cast<float>(eng::Screen::Height() / 2)};
}

float ZoomMapView::Zoom(bool In, glm::vec3 pointerPosition, float zoomForce) {
    eng::RectTransform* map = mapZoom.Get();
    if (map == nullptr) return currentZoom;
    const glm::vec2 centre = ScreenCentre();
    eng::RectTransform& a = MarkerAt(*map, centre, "ZoomCentre");
    eng::RectTransform& b = MarkerAt(*map, glm::vec2(pointerPosition), "ZoomPointer");

    const float old = currentZoom;
    // From zoom 2 with a force of 0.1, a step in gives 2.2 and a step out 1.8. The clamp then
    // catches the ends: 7.5 would become 8.25 and is held at 8.
    float z = In ? old * (1.0f + zoomForce) : old * (1.0f - zoomForce);
    z = std::max(ZOOM_MIN, std::min(ZOOM_MAX, z));
    currentZoom = z;
    map->localScale = {z, z, 1.0f};
    // Read after the scale is applied and before Pan: the markers now show where the old centre
    // and pointer points have gone.
    const glm::vec2 movedCentre(a.GetPosition());
    const glm::vec2 movedPointer(b.GetPosition());

    if (In && old < ZOOM_MAX) {
        // At zoom 8 the point under the pointer is centred, below it a point
        // between the old centre and the pointer.
        preVMousePos = movedCentre + (movedPointer - movedCentre) * z / ZOOM_MAX;
        // Pan moves the map by the centre minus preVMousePos, which brings the chosen point to
        // mid-screen before clamping. At zoom 4 that point lies halfway between the two markers.
        Pan(centre);
    } else if (!In) {
        // Zooming out ignores the pointer and keeps the previously centred point centred, as far
        // as the clamp allows.
        preVMousePos = movedCentre;
        Pan(centre);
    }
    if (eng::Animator* pins = locationPinsAnimator.Get()) eng::RectTransform::Of(pins->Object()).localScale = map->localScale;
    if (eng::RectTransform* areas = areasWire.Get()) areas->localScale = map->localScale;
    eng::DestroyImmediate(a.Object());
    eng::DestroyImmediate(b.Object());

    eng::Animator* buildingPins =
        dioramaPinBuildingContainer ? dioramaPinBuildingContainer->GetComponent<eng::Animator>() : nullptr;
    // shoWbuidings remembers which pins are showing, so triggers fire only on a crossing. A step
    // from 1.9 to 2.09 shows the buildings, further steps up fire nothing, and a step back to
    // 1.881 restores the locations. Exactly 2 belongs to the locations.
    if (z > ZOOM_TRANSITION && !shoWbuidings) {
        SetTrigger(buildingPins, "Show");
        SetTrigger(locationPinsAnimator.Get(), "OFF");
        shoWbuidings = true;
    } else if (z <= ZOOM_TRANSITION && shoWbuidings) {
        SetTrigger(buildingPins, "OFF");
        SetTrigger(locationPinsAnimator.Get(), "Show");
        shoWbuidings = false;
    }

    if (!AdjustVolume.IsEmpty()) {
        // Crossfade whose two volumes add up to 1: zoom 1 gives 0 and 1, zoom 4.5 gives 0.5 each,
        // zoom 8 gives 1 and 0.
        const float diorama = (z - ZOOM_MIN) / (ZOOM_MAX - ZOOM_MIN);
        AdjustVolume.Invoke(managers::Sounds::musicDiorama, diorama);
        AdjustVolume.Invoke(managers::Sounds::musicMenu, 1.0f - diorama);
    }
    return z;
}

void ZoomMapView::Pan(glm::vec2 pointerPosition) {
    eng::RectTransform* map = mapZoom.Get();
    if (map == nullptr) return;
    const glm::vec3 old = map->GetPosition();
    // The caller must set preVMousePos beforehand, as it is not updated here. From (900, 500) to a
    // pointer at (960, 540) the map moves by (60, 40).
    map->SetPosition(old + glm::vec3(pointerPosition - preVMousePos, 0.0f));
    // Clamping comes before the followers are updated, so they receive the corrected position.
    CheckIfScreenBordersHaveBeenBreached(*map, old);
    FollowMapPosition();
}

void ZoomMapView::FollowMapPosition() {
    const eng::RectTransform* map = mapZoom.Get();
    if (map == nullptr) return;
    if (eng::Animator* pins = locationPinsAnimator.Get()) {
        eng::RectTransform::Of(pins->Object()).anchoredPosition = map->anchoredPosition;
    }
    if (eng::RectTransform* areas = areasWire.Get()) areas->anchoredPosition = map->anchoredPosition;
    if (utils::MobilePlatform::isSmartphone()) {
        if (eng::RectTransform* image = mapImage.Get()) image->anchoredPosition = map->anchoredPosition;
    }
}

void ZoomMapView::CheckIfScreenBordersHaveBeenBreached(eng::RectTransform& item, glm::vec3 /*oldPosition*/) {
    const glm::vec3 scale = item.GetLossyScale();
    const glm::vec2 size = item.GetSize();
    const glm::vec3 upperLeft = item.GetPosition();
    const std::vector<glm::vec3> corners = {upperLeft, upperLeft + glm::vec3(0.0f, -scale.y * size.y, 0.0f),
                                            upperLeft + glm::vec3(scale.x * size.x, 0.0f, 0.0f)};
    // This changes x only, so the y values measured above still hold. The y step reads the
    // position afresh in order to keep the x correction.
    CheckX(corners, item);

    // Then y, one correction at most.
    const glm::vec3& lowerLeft = corners[1];
    if (upperLeft.y < ULFrustum.y) {
        item.SetPosition(item.GetPosition() + glm::vec3(0.0f, ULFrustum.y - upperLeft.y, 0.0f));
    } else if (lowerLeft.y > DLFrustum.y) {
        item.SetPosition(item.GetPosition() - glm::vec3(0.0f, lowerLeft.y - DLFrustum.y, 0.0f));
    }
}

void ZoomMapView::CheckX(const std::vector<glm::vec3>& corners, eng::RectTransform& item) {
    if (corners.size() < 3) return;
    const glm::vec3& upperLeft = corners[0];
    const glm::vec3& upperRight = corners[2];
    // A gap on the left is closed first; the right is then not examined.
    if (upperLeft.x > ULFrustum.x) {
        // A left edge at 30 against a frame starting at 0 moves the map 30 to the left.
        item.SetPosition(item.GetPosition() - glm::vec3(upperLeft.x - ULFrustum.x, 0.0f, 0.0f));
    } else if (upperRight.x < URFrustum.x) {
        item.SetPosition(item.GetPosition() + glm::vec3(URFrustum.x - upperRight.x, 0.0f, 0.0f));
    }
}

void ZoomMapView::ResetZoom() {
    // Set before the slider, so that a handler run caused by the slider compares against the
    // minimum.
    currentZoom = ZOOM_MIN;
    ChangeValueOnZoomSlider(ZOOM_MIN);
    // A step out from 1 gives 0.9, which is clamped back to 1. The call therefore applies scale 1
    // and recentres the map even when there is no slider.
    Zoom(false, glm::vec3(managers::MapPointer::Position(), 0.0f), ZOOM_FORCE);
    if (utils::MobilePlatform::isSmartphone()) {
        if (eng::Animator* pins = locationPinsAnimator.Get()) {
            // Zoom may just have set "Show" on its way below the transition; it is withdrawn so
            // that it does not compete with the trigger chosen next.
            pins->ResetTrigger("Show");
            pins->SetTrigger(isInTutoBetweenZoomAndPicker ? "OFF" : "ON");
        }
    }
}

void ZoomMapView::ResizeScreen() { ResetZoom(); }

void ZoomMapView::ResetMapZoomPosition() {
    eng::RectTransform* map = mapZoom.Get();
    if (map == nullptr) return;
    // Only positions are reset here; scale and currentZoom stay as they are.
    map->anchoredPosition = {0.0f, 0.0f};
    if (eng::Animator* pins = locationPinsAnimator.Get()) {
        eng::RectTransform::Of(pins->Object()).anchoredPosition = {0.0f, 0.0f};
    }
    if (eng::RectTransform* areas = areasWire.Get()) areas->anchoredPosition = {0.0f, 0.0f};
    if (utils::MobilePlatform::isSmartphone()) {
        if (eng::RectTransform* image = mapImage.Get()) image->anchoredPosition = map->anchoredPosition;
    }
    InitCameraFrustrum();
}

void ZoomMapView::OnZoomSliderChanged(float /*value*/) { ChangeValueOnZoomSlider(); }

void ZoomMapView::ChangeValueOnZoomSlider() {
    // Raised before any check, so listeners also hear of changes that the tutorial then undoes.
    OnChangeValueOnZoomSlider.Invoke();
    eng::Slider* slider = zoomSlider.Get();
    if (slider == nullptr) return;
    if (tutoIsOn) {
        slider->SetValue(prevSliderValue);
        return;
    }
    // One step from the value before: the zoom ends at the slider's value.
    const float value = slider->GetValue();
    const bool grow = value > currentZoom;
    // Reverses the step Zoom is about to make. A value of 6 with the zoom at 2 starts from about
    // 5.45, and times 1.1 that is 6; a value of 3.6 from 4 starts from 4, and times 0.9 that is
    // 3.6.
    currentZoom = grow ? value / (1.0f + ZOOM_FORCE) : value / (1.0f - ZOOM_FORCE);
    Zoom(grow, glm::vec3(ScreenCentre(), 0.0f), ZOOM_FORCE);
}

void ZoomMapView::ChangeValueOnZoomSlider(float value) {
    // Writes the slider alone; the map follows through the handler attached in Bind.
    if (eng::Slider* slider = zoomSlider.Get()) slider->SetValue(value);
}

void ZoomMapView::SetZoomContainerVisibility(bool value) {
    eng::Animator* controls = zoomContainerAnimator.Get();
    if (controls == nullptr) return;
    // A trigger that finds the controls already in its state stays set: a
    // Hide asked again while hidden (a mission asks at each of its screens)
    // would hide the controls again right after the next Show. The last
    // request wins.
    controls->ResetTrigger(value ? "Hide" : "Show");
    controls->SetTrigger(value ? "Show" : "Hide");
}

bool ZoomMapView::GetMapZoomState() const {
    const eng::RectTransform* map = mapZoom.Get();
    return map != nullptr && map->Object().IsActiveInHierarchy();
}

// RebuildBuildingPin writes tooltips only when this is set, so it has to come before the pins are
// rebuilt.
void ZoomMapView::InitLocalisation(LocalisationView* view) { localisationView = view; }

void ZoomMapView::OnZoomButtonSound() { PlayFX.Invoke(managers::Sounds::clic, false); }

// Both buttons raise the same event without a direction, so a listener can't learn from it which
// one was pressed.
void ZoomMapView::OnZoomButtonClicked() { StartZoom.Invoke(); }

}  // namespace jyr::views
