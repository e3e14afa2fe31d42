#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;

// A canvas's tree as the hit test walks it, laid out flat and kept until the
// tree changes shape (TreeGeneration), so a frame's hit test neither climbs
// the tree nor sorts out components by type. Nodes are the active objects in
// reverse drawing order: an object, then its children's subtrees, last child
// first (the walk tests an object after its subtree). Places, sizes and the
// flags of groups, graphics and canvases are not kept: the walk reads them.
struct RaycastPlan {
    struct Node {
        RectTransform* rect = nullptr;  // the object's last rect transform
        Canvas* canvas = nullptr;       // its first canvas, which may sort on its own
        std::uint32_t groupsBegin = 0;  // its canvas groups, in component order
        std::uint32_t groupsEnd = 0;
        std::uint32_t graphicsBegin = 0;  // its graphics, last component first
        std::uint32_t graphicsEnd = 0;
        std::uint32_t subtreeGraphicsEnd = 0;  // one past the last graphic of its subtree
        std::uint32_t end = 0;                 // one past the last node of its subtree
    };

    // Lays the plan out again unless it is of `root` and the tree kept its shape.
    void Refresh(SceneObject& root);

    std::vector<Node> nodes;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;

private:
    void Add(SceneObject& object);

    const SceneObject* laidOutFor = nullptr;
    std::uint64_t generation = 0;
};

}  // namespace eng
