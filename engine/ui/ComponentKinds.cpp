#include "engine/ui/ComponentKinds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

UiKind WorkOutKind(Component& component) {
    if (dynamic_cast<RectTransform*>(&component)) return UiKind::Rect;
    if (dynamic_cast<Graphic*>(&component)) return UiKind::Graphic;
    if (dynamic_cast<CanvasGroup*>(&component)) return UiKind::Group;
    if (dynamic_cast<LayoutGroup*>(&component)) return UiKind::LayoutGroup;
    if (dynamic_cast<ContentSizeFitter*>(&component)) return UiKind::SizeFitter;
    if (dynamic_cast<Canvas*>(&component)) return UiKind::Canvas;
    return UiKind::Other;
}

}  // namespace

UiKind KindOf(Component& component) {
    // Asked for every component of every object a walk passes: a table
    // indexed by the type's address answers most questions in one step, and
    // the list of every type seen so far answers the rest.
    struct Known {
        const std::type_info* type = nullptr;
        UiKind kind = UiKind::Other;
    };
    static std::array<Known, 256> recent;
    static std::vector<Known> kinds;
    const std::type_info* type = &typeid(component);
    Known& slot = recent[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56];
    if (slot.type == type) return slot.kind;
    const auto found = std::find_if(kinds.begin(), kinds.end(), [&](const Known& k) { return k.type == type; });
    if (found != kinds.end()) {
        slot = *found;
        return found->kind;
    }
    slot = {type, WorkOutKind(component)};
    kinds.push_back(slot);
    return slot.kind;
}

}  // namespace eng
