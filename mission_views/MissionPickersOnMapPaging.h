#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RectTransform;
}

namespace jyr::views {

// The page motion of the played-cards panel: its animator's page states call
// ShowPage, which slides the cards so that page `page` fills the mask. Pages
// are rows set a screen's height apart, so the cards of the other pages lie
// off the screen, where no tap can reach them.
class PlayedCardsPaging : public eng::Component {
public:
    // The rows of cards that slide.
    eng::Ref<eng::RectTransform> content;
    // From one page's row to the next.
    float pageHeight = 0.0f;

    void ShowPage(int page);

    static void Register();
};

}  // namespace jyr::views
