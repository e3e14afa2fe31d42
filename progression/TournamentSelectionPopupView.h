#pragma once

#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"
#include "progression/TournamentRecords.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

// The tournament list.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class TournamentSelectionPopupView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the tournament views
    static constexpr int NB_TOURNAMENT_BY_PAGE = 3;
    eng::Event<> OnClickOnClose;
    eng::Event<> OnClickOnPrevious;
    eng::Event<> OnClickOnNext;
    eng::Event<const std::string&> OnClickOnStart;
    eng::Event<int> OnClickOnPage;
    virtual void InitLocalisation(LocalisationView* /*view*/, const LocString& /*title*/,
                                  const LocString& /*defaultMessage*/) {}
    virtual void SetPopup(const std::vector<sTournament>& /*tournaments*/, int /*pageNumber*/, int /*pageCount*/) {}
    virtual void SetVisibility(bool /*visible*/) {}
    virtual void SetActiveOverlay(bool /*active*/) {}
    virtual int GetNumberTournamentByPage() { return NB_TOURNAMENT_BY_PAGE; }
};

}  // namespace jyr::views
