/*
 * Polls the screen ratio and writes matching layout values into UI components. The base class
 * detects the change and turns the ratio into a type; each subclass then searches its own list for
 * that type. Targets are looked up in Awake, before Start makes the first call.
 */
#include "core/ui/UIOverrides.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace jyr::utils::ui {

void AUIOverride::Start() {
    _currentScaleRatioValue = UIScaleRatioUtils::GetScreenScaleRatioValue();
    OnScaleRatioChanged(UIScaleRatioUtils::GetScaleRatioType(_currentScaleRatioValue));
}

void AUIOverride::Update() {
    const float ratio = UIScaleRatioUtils::GetScreenScaleRatioValue();
    // The raw ratio is compared, not its type, so a resize within one type also applies the values
    // again.
    if (ratio == _currentScaleRatioValue) return;
    _currentScaleRatioValue = ratio;
    OnScaleRatioChanged(UIScaleRatioUtils::GetScaleRatioType(ratio));
}

void UIOverrideAnchoredPosition::Awake() { _rectTransform = &eng::RectTransform::Of(Object()); }
void UIOverrideAnchoredPosition::OnScaleRatioChanged(UIScaleRatioType type) {
    if (!_rectTransform) return;
    for (const auto& entry : positionsOverrideList) {
        // The search does not stop at a match, so the last duplicate wins; with no match the
        // current position stays.
        if (entry.scaleRatioType == type) _rectTransform->anchoredPosition = entry.anchoredPosition;
    }
}

void UIOverrideGridLayoutGroup::Awake() { _gridLayoutGroup = GetComponent<eng::GridLayoutGroup>(); }
void UIOverrideGridLayoutGroup::OnScaleRatioChanged(UIScaleRatioType type) {
    if (!_gridLayoutGroup) return;
    for (const auto& entry : propertiesOverrideList) {
        if (entry.scaleRatioType != type) continue;
        // Only padding and cell size are replaced; the group's other settings keep their values.
        _gridLayoutGroup->padding = entry.padding;
        _gridLayoutGroup->cellSize = entry.cellSize;
    }
}

void UIOverrideScale::Awake() { _rectTransform = &eng::RectTransform::Of(Object()); }
void UIOverrideScale::OnScaleRatioChanged(UIScaleRatioType type) {
    if (!_rectTransform) return;
    for (const auto& entry : scalesOverrideList) {
        if (entry.scaleRatioType == type) _rectTransform->localScale = entry.scale;
    }
}

}  // namespace jyr::utils::ui
