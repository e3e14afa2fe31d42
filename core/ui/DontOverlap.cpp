/*
 * Each frame cancels the parent's scaling, compares the map zoom with a threshold to trigger the
 * show or hide animation, then reacts to a change of focus. Start must run first, because it
 * records the scale and sibling place that later steps restore. The flags isHidden and wasFocused
 * hold the last handled state, so animations and reordering happen once per change.
 */
#include "core/ui/DontOverlap.h"

#include "core/managers/GlobalViewsManager.h"
#include "engine/anim/Animator.h"
#include "world/ZoomMapView.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::IntegrationHelpers {

float DontOverlap::CurrentZoom() {
    jyr::managers::GlobalViewsManager* views = jyr::managers::GlobalViewsManager::Instance();
    jyr::views::ZoomMapView* map = views ? views->zoomMapView.Get() : nullptr;
    return map ? map->currentZoom : 0.0f;
}

void DontOverlap::Start() {
    initialLossyScale = eng::RectTransform::Of(Object()).GetLossyScale();
    myAnimator = GetComponent<eng::Animator>();
    siblingIndex = static_cast<int>(Object().GetSiblingIndex());
}

void DontOverlap::Update() {
    ActualizeScale();
    CheckFocus();
}

float DontOverlap::priority() const {
    const float place = static_cast<float>(Object().GetSiblingIndex());
    // Sibling index 3 gives 3, or -3 when inverted, so inversion reverses the order without
    // changing the spacing.
    return InversePriority ? -place : place;
}

void DontOverlap::ActualizeScale() {
    eng::RectTransform& rect = eng::RectTransform::Of(Object());
    if (eng::RectTransform* parent = rect.ParentRect()) {
        const glm::vec3 parentScale = parent->GetLossyScale();
        // A zero on any axis would make the division below meaningless, so the last local scale
        // stays. Otherwise a starting scale of 1 under a parent at 2 gives 0.5.
        if (parentScale.x != 0.0f && parentScale.y != 0.0f && parentScale.z != 0.0f) {
            rect.localScale = initialLossyScale / parentScale;
        }
    }
    const float zoom = CurrentZoom();
    if (isHidden && zoom >= zoomLevelAppearance) {
        if (myAnimator) {
            // Clearing the opposite trigger first keeps an unconsumed one from playing after this
            // one when the zoom crosses the threshold quickly.
            myAnimator->ResetTrigger("Hide");
            myAnimator->SetTrigger("Show");
        }
        isHidden = false;
    } else if (!isHidden && zoom < zoomLevelAppearance) {
        if (myAnimator) {
            myAnimator->ResetTrigger("Show");
            myAnimator->SetTrigger("Hide");
        }
        isHidden = true;
    }
}

void DontOverlap::CheckFocus() {
    if (isFocused == wasFocused) return;
    if (isFocused) {
        OnFocusBegin();
    } else {
        OnFocusEnd();
    }
    wasFocused = isFocused;
}

void DontOverlap::OnFocusBegin() {
    eng::SceneObject& object = Object();
    // The last index is ChildCount() - 1; a pin without a parent has no siblings to move among.
    if (object.Parent()) object.SetSiblingIndex(object.Parent()->ChildCount() - 1);
}

// This is the place recorded in Start, not the one held just before focus began.
void DontOverlap::OnFocusEnd() { Object().SetSiblingIndex(static_cast<std::size_t>(siblingIndex)); }

}  // namespace Assets::Scripts::IntegrationHelpers
