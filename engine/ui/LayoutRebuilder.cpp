#include "engine/ui/LayoutRebuilder.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

namespace {

void FitSizes(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    for (SceneObject* child : object.GetChildren()) FitSizes(*child);
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->IsActiveAndEnabled()) fitter->SetLayoutSize();
    }
}

void PlaceChildren(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) group->PlaceChildrenIfChanged();
    }
    for (SceneObject* child : object.GetChildren()) PlaceChildren(*child);
}

}  // namespace

void RebuildLayout(SceneObject& root) {
    FitSizes(root);
    PlaceChildren(root);
}

}  // namespace eng
