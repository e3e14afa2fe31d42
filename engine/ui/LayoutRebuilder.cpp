#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

namespace {

struct LayoutParts {
    std::vector<Ref<ContentSizeFitter>> fitters;  // in tree order
    std::vector<Ref<LayoutGroup>> groups;         // in tree order
};

void Collect(SceneObject& object, LayoutParts& parts) {
    if (!object.IsActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = *object.GetComponentAt(i);
        const UiKind kind = KindOf(component);
        if (kind == UiKind::SizeFitter) parts.fitters.emplace_back(&static_cast<ContentSizeFitter&>(component));
        else if (kind == UiKind::LayoutGroup) parts.groups.emplace_back(&static_cast<LayoutGroup&>(component));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.GetChild(i), parts);
}

}  // namespace

// One walk finds the parts; reverse tree order then puts every descendant's
// fitter before its ancestors'. The parts are weak handles because a fitter
// or group may deactivate or destroy objects while it works.
void RebuildLayout(SceneObject& root) {
    LayoutParts parts;
    Collect(root, parts);
    for (auto it = parts.fitters.rbegin(); it != parts.fitters.rend(); ++it) {
        if (ContentSizeFitter* fitter = it->Get(); fitter && fitter->IsActiveAndEnabled()) fitter->SetLayoutSize();
    }
    for (const Ref<LayoutGroup>& ref : parts.groups) {
        if (LayoutGroup* group = ref.Get(); group && group->IsActiveAndEnabled()) group->PlaceChildrenIfChanged();
    }
}

}  // namespace eng
