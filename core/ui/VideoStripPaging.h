#pragma once

#include <functional>
#include <vector>

#include "engine/object/Ref.h"

namespace eng {
class Button;
class Component;
class RectTransform;
class SceneObject;
class Toggle;
}  // namespace eng

namespace jyr::utils::ui {

// The paged strip of a popup's video buttons: one page per video seen through
// a mask, one indicator toggle per page and the two arrows. The popups own the
// parts; this turns the pages.
struct VideoStripPaging {
    eng::Ref<eng::SceneObject>& container;
    eng::Ref<eng::RectTransform>& mask;
    std::vector<eng::Ref<eng::Toggle>>& indicators;
    eng::Ref<eng::Button>& next;
    eng::Ref<eng::Button>& previous;
    int& focusIndex;

    void SetIndicator(int index, bool on) const;
    // Slides the strip by the mask's width to the next (+1) or previous (-1)
    // page over `seconds`, the arrows locked until `onTurned`; nothing happens
    // past either end.
    void TurnPage(eng::Component& owner, int direction, float seconds, std::function<void()> onTurned) const;
    // The arrows once a page has turned: neither leads past an end.
    void SettleArrows() const;
};

}  // namespace jyr::utils::ui
