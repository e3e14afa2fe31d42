#pragma once

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

// The popup of one tournament.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class TournamentPopupView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the tournament views
    eng::Event<> OnClickOnClose;
    eng::Event<> OnClickOnNext;
    virtual void InitLocalisation(LocalisationView* /*view*/, const LocString& /*playerRankInfo*/,
                                  const LocString& /*playerRankFinalInfo*/, const LocString& /*noParticipation*/,
                                  const LocString& /*topPlayers*/, const LocString& /*leaderboard*/,
                                  const LocString& /*play*/, const LocString& /*claim*/,
                                  const LocString& /*claimed*/) {}
    virtual void SetVisibility(bool /*visible*/) {}
};

}  // namespace jyr::views
