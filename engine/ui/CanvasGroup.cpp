#include "engine/ui/CanvasGroup.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"

namespace eng {

namespace {

// Walks the live groups from `object` up, stopping after one that ignores its
// parents; `visit` returns false to stop early.
template <class Visit>
void ForEachGroupUp(const SceneObject& object, Visit visit) {
    for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

void CanvasGroup::Register() {
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// "blocksRaycasts" is animated as a number (0 or 1) so that a popup's
// controller can let it take taps only while it is shown.
bool CanvasGroup::GetAnimatedProperty(std::string_view name, PropertyValue& value) const {
    if (name == "alpha") {
        value = alpha;
    } else if (name == "blocksRaycasts") {
        value = blocksRaycasts ? 1.0f : 0.0f;
    } else {
        return false;
    }
    return true;
}

bool CanvasGroup::SetAnimatedProperty(std::string_view name, const PropertyValue& value) {
    const float* number = std::get_if<float>(&value);
    if (number == nullptr) return false;
    if (name == "alpha") {
        alpha = *number;
    } else if (name == "blocksRaycasts") {
        blocksRaycasts = *number >= 0.5f;
    } else {
        return false;
    }
    return true;
}

}  // namespace eng
