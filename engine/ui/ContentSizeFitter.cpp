/*
 * Asks an enabled layout group, or failing that an enabled text, for its preferred size and
 * applies it to the fitted axes of the object's own rectangle.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <optional>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

void ContentSizeFitter::SetLayoutSize() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    std::optional<glm::vec2> preferred;
    if (const auto* group = GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        preferred = group->GetPreferredSize();
    } else if (const auto* text = GetComponent<Text>(); text && text->IsActiveAndEnabled()) {
        preferred = glm::vec2(text->GetPreferredWidth(), 0.0f);
        // The preferred height depends on the width the text gets.
        if (horizontalFit == FitMode::PreferredSize) {
            // The width is set before the height is asked for, so that wrapped text is measured at
            // its final width. With the horizontal axis unconstrained, the text is measured at the
            // width it already has.
            RectTransform::Of(Object()).SetSizeWithCurrentAnchors(0, preferred->x);
        }
        preferred->y = text->GetPreferredHeight();
    }
    // With neither an enabled group nor an enabled text, the rectangle keeps its size.
    if (!preferred) return;
    RectTransform& rt = RectTransform::Of(Object());
    if (horizontalFit == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(0, preferred->x);
    if (verticalFit == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(1, preferred->y);
}

void ContentSizeFitter::Register() {
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace eng
