/*
 * Flips an element's world rectangle, whose y grows upwards, into top-left screen coordinates.
 */
#include "core/ui/UIRectUtil.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace jyr::utils::ui {

eng::Rect UIRectUtil::GetScreenRect(const eng::RectTransform& element, const eng::Canvas* /*canvas*/) {
    const eng::Rect world = element.GetWorldRect();
    const float height = eng::UiScreen::Size().y;
    // The upper world edge becomes the smaller y: on a screen 1000 high, world y 700 to 900
    // becomes 100 to 300.
    const glm::vec2 topLeft{world.min.x, height - world.max.y};
    const glm::vec2 bottomRight{world.max.x, height - world.min.y};
    return eng::Rect::FromPositionSize(topLeft, bottomRight - topLeft);
}

}  // namespace jyr::utils::ui
