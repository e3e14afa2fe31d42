/*
 * Draws one page of the tournament list: its cards, the paging buttons and the page indicators.
 * Bind finds the parts and wires the clicks, InitLocalisation supplies the texts, and SetPopup
 * then rebuilds the cards and indicators for each page. The view does not remember the current
 * page: a click leaves as an event, and the listener answers with another SetPopup. Animation and
 * overlay are switched separately, so a caller that opens or closes the list handles both.
 */
#include "progression/TournamentSelectionPopupView.h"

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "core/views/PageIndicatorBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace jyr::views {

namespace {
using model::TournamentDivision;

// Used for the cards as well as the indicators; a missing container is ignored.
void DestroyChildren(eng::SceneObject* parent) {
    if (parent == nullptr) return;
    for (eng::SceneObject* child : parent->GetChildren()) eng::Destroy(*child);
}

// Clears the button first, so that a second Bind leaves one listener and one event per click.
template <class Handler>
void Rewire(TournamentSelectionPopupView* view, eng::Button* button, Handler handler) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.Add(view, handler);
}

// A part of a card, searched among all its descendants; a missing one is reported.
eng::SceneObject* Part(eng::SceneObject& card, const std::string& name) {
    return utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&card, name, true);
}

// Accepts null, so it can wrap Part directly even when the card lacks that part.
eng::Text* TextOf(eng::SceneObject* object) { return object != nullptr ? object->GetComponent<eng::Text>() : nullptr; }
}  // namespace

void TournamentSelectionPopupView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    animator = hierarchy.GetComponent<eng::Animator>(ROOT, true);
    headerText = hierarchy.GetComponent<eng::Text>(ROOT + "/Header/Title_Text", true);
    tournamentsContainer = hierarchy.GetSceneObject(ROOT + "/Tournaments_Container/Content", true);
    pageIndicatorsContainer = hierarchy.GetSceneObject(ROOT + "/Page_indicators", true);
    previousButton = hierarchy.GetComponent<eng::Button>(ROOT + "/Previous_Button", true);
    nextButton = hierarchy.GetComponent<eng::Button>(ROOT + "/Next_Button", true);
    closeButton = hierarchy.GetComponent<eng::Button>(ROOT + "/Close_Button", true);
    overlay = hierarchy.GetSceneObject(OVERLAY, true);

    // Removes the indicators placed in the scene; SetPopup builds as many as there are pages.
    DestroyChildren(pageIndicatorsContainer.Get());
    Rewire(this, previousButton.Get(), &TournamentSelectionPopupView::ClickOnPrevious);
    Rewire(this, nextButton.Get(), &TournamentSelectionPopupView::ClickOnNext);
    Rewire(this, closeButton.Get(), &TournamentSelectionPopupView::ClickOnClose);
    // Touching the overlay closes the list just as the close button does. The component is added
    // only when the overlay has none, so binding again does not attach a second handler.
    if (eng::SceneObject* scrim = overlay.Get();
        scrim != nullptr && scrim->GetComponent<utils::InteractionTouch>() == nullptr) {
        scrim->AddComponent<utils::InteractionTouch>().OnTouch.Add(this, &TournamentSelectionPopupView::ClickOnClose);
    }
}

// Call after Bind, because the title is written to the header at once. The default message is only
// stored, for cards without a division.
void TournamentSelectionPopupView::InitLocalisation(LocalisationView* view, const LocString& title,
                                                    const LocString& defaultMessage) {
    localisationView = view;
    SetLocalisedText(localisationView, headerText.Get(), title);
    loc_defaultMessage = defaultMessage;
}

// The page number counts from 0. The cards are already cut to one page by the caller, and all of
// them are drawn.
void TournamentSelectionPopupView::SetPopup(const std::vector<sTournament>& tournaments, int pageNumber,
                                            int pageCount) {
    DestroyChildren(tournamentsContainer.Get());
    for (const sTournament& tournament : tournaments) CreateTournament(tournament);
    // With no page at all the buttons stay as they are usable: only a single page disables them.
    const bool paging = pageCount != 1;
    if (eng::Button* button = previousButton.Get()) button->SetInteractable(paging);
    if (eng::Button* button = nextButton.Get()) button->SetInteractable(paging);
    eng::SceneObject* container = pageIndicatorsContainer.Get();
    // The callback captures the page number by value, so each rebuilt row of indicators compares
    // against the page it was built for.
    const std::vector<eng::Ref<eng::Toggle>> indicators = RebuildPageIndicators(
        *this, container, pageCount, container != nullptr ? container->GetComponent<eng::ToggleGroup>() : nullptr,
        [this, pageNumber](int page, bool) {
            // Selecting the indicator of the page already shown must not raise the event: the
            // answer would be another SetPopup, which selects it once more.
            if (page != pageNumber) OnClickOnPage.Invoke(page);
        });
    // Comes last because it works on the indicators just rebuilt.
    SelectPageIndicatorAtEndOfFrame(*this, indicators, pageNumber);
}

