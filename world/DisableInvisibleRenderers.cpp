/*
 * The group is looked up once in Awake; Update then blocks raycasts at alpha 0.01 but not at
 * exactly 0.
 */
#include "world/DisableInvisibleRenderers.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace jyr::views {

void DisableInvisibleRenderers::Awake() { group = GetComponent<eng::CanvasGroup>(); }

void DisableInvisibleRenderers::Update() {
    if (eng::CanvasGroup* held = group.Get()) held->blocksRaycasts = held->alpha != 0.0f;
}

}  // namespace jyr::views
