#pragma once

#include "engine/object/Component.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// The end-of-turn map of played cards.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionPickersOnMapView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the review map of played cards
    virtual void ShowAllLocationPinsInAccomodationMode() {}
};

}  // namespace jyr::views