void TournamentSelectionPopupView::CreateTournament(const sTournament& tournament) {
    eng::SceneObject* card = eng::Instantiate(utils::UIConsts::TOURNAMENT_SLOT_TEMPLATE, tournamentsContainer.Get());
    // A failed card is logged and left out; the rest of the page is still drawn.
    if (card == nullptr) {
        utils::JLog::Error(*this,
                           "Failed to instantiate a prefab with path " + utils::UIConsts::TOURNAMENT_SLOT_TEMPLATE);
        return;
    }
    card->SetName(tournament.tournamentID);
    SetLocalisedText(localisationView, TextOf(Part(*card, "Title")), LocString(tournament.loc_title));

    eng::SceneObject* message = Part(*card, "Message");
    eng::SceneObject* position = Part(*card, "Position");
    // Position and message exclude each other, so they are switched only when both exist;
    // otherwise the card keeps the template's state.
    if (message != nullptr && position != nullptr) {
        if (tournament.division != TournamentDivision::None) {
            message->SetActive(false);
            position->SetActive(true);
            if (eng::SceneObject* cups = Part(*position, "Cups")) {
                const std::string shown = model::TournamentDivisionName(tournament.division);
                // Only the cup named after the division stays active: Silver keeps "Silver" and
                // hides its siblings.
                for (eng::SceneObject* cup : cups->GetChildren()) cup->SetActive(cup->Name() == shown);
            }
            SetLocalisedText(localisationView, TextOf(Part(*position, "Place")),
                             LocString(tournament.loc_positionNumber));
            if (eng::Text* score = TextOf(Part(*position, "Score"))) score->text = tournament.score;
        } else {
            // Without a division the position block is hidden, so the card's place and score texts
            // are not used.
            position->SetActive(false);
            message->SetActive(true);
            SetLocalisedText(localisationView, TextOf(message), loc_defaultMessage);
        }
    }
    SetLocalisedText(localisationView, TextOf(Part(*card, "Tournament_End")), LocString(tournament.loc_tournamentEnd));

    eng::SceneObject* start = Part(*card, "Start");
    if (eng::Button* button = start != nullptr ? start->GetComponent<eng::Button>() : nullptr) {
        // An inactive card stays visible with its start button disabled, as happens between a
        // tournament's end and the publication of its results.
        button->SetInteractable(tournament.active);
        // The id is copied for the handler, because the click comes long after the tournament
        // reference has ended.
        const std::string id = tournament.tournamentID;
        button->onClick.Add(eng::HandlerKey::Explicit(button), *card, [this, id] { OnClickOnStart.Invoke(id); });
    }
}

// Does nothing without an animator. The overlay is not touched here.
void TournamentSelectionPopupView::SetVisibility(bool visible) {
    eng::Animator* shown = animator.Get();
    if (shown == nullptr) return;
    // NOTE: hidden and shown again in one frame (closed and reopened, a claim
    // that pays nothing) must end shown: the older trigger is taken back.
    shown->ResetTrigger(visible ? "Hide" : "Show");
    shown->SetTrigger(visible ? "Show" : "Hide");
}

// Kept apart from SetVisibility so the overlay can be switched without playing the list's
// animation.
void TournamentSelectionPopupView::SetActiveOverlay(bool active) {
    if (eng::SceneObject* scrim = overlay.Get()) scrim->SetActive(active);
}

// Reached from both the close button and the overlay, so either way of leaving raises the same
// event.
void TournamentSelectionPopupView::ClickOnClose() {
    if (!OnClickOnClose.IsEmpty()) OnClickOnClose.Invoke();
}

// Only reports the click; the listener works out the new page and any wrap from first to last.
void TournamentSelectionPopupView::ClickOnPrevious() {
    if (!OnClickOnPrevious.IsEmpty()) OnClickOnPrevious.Invoke();
}

void TournamentSelectionPopupView::ClickOnNext() {
    if (!OnClickOnNext.IsEmpty()) OnClickOnNext.Invoke();
}

// Raises the event a card's own button raises, for a caller that already has the tournament's id.
void TournamentSelectionPopupView::ClickOnStart(const std::string& tournamentID) {
    if (!OnClickOnStart.IsEmpty()) OnClickOnStart.Invoke(tournamentID);
}

}  // namespace jyr::views
