/*
 * Turns layout settings and the active children into cells, then moves and sizes the children to
 * match. PlaceChildren asks the derived group for cells through ComputeCells, which hands copied
 * settings to the layout functions, and afterwards records the children and a signature: a flat
 * list of the numbers the placement depended on. PlaceChildrenIfChanged rebuilds both and places
 * again only when one differs. A new setting that affects placement therefore has to reach both
 * the settings copy and the signature, or changing it would go unnoticed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Keeps the order of the children, so that size i and later cell i belong to child i.
std::vector<glm::vec2> SizesOf(const std::vector<RectTransform*>& children) {
    std::vector<glm::vec2> sizes;
    sizes.reserve(children.size());
    for (const RectTransform* child : children) sizes.push_back(child->GetSize());
    return sizes;
}

void AppendOffset(std::vector<float>& out, const RectOffset& p) { out.insert(out.end(), {p.left, p.right, p.top, p.bottom}); }

}  // namespace

void LayoutGroup::OnEnable() { PlaceChildren(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    CollectLayoutChildren(children);
    return children;
}

// Looks at each child's own active flag, not at its parents', so hiding the whole group does not
// change the list. Clearing keeps the vector's capacity for the next check.
void LayoutGroup::CollectLayoutChildren(std::vector<RectTransform*>& children) const {
    children.clear();
    const SceneObject& object = Object();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.GetChild(i);
        if (!child.IsActiveSelf()) continue;
        children.push_back(&RectTransform::Of(child));
    }
}

void LayoutGroup::WriteSignature(const std::vector<RectTransform*>& children, std::vector<float>& signature) const {
    signature.clear();
    AppendSettings(signature);
    AppendOffset(signature, padding);
    // Enums are stored as floats so that one vector comparison covers every setting.
    signature.push_back(static_cast<float>(childAlignment));
    // The group's rectangle is the one its children are placed in, so their
    // sizes come from it without each child climbing to the root again.
    const Rect rect = RectTransform::Of(Object()).GetRect();
    const glm::vec2 size = rect.Size();
    signature.insert(signature.end(), {size.x, size.y});
    // Grid cells ignore the children's sizes, so a grid leaves them out and a resized child does
    // not cause a new placement.
    if (DependsOnChildSizes()) {
        for (const RectTransform* child : children) {
            const glm::vec2 s = PlaceRect(rect, child->Anchoring()).localRect.Size();
            signature.insert(signature.end(), {s.x, s.y});
        }
    }
}

void LayoutGroup::PlaceChildren() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const glm::vec2 containerSize = RectTransform::Of(Object()).GetSize();
    const std::vector<LayoutCell> cells = ComputeCells(containerSize, children);
    // Children and cells are matched by index, and the shorter list ends the loop.
    for (size_t i = 0; i < children.size() && i < cells.size(); ++i) {
        RectTransform& child = *children[i];
        const LayoutCell& cell = cells[i];
        // Both anchors meet at the top-left corner, so sizeDelta can carry the cell's whole size
        // and no stretching from the group is left over.
        child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
        // A 100 by 50 cell at (10, 20) with pivot (0.5, 0.5) gives an anchored position of (60,
        // -45); y is negated because cells count downwards and the rectangle's y axis points up.
        child.sizeDelta = cell.size;
        // The cell is measured down from the top-left corner; the child's
        // pivot lands at its own fraction of the cell.
        child.anchoredPosition = {cell.position.x + child.pivot.x * cell.size.x,
                                  -(cell.position.y + (1.0f - child.pivot.y) * cell.size.y)};
    }
    // Recorded after the loop, so the next check compares against the state this placement left
    // behind. Recording the old state would make the group's own writes look like a change.
    placedChildren.clear();
    for (const RectTransform* child : children) placedChildren.push_back(&child->Object());
    WriteSignature(children, placedSignature);
}

void LayoutGroup::PlaceChildrenIfChanged() {
    CollectLayoutChildren(checkedChildren);
    // The list is compared before the numbers: a child added, removed or moved among its siblings
    // is enough to place again. Earlier children are compared by address only, so one destroyed
    // since is never read.
    bool changed = checkedChildren.size() != placedChildren.size();
    for (size_t i = 0; !changed && i < checkedChildren.size(); ++i) {
        changed = &checkedChildren[i]->Object() != placedChildren[i];
    }
    if (!changed) {
        // Written into a kept buffer by the same function as the placed signature, so equal
        // positions in the two vectors mean the same thing.
        WriteSignature(checkedChildren, checkedSignature);
        changed = checkedSignature != placedSignature;
    }
    if (changed) PlaceChildren();
}

LinearSettings HorizontalOrVerticalLayoutGroup::Settings() const {
    LinearSettings s;
    s.padding = padding;
    s.spacing = spacing;
    s.childAlignment = childAlignment;
    s.vertical = vertical;
    return s;
}

// Needs only the children's current sizes; the group's own size plays no part.
glm::vec2 HorizontalOrVerticalLayoutGroup::GetPreferredSize() const {
    return LinearPreferredSize(Settings(), SizesOf(LayoutChildren()));
}

std::vector<LayoutCell> HorizontalOrVerticalLayoutGroup::ComputeCells(glm::vec2 containerSize,
                                                                      const std::vector<RectTransform*>& children) const {
    return LinearCells(Settings(), containerSize, SizesOf(children));
}

// The direction is left out because it is set at construction and stays private to the class;
// padding and alignment are added by WriteSignature.
void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& signature) const {
    signature.push_back(spacing);
}

GridSettings GridLayoutGroup::Settings() const {
    GridSettings s;
    s.padding = padding;
    s.cellSize = cellSize;
    s.spacing = spacing;
    s.startCorner = startCorner;
    s.startAxis = startAxis;
    s.childAlignment = childAlignment;
    s.constraint = constraint;
    s.constraintCount = constraintCount;
    return s;
}

// Passes the group's current size because a flexible grid derives its columns and rows from it, so
// the preferred size can change when the group is resized.
glm::vec2 GridLayoutGroup::GetPreferredSize() const {
    return GridPreferredSize(Settings(), RectTransform::Of(Object()).GetSize(),
                             static_cast<int>(LayoutChildren().size()));
}

std::vector<LayoutCell> GridLayoutGroup::ComputeCells(glm::vec2 containerSize,
                                                      const std::vector<RectTransform*>& children) const {
    return GridCells(Settings(), containerSize, static_cast<int>(children.size()));
}

// Holds what Settings copies, apart from the padding and alignment that WriteSignature adds for
// every group.
void GridLayoutGroup::AppendSettings(std::vector<float>& signature) const {
    signature.insert(signature.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                                       static_cast<float>(startAxis), static_cast<float>(constraint),
                                       static_cast<float>(constraintCount)});
}

void HorizontalLayoutGroup::Register() {
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Field("padding", &HorizontalLayoutGroup::padding)
        .Field("childAlignment", &HorizontalLayoutGroup::childAlignment)
        .Field("spacing", &HorizontalLayoutGroup::spacing);
}

void VerticalLayoutGroup::Register() {
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Field("padding", &VerticalLayoutGroup::padding)
        .Field("childAlignment", &VerticalLayoutGroup::childAlignment)
        .Field("spacing", &VerticalLayoutGroup::spacing);
}

void GridLayoutGroup::Register() {
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup")
        .Field("padding", &GridLayoutGroup::padding)
        .Field("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace eng
