#pragma once

#include "engine/ui/EventHandlers.h"
#include "mission_views/InteractionCardView.h"

namespace jyr::views {

// The card component driven by the toolkit's own pointer, drag and drop
// callbacks. A card template may carry it; its toggle forwards clicks to it.
class InteractionCardViewMouse : public InteractionCardView,
                                 public eng::IDragHandler,
                                 public eng::IBeginDragHandler,
                                 public eng::IEndDragHandler,
                                 public eng::IPointerEnterHandler,
                                 public eng::IPointerExitHandler,
                                 public eng::IPointerClickHandler,
                                 public eng::IDropHandler {
public:
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnBeginDrag(eng::PointerEventData& eventData) override;
    void OnEndDrag(eng::PointerEventData& eventData) override;
    void OnPointerEnter(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;
    void OnPointerClick(eng::PointerEventData& eventData) override;
    void OnDrop(eng::PointerEventData& eventData) override;

    // A drag reported by the toolkit is in progress.
    bool onDrag = false;
};

}  // namespace jyr::views
