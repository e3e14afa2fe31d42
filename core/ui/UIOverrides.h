/*
 * Declares a polling base class and three components that override an anchored position, a grid's
 * padding and cell size, or a local scale. Each holds a list of entries keyed by ratio type and a
 * reference to the component it changes. The base calls OnScaleRatioChanged with the current type,
 * and the subclass applies whatever entries match.
 */
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/ui/UIScaleRatioUtils.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/LayoutMath.h"

namespace eng {
class GridLayoutGroup;
class RectTransform;
}  // namespace eng

namespace jyr::utils::ui {

// Applies layout values chosen per screen ratio: once on the first frame and
// again whenever the ratio changes.
class AUIOverride : public eng::Component {
public:
    virtual void OnScaleRatioChanged(UIScaleRatioType type) = 0;
    // Forwards to the runtime handler, so a subclass overrides it only when it needs different
    // behaviour here.
    virtual void OnEditorScaleRatioChanged(UIScaleRatioType type) { OnScaleRatioChanged(type); }

    // The ratio last applied; Start fills it before Update first compares against it.
    float _currentScaleRatioValue = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

struct UIOverrideAnchoredPositionProperties {
    UIScaleRatioType scaleRatioType = UIScaleRatioType::Ratio_4_3;
    glm::vec2 anchoredPosition{0.0f};
};
class UIOverrideAnchoredPosition : public AUIOverride {
public:
    std::vector<UIOverrideAnchoredPositionProperties> positionsOverrideList;
    eng::Ref<eng::RectTransform> _rectTransform;
    void OnScaleRatioChanged(UIScaleRatioType type) override;

protected:
    // Must set _rectTransform before the first ratio call, since the handler does nothing while it
    // is null.
    void Awake() override;
};

struct UIOverrideGridLayoutGroupProperties {
    UIScaleRatioType scaleRatioType = UIScaleRatioType::Ratio_4_3;
    eng::RectOffset padding;
    glm::vec2 cellSize{0.0f};
};
class UIOverrideGridLayoutGroup : public AUIOverride {
public:
    std::vector<UIOverrideGridLayoutGroupProperties> propertiesOverrideList;
    eng::Ref<eng::GridLayoutGroup> _gridLayoutGroup;
    void OnScaleRatioChanged(UIScaleRatioType type) override;

protected:
    void Awake() override;
};

struct UIOverrideScaleProperties {
    UIScaleRatioType scaleRatioType = UIScaleRatioType::Ratio_4_3;
    // Starts at zero, not one, so a matching entry left unfilled shrinks the object to nothing.
    glm::vec3 scale{0.0f};
};
class UIOverrideScale : public AUIOverride {
public:
    std::vector<UIOverrideScaleProperties> scalesOverrideList;
    eng::Ref<eng::RectTransform> _rectTransform;
    void OnScaleRatioChanged(UIScaleRatioType type) override;

protected:
    void Awake() override;
};

}  // namespace jyr::utils::ui
