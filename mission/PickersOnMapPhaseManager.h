#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/List.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "mission/records/DetailledCard.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// The review of the played cards on the map after each turn.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class PickersOnMapPhaseManager : public BaseManager {
public:
    // filled in by the review on the map
    virtual void InitData() {}
    // Places the turn's item cards on the map, taking each out of the given list.
    virtual void LaunchPhase(std::vector<eng::Ref<eng::SceneObject>>& /*cardGOsToAdd*/,
                             const model::List<std::shared_ptr<DetailledCard>>& /*detailledCards*/) {}
    virtual void SetVisibilityMap(bool /*visibility*/) {}
    eng::Event<> OnClickNext;
    eng::Event<> OnNoCardsPlayed;
    // filled in by the review on the map
    // Raised when a review's cards are placed, when it has subscribers (the end of play waits on it).
    eng::Event<> OnEndAnimationPicker;
    // The pins become clickable and Next usable.
    virtual void AuthorizeInteraction() {}
    // The evaluation record of a played card; null before the first review or for a card not played.
    virtual std::shared_ptr<DetailledCard> GetCardFeedback(const std::string& /*id*/) { return nullptr; }
};

}  // namespace jyr::managers
