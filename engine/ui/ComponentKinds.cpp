#include "engine/ui/ComponentKinds.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

UiKind KindOf(Component& component) {
    // A short list searched by address: a UI uses a handful of types.
    static std::vector<std::pair<const std::type_info*, UiKind>> kinds;
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : kinds) {
        if (known == type) return kind;
    }
    UiKind kind = UiKind::Other;
    if (dynamic_cast<RectTransform*>(&component)) kind = UiKind::Rect;
    else if (dynamic_cast<Graphic*>(&component)) kind = UiKind::Graphic;
    else if (dynamic_cast<CanvasGroup*>(&component)) kind = UiKind::Group;
    else if (dynamic_cast<LayoutGroup*>(&component)) kind = UiKind::LayoutGroup;
    else if (dynamic_cast<ContentSizeFitter*>(&component)) kind = UiKind::SizeFitter;
    else if (dynamic_cast<Canvas*>(&component)) kind = UiKind::Canvas;
    kinds.emplace_back(type, kind);
    return kind;
}

}  // namespace eng
