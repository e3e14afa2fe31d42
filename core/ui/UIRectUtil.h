#pragma once

#include "engine/ui/Rect.h"

namespace eng {
class Canvas;
class RectTransform;
}  // namespace eng

namespace jyr::utils::ui {

struct UIRectUtil {
    // The element's rectangle on the screen, measured from the screen's
    // top-left corner (y down). Canvases here draw in screen space, so no
    // camera takes part.
    static eng::Rect GetScreenRect(const eng::RectTransform& element, const eng::Canvas* canvas);
};

}  // namespace jyr::utils::ui
