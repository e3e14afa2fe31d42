#pragma once

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"

namespace jyr::views {

// Empties a container the mission screens rebuild (a page of missions, its
// indicators, a video strip). The children go at the end of the frame and
// are hidden until then, so the old content never shows beside the new.
inline void DestroyChildrenAtFrameEnd(eng::SceneObject* parent) {
    if (parent == nullptr) return;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        eng::SceneObject& child = *parent->GetChild(i);
        child.SetActive(false);
        eng::Destroy(child);
    }
}

}  // namespace jyr::views
