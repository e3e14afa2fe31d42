#pragma once

#include <memory>
#include <string>

#include "data/views/LocString.h"
#include "engine/object/Component.h"

namespace jyr::model {
class Card;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The hand of cards.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionDeckView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the mission play views
    virtual void SetVisibilityDeck(bool /*visibility*/) {}
    virtual void ClearDeck() {}

    // filled in by the hand
    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*loc_frontHeaderCaracteristics*/,
                                  const LocString& /*loc_backMoreInformation*/, const LocString& /*loc_bonus*/) {}
    virtual void AddCardInDeck(const std::shared_ptr<model::Card>& /*card*/) {}
    virtual bool IsCardNotInDeck(const std::string& /*cardID*/) { return true; }
    virtual void EnableZoomDeck(bool /*enable*/) {}
    virtual void EnableToggleOnAllCard(bool /*enable*/) {}
};

}  // namespace jyr::views
