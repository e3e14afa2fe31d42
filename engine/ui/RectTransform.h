#pragma once

#include <cstddef>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimatedProperties.h"
#include "engine/object/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectMath.h"

namespace eng {

class SceneObject;

// The place and size of a UI object, relative to its parent's rectangle.
// Every UI object carries one; `Of` adds it where it is missing.
//
// The anchoring fields are the stored state; everything else is derived from
// them on demand, so changing a field takes effect at once and a parent's
// change reaches its children without any bookkeeping.
//
// The pivot is the origin of the object's local space; its local position is
// where that pivot sits in the parent's local space, plus a depth `z` used by
// callers that move objects in 3D. World space is screen space for overlay
// canvases: the canvas's own rect transform maps its units to pixels.
// Rotation about the screen's normal is kept (`localRotation`, degrees,
// counter-clockwise) for what turns on screen, such as particles: the desktop
// renderer turns an image about its centre by the sum along its chain. It
// does not enter the rectangles, so layout and hit-tests ignore it.
//
// Tweens and animator curves move it by "position" (world) and scale it by
// "localScale".
class RectTransform : public Component, public AnimatedProperties {
public:
    // Fractions of the parent's rectangle where the corners are anchored.
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    // The fixed point of the rectangle, as a fraction of its size.
    glm::vec2 pivot{0.5f};
    // From the anchor reference point to the pivot.
    glm::vec2 anchoredPosition{0.0f};
    // What the rectangle adds to the distance between its anchors.
    glm::vec2 sizeDelta{100.0f};
    glm::vec3 localScale{1.0f};
    float z = 0.0f;
    float localRotation = 0.0f;

    static RectTransform& Of(SceneObject& object);
    // The rect transform of the object's parent, or null.
    RectTransform* ParentRect() const;

    RectAnchoring Anchoring() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
    void SetAnchoring(const RectAnchoring& value);
    glm::vec2 GetOffsetMin() const { return OffsetMin(Anchoring()); }
    glm::vec2 GetOffsetMax() const { return OffsetMax(Anchoring()); }
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Makes the rectangle `size` wide (axis 0) or high (axis 1) under its current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // --- Local space -------------------------------------------------------
    // The rectangle in its own local space (its pivot at the origin).
    Rect GetRect() const;
    glm::vec2 GetSize() const { return GetRect().Size(); }
    glm::vec3 GetLocalPosition() const;
    void SetLocalPosition(glm::vec3 value);

    // --- World space ---------------------------------------------------------
    glm::vec3 GetPosition() const;
    void SetPosition(glm::vec3 value);
    glm::vec3 GetLossyScale() const;
    // Bottom-left, top-left, top-right, bottom-right.
    RectCorners GetWorldCorners() const;
    Rect GetWorldRect() const;
    glm::vec2 LocalToWorld(glm::vec2 local) const;
    glm::vec2 WorldToLocal(glm::vec2 world) const;

    // --- Hierarchy -----------------------------------------------------------
    // Moves the object under `parent` (null: a root of its scene) as its last
    // child. With `worldPositionStays` it keeps its world position and scale;
    // otherwise it keeps its anchored position and local scale.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    void SetParent(RectTransform* parent, bool worldPositionStays = true);
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling();
    void SetAsLastSibling();


    // Animators and tweens reach "position" and "localScale" through these.
    bool GetAnimatedProperty(std::string_view name, PropertyValue& value) const override;
    bool SetAnimatedProperty(std::string_view name, const PropertyValue& value) override;

    static void Register();
};

}  // namespace eng
