#pragma once

namespace eng {

class SceneObject;

// Brings the layout of an active subtree up to date: content size fitters
// first, deepest first; then layout groups, top down, each placing its
// children when something it depends on changed.
void RebuildLayout(SceneObject& root);

}  // namespace eng
