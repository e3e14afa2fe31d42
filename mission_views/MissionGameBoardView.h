#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// The game boards, one per slot count.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionGameBoardView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the mission play views
    virtual void SetVisibilityGameBoard(bool /*visibility*/, int /*slotCount*/) {}

    // filled in by the game boards view
    virtual int FindActualGameboard() { return -1; }
    virtual std::vector<std::string> GetSelectedCardIDs(int /*numberCardSlotAvailable*/, bool /*isSortedByPosition*/) {
        return {};
    }
};

}  // namespace jyr::views
