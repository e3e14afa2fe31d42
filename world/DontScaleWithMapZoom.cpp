#include "world/DontScaleWithMapZoom.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace jyr::views {

void DontScaleWithMapZoom::Start() { initialLossyScale = eng::RectTransform::Of(Object()).GetLossyScale(); }

void DontScaleWithMapZoom::Update() {
    eng::RectTransform& rect = eng::RectTransform::Of(Object());
    const eng::RectTransform* parent = rect.ParentRect();
    if (parent == nullptr) return;
    const glm::vec3 parentScale = parent->GetLossyScale();
    // A parent flattened to nothing on an axis leaves that axis as it was.
    for (int axis = 0; axis < 3; ++axis) {
        if (parentScale[axis] != 0.0f) rect.localScale[axis] = initialLossyScale[axis] / parentScale[axis];
    }
}

}  // namespace jyr::views
