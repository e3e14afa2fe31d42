/*
 * Shared base of the card components: it holds the handler lists and gives derived classes the
 * steps they build input rules from, namely raising an event, moving the card and switching its
 * pointer hits. The toggle and the group are looked up among the card's descendants and kept.
 */
#include "mission_views/InteractionCardView.h"

#include "core/utils/SceneObjectUtils.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace jyr::views {

void InteractionCardView::CleanAllEvents() {
    for (OnDoEvent* event :
         {&OnDragObjectStart, &OnDragObjectMaintain, &OnDragObjectEnd, &OnClick, &OnClickForZoom, &OnEnter, &OnExit}) {
        event->Clear();
    }
}

void InteractionCardView::Start() {
    // A toggle that is already set is kept, without a second search.
    if (toggle) return;
    toggle = eng::Ref<eng::Toggle>(utils::SceneObjectUtils::GetComponentInChildren<eng::Toggle>(
        &Object(), "Card_Toggle", true, false, false, 0, 0));
}

void InteractionCardView::Raise(OnDoEvent& event) {
    if (!event.IsEmpty()) event.Invoke(&Object());
}

void InteractionCardView::PlacePivotAt(glm::vec3 screenPosition) {
    eng::RectTransform::Of(Object()).SetPosition(screenPosition);
}

void InteractionCardView::SetBlocksHits(bool blocks) {
    if (eng::CanvasGroup* cardGroup = Group()) cardGroup->blocksRaycasts = blocks;
}

eng::CanvasGroup* InteractionCardView::Group() {
    if (!groupSearched) {
        // Set before the search so that a miss is remembered too: a group added later is not
        // found.
        groupSearched = true;
        group = eng::Ref<eng::CanvasGroup>(
            utils::SceneObjectUtils::GetComponentInChildren<eng::CanvasGroup>(&Object(), "", true, false, false, 0, 0));
    }
    return group.Get();
}

}  // namespace jyr::views
