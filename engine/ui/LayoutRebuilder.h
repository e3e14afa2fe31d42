#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"

namespace eng {

class ContentSizeFitter;
class LayoutGroup;
class SceneObject;

// Brings the layout of an active subtree up to date: content size fitters
// first, deepest first; then layout groups, top down, each placing its
// children when something it depends on changed.
void RebuildLayout(SceneObject& root);

// The same for a root whose layout is brought up to date every frame: the
// content size fitters and layout groups found under it are kept until the
// tree changes shape (TreeGeneration), so an idle frame does not walk the
// whole tree again. They are weak handles because a fitter or group may
// deactivate or destroy objects while it works.
class KeptLayoutParts {
public:
    void RebuildLayout(SceneObject& root);

private:
    void Refresh(SceneObject& root);

    std::vector<Ref<ContentSizeFitter>> fitters;  // in tree order
    std::vector<Ref<LayoutGroup>> groups;         // in tree order
    const SceneObject* foundFor = nullptr;
    std::uint64_t generation = 0;
    bool rebuilding = false;
};

}  // namespace eng
