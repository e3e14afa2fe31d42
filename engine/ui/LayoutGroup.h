#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Component.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class RectTransform;
class SceneObject;

// Places the object's active children. A group places them when it becomes
// enabled and, at the end of each frame, when something it depends on has
// changed: which children are active and their order, its own size, its
// settings, or (for rows and columns) a child's size. A child moved by code is
// left where it was put until one of those changes, so dragging an object
// out of a group does not fight the group.
//
// Placed children are anchored to the group's top-left corner.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    void PlaceChildren();
    // Places them when something changed since the last placement.
    void PlaceChildrenIfChanged();
    // The size the children need, padding included.
    virtual glm::vec2 GetPreferredSize() const = 0;

protected:
    void OnEnable() override;

    std::vector<RectTransform*> LayoutChildren() const;
    virtual std::vector<LayoutCell> ComputeCells(glm::vec2 containerSize,
                                                 const std::vector<RectTransform*>& children) const = 0;
    // Appends what a placement depends on besides the list of children.
    virtual void AppendSettings(std::vector<float>& signature) const = 0;
    virtual bool DependsOnChildSizes() const = 0;

private:
    void CollectLayoutChildren(std::vector<RectTransform*>& children) const;
    void WriteSignature(const std::vector<RectTransform*>& children, std::vector<float>& signature) const;

    std::vector<const SceneObject*> placedChildren;
    std::vector<float> placedSignature;
    // What the last check found, kept so that a check finding no change allocates nothing.
    std::vector<RectTransform*> checkedChildren;
    std::vector<float> checkedSignature;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

    glm::vec2 GetPreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}

    std::vector<LayoutCell> ComputeCells(glm::vec2 containerSize,
                                         const std::vector<RectTransform*>& children) const override;
    void AppendSettings(std::vector<float>& signature) const override;
    bool DependsOnChildSizes() const override { return true; }

private:
    LinearSettings Settings() const;
    bool vertical;
};

// Children side by side, left to right, keeping their sizes.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Register();
};

// Children one under the other, top to bottom, keeping their sizes.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Register();
};

// Children in cells of one size, filled along the start axis from the start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    glm::vec2 GetPreferredSize() const override;

    static void Register();

protected:
    std::vector<LayoutCell> ComputeCells(glm::vec2 containerSize,
                                         const std::vector<RectTransform*>& children) const override;
    void AppendSettings(std::vector<float>& signature) const override;
    bool DependsOnChildSizes() const override { return false; }

private:
    GridSettings Settings() const;
};

}  // namespace eng
