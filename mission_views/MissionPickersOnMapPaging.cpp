/*
 * Slides the card rows to the page an animation event names, and registers the component's fields
 * and that event method under the string names used to look them up.
 */
#include "mission_views/MissionPickersOnMapPaging.h"

#include "engine/anim/AnimationEventMethods.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace jyr::views {

void PlayedCardsPaging::ShowPage(int page) {
    eng::RectTransform* row = content.Get();
    if (row == nullptr) return;
    // Set from the page, not added, so repeated events cannot drift: page 2 at height 800 gives
    // 1600.
    row->anchoredPosition.y = static_cast<float>(page) * pageHeight;
}

void PlayedCardsPaging::Register() {
    eng::ComponentRegistry::Register<PlayedCardsPaging>("PlayedCardsPaging")
        .Field("content", &PlayedCardsPaging::content)
        .Field("pageHeight", &PlayedCardsPaging::pageHeight);
    eng::AnimationEventMethods::Register("ShowPage", &PlayedCardsPaging::ShowPage);
}

}  // namespace jyr::views
