#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/SceneObject.h"
#include "engine/object/TreeGeneration.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

namespace {

void Collect(SceneObject& object, std::vector<Ref<ContentSizeFitter>>& fitters, std::vector<Ref<LayoutGroup>>& groups) {
    if (!object.IsActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = *object.GetComponentAt(i);
        const UiKind kind = KindOf(component);
        if (kind == UiKind::SizeFitter) fitters.emplace_back(&static_cast<ContentSizeFitter&>(component));
        else if (kind == UiKind::LayoutGroup) groups.emplace_back(&static_cast<LayoutGroup&>(component));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.GetChild(i), fitters, groups);
}

// Reverse tree order puts every descendant's fitter before its ancestors'.
void Rebuild(const std::vector<Ref<ContentSizeFitter>>& fitters, const std::vector<Ref<LayoutGroup>>& groups) {
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) {
        if (ContentSizeFitter* fitter = it->Get(); fitter && fitter->IsActiveAndEnabled()) fitter->SetLayoutSize();
    }
    for (const Ref<LayoutGroup>& ref : groups) {
        if (LayoutGroup* group = ref.Get(); group && group->IsActiveAndEnabled()) group->PlaceChildrenIfChanged();
    }
}

}  // namespace

// One walk finds the parts, then they are brought up to date.
void RebuildLayout(SceneObject& root) {
    std::vector<Ref<ContentSizeFitter>> fitters;
    std::vector<Ref<LayoutGroup>> groups;
    Collect(root, fitters, groups);
    Rebuild(fitters, groups);
}

void KeptLayoutParts::Refresh(SceneObject& root) {
    if (foundFor == &root && generation == TreeGeneration::Current()) return;
    fitters.clear();
    groups.clear();
    Collect(root, fitters, groups);
    foundFor = &root;
    generation = TreeGeneration::Current();
}

void KeptLayoutParts::RebuildLayout(SceneObject& root) {
    // A layout brought up to date from inside this one's work finds its own
    // parts, leaving the kept lists as they are while they are walked.
    if (rebuilding) {
        eng::RebuildLayout(root);
        return;
    }
    rebuilding = true;
    Refresh(root);
    Rebuild(fitters, groups);
    rebuilding = false;
}

}  // namespace eng
