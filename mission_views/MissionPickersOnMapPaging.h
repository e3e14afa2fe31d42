#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RectTransform;
}

namespace jyr::views {

// The page motion of the played-cards panel: its animator's page states call
// ShowPage, which slides the cards' row so that page `page` fills the mask.
class PlayedCardsPaging : public eng::Component {
public:
    // The row of cards that slides.
    eng::Ref<eng::RectTransform> content;
    // The width of one page of cards, the gap after its last card included.
    float pageWidth = 0.0f;

    void ShowPage(int page);

    static void Register();
};

}  // namespace jyr::views
