#pragma once

#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "progression/TournamentRecords.h"

namespace eng {
class Animator;
class Button;
class Text;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The paged list of tournaments ("Canvas/UI/Tournaments/Tournaments_List"):
// three cards a page, one page indicator per page, previous, next and close
// buttons, and the overlay behind it. It holds no rules: the tournament
// manager fills it and listens to its events.
class TournamentSelectionPopupView : public eng::Component {
public:
    static constexpr int NB_TOURNAMENT_BY_PAGE = 3;
    static inline const std::string ROOT = "Canvas/UI/Tournaments/Tournaments_List";
    static inline const std::string OVERLAY = "Canvas/UI/Tournaments/Overlay";

    eng::Event<> OnClickOnClose;
    eng::Event<> OnClickOnPrevious;
    eng::Event<> OnClickOnNext;
    eng::Event<const std::string&> OnClickOnStart;
    eng::Event<int> OnClickOnPage;

    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Text> headerText;
    eng::Ref<eng::SceneObject> tournamentsContainer;
    eng::Ref<eng::SceneObject> pageIndicatorsContainer;
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::SceneObject> overlay;
    LocalisationView* localisationView = nullptr;
    LocString loc_defaultMessage;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& title, const LocString& defaultMessage);
    void SetPopup(const std::vector<sTournament>& tournaments, int pageNumber, int pageCount);
    void SetVisibility(bool visible);
    void SetActiveOverlay(bool active);
    int GetNumberTournamentByPage() const { return NB_TOURNAMENT_BY_PAGE; }

    void ClickOnClose();
    void ClickOnPrevious();
    void ClickOnNext();
    void ClickOnStart(const std::string& tournamentID);

private:
    void CreateTournament(const sTournament& tournament);
};

}  // namespace jyr::views
