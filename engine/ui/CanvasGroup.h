#pragma once

#include "engine/anim/AnimatedProperties.h"
#include "engine/object/Component.h"

namespace eng {

class SceneObject;

// Shared transparency and interaction for a subtree. Groups combine down the
// tree: opacities multiply, and a group that stops interaction or raycasts
// stops them for everything below, unless a group lower down ignores its
// parents. Only enabled groups on active objects count. Animator curves fade
// it by "alpha".
class CanvasGroup : public Component, public AnimatedProperties {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups on `object` and above it make of it.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

    // Animators and tweens reach "alpha" through these.
    bool GetAnimatedProperty(std::string_view name, PropertyValue& value) const override;
    bool SetAnimatedProperty(std::string_view name, const PropertyValue& value) override;

    static void Register();
};

}  // namespace eng
