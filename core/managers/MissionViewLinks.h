#pragma once

namespace jyr::managers {

class GlobalViewsManager;

// Links the registry's mission screens, mission panel, hand, game boards,
// shared popup and common elements into the mission rules' links, once the
// views are bound to the user-interface scene.
void LinkMissionViews(GlobalViewsManager& views);
// The deck phase's selection grid, hand, zoomed card, shared popup and map toggle.
void LinkDeckViews(GlobalViewsManager& views);
// The screens of a turn (hand, boards, panel, shared popup, map toggle).
void LinkTurnViews(GlobalViewsManager& views);
// The results screen and the detailed page of a turn.
void LinkResultsViews(GlobalViewsManager& views);
// The rewards screen and the shared popup's instruction bar.
void LinkRewardsViews(GlobalViewsManager& views);
// The end-of-turn map of played cards.
void LinkReviewViews(GlobalViewsManager& views);

}  // namespace jyr::managers
