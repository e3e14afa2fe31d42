/*
 * Answers rectangle and pointer questions for a drawable component by asking its scene object and
 * the objects above it afresh on each call, and exposes its colour to animation by name.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::Awake() { RectTransform::Of(Object()); }

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(Object()); }

Canvas* Graphic::GetCanvas() const { return Object().GetComponentInParent<Canvas>(); }

bool Graphic::ContainsScreenPoint(glm::vec2 screenPoint) const {
    return GetRectTransform().GetWorldRect().Contains(screenPoint);
}

bool Graphic::IsRaycastable() const {
    return raycastTarget && IsActiveAndEnabled() && CanvasGroup::AllowsRaycasts(Object());
}

bool Graphic::GetAnimatedProperty(std::string_view name, PropertyValue& value) const {
    if (name != "color") return false;
    value = color;
    return true;
}

// Both the name and the stored type must match; a value holding another type returns false and
// leaves the colour as it was.
bool Graphic::SetAnimatedProperty(std::string_view name, const PropertyValue& value) {
    const Color* colour = std::get_if<Color>(&value);
    if (name != "color" || colour == nullptr) return false;
    color = *colour;
    return true;
}

}  // namespace eng
