/*
 * Watches the number of children and, when it changes, resizes the grid along one axis and
 * restarts the slide of the optional scroll view. The slide then advances one step per frame until
 * it reaches its end, which _slidingFinished records. Start must first find the grid and keep the
 * configured step, from which shorter steps are derived.
 */
#include "core/ui/GridLayoutHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace jyr::utils {

int GridLayoutHelpers::GetChildNumber(const eng::SceneObject& parent, bool activeOnly) {
    int count = 0;
    for (eng::SceneObject* child : parent.GetChildren()) {
        if (!activeOnly || child->IsActiveSelf()) ++count;
    }
    return count;
}

void GridLayoutHelpers::Start() {
    grid = GetComponent<eng::GridLayoutGroup>();
    if (grid) gridTransform = &eng::RectTransform::Of(grid->Object());
    OriginalAutoScrollStep = AutoScrollStep;
}

void GridLayoutHelpers::Update() {
    if (!grid || !gridTransform || (!HeightDependsOnChildren && !WidthDependsOnChildren)) return;
    const float children = static_cast<float>(GetChildNumber(Object(), SkipInactiveChildren));
    if (children != _currentChildCount) {
        _currentChildCount = children;
        lines = children;
        if (grid->constraint == eng::GridConstraint::FixedColumnCount && grid->constraintCount > 0) {
            // Rounding up gives a part-filled row its full height: 7 children in 3 columns make 3
            // lines. Under other constraints each child counts as a line.
            lines = std::ceil(children / static_cast<float>(grid->constraintCount));
        }
        if (HeightDependsOnChildren) {
            // Padding is counted once per line: a cell of 100, spacing of 10 and padding of 5 + 5
            // give 120, so 3 lines take 360.
            const float line = grid->cellSize.y + grid->spacing.y + grid->padding.top + grid->padding.bottom;
            gridTransform->SetSizeWithCurrentAnchors(1, std::max(MinHeight, lines * line));
        } else {
            // Reached only when height does not follow the children; with both flags set, height
            // wins.
            const float column = grid->cellSize.x + grid->spacing.x + grid->padding.left + grid->padding.right;
            gridTransform->SetSizeWithCurrentAnchors(0, std::max(MinWidth, lines * column));
        }
        _slidingFinished = false;
    }
    if (!AutoScroll || _slidingFinished) return;
    if (HeightDependsOnChildren) {
        const bool fromTop =
            grid->startCorner == eng::GridCorner::UpperLeft || grid->startCorner == eng::GridCorner::UpperRight;
        float position = AutoScroll->GetVerticalNormalizedPosition();
        // A grid filled from the top slides down towards position 0, and one filled from the
        // bottom slides up towards 1.
        if (fromTop) {
            position -= AutoScrollStep;
            if (position <= 0.0f) _slidingFinished = true;
        } else {
            position += AutoScrollStep;
            if (position >= 1.0f) _slidingFinished = true;
        }
        // The last step may overshoot, so 0.03 - 0.05 is stored as 0 rather than -0.02.
        AutoScroll->SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
    }
    if (lines > 5.0f) {
        const float divisor = std::floor(lines / 5.0f) * 2.0f;
        // Dividing the original step keeps the reduction from compounding each frame: 12 lines
        // give a divisor of 4, so 0.05 becomes 0.0125.
        AutoScrollStep = OriginalAutoScrollStep / divisor;
    }
}

}  // namespace jyr::utils
