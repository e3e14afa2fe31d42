#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/AnimatedProperties.h"
#include "engine/object/Color.h"
#include "engine/object/Component.h"

namespace eng {

class Canvas;
class RectTransform;

// Something the UI draws in its rectangle. Graphics are what the pointer
// hits: an enabled graphic that is a raycast target, on an active object,
// under groups that let raycasts through, catches the pointer inside its
// rectangle. Drawing order is tree order: later siblings over earlier ones,
// children over their parents. Animator curves colour it by "color".
class Graphic : public Component, public AnimatedProperties {
public:
    Color color;
    bool raycastTarget = true;

    RectTransform& GetRectTransform() const;
    // The nearest canvas at or above the object, or null.
    Canvas* GetCanvas() const;
    // Whether the pointer at `screenPoint` hits this graphic's rectangle,
    // ignoring everything but the rectangle.
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // Whether this graphic can catch the pointer at all.
    bool IsRaycastable() const;

    // Animators and tweens reach "color" through these.
    bool GetAnimatedProperty(std::string_view name, PropertyValue& value) const override;
    bool SetAnimatedProperty(std::string_view name, const PropertyValue& value) override;

protected:
    void Awake() override;
};

}  // namespace eng
