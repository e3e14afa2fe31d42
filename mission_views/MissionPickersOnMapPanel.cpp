// The played-cards panel of the review map: the played cards kept under its
// content for the whole mission, one location's cards shown at a time, six to
// a page over at most three pages, and the zoom on a card.
#include <algorithm>

#include "core/log/JLog.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "mission_views/InteractionCardView.h"
#include "mission_views/MissionPickersOnMapView.h"
#include "mission_views/ZoomCardView.h"

namespace jyr::views {

namespace {

// Switches visibility and interactability together, so a hidden paging button does not stay
// interactable. A null button is ignored.
void ShowButton(eng::Button* button, bool shown) {
    if (button == nullptr) return;
    button->Object().SetActive(shown);
    button->SetInteractable(shown);
}

void SetActive(eng::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// A card being destroyed (the previous mission's) no longer counts.
bool IsLive(const eng::SceneObject& card) { return !card.IsDestroyPending(); }

}  // namespace

// Logs the missing animator here, so callers only need to skip their trigger when this returns
// null.
eng::Animator* MissionPickersOnMapView::GetCardsContainerAnimator() {
    eng::Animator* animator = cardsContainerAnimator.Get();
    if (animator == nullptr) utils::JLog::Error(*this, "CardsContainerAnimator is empty");
    return animator;
}

// Moves the card under the panel's content if it is elsewhere, turns off drag and hover, then
// fires the stamp trigger followed by Played. A missing content object is logged but the card is
// still stamped where it is; a missing animator ends the call after the input flags have been
// cleared.
void MissionPickersOnMapView::SetCardInPlayedMode(eng::SceneObject* cardGO, bool isSelected) {
    if (cardGO == nullptr) {
        utils::JLog::Error(*this, "cardGO is empty");
        return;
    }
    eng::SceneObject* content = cardsContainerGO.Get();
    if (content == nullptr) {
        utils::JLog::Error(*this, "cardsContainerGO is empty");
    } else if (cardGO->Parent() != content) {
        eng::RectTransform::Of(*cardGO).SetParent(&eng::RectTransform::Of(*content), true);
    }
    if (auto* input = cardGO->GetComponent<InteractionCardView>()) {
        input->canDrag = false;
        input->canHover = false;
    }
    eng::Animator* animator = cardGO->GetComponent<eng::Animator>();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "CardGO " + cardGO->Name() + " doesn't have a component Animator");
        return;
    }
    animator->SetTrigger(isSelected ? "Stamp_Good" : "Stamp_Bad");
    animator->SetTrigger("Played");
}

// Filters the cards already under the content instead of creating any: a card stays visible only
// if its object name equals a picker's cardID. An empty list therefore hides every live card, a
// picker without a matching card has no effect, and with duplicate ids the first picker decides
// the stamp.
void MissionPickersOnMapView::ShowCards(const LocString& locationName, const std::vector<CardPicker>& cardPickers) {
    SetLocalisedText(localisationView, headerPageText.Get(), locationName);
    SetVisibilityCardsContainerAnimator(true);
    if (GetCardsContainerAnimator() != nullptr) {
        if (eng::SceneObject* content = cardsContainerGO.Get()) {
            for (eng::SceneObject* card : content->GetChildren()) {
                if (!IsLive(*card)) continue;
                const auto picker =
                    std::find_if(cardPickers.begin(), cardPickers.end(),
                                 [card](const CardPicker& entry) { return entry.cardID == card->Name(); });
                if (picker == cardPickers.end()) {
                    card->SetActive(false);
                    continue;
                }
                card->SetActive(true);
                SetCardInPlayedMode(card, picker->isSelected);
            }
        } else {
            utils::JLog::Error(*this, "cardsContainerGO is empty");
        }
    }
    // Must follow the loop, because RefreshPaging counts the cards by the active flags just set.
    // The page returns to 0 so a new location does not inherit the previous one's page.
    numberPage = 0;
    RefreshPaging();
}

void MissionPickersOnMapView::SetVisibilityCardsContainerAnimator(bool visibility) {
    if (eng::Animator* animator = GetCardsContainerAnimator()) animator->SetTrigger(visibility ? "Show" : "Hide");
}

// Page 0 holds cards 1 to 6, page 1 cards 7 to 12, page 2 cards 13 to 18;
// cards after the eighteenth are never paged to.
void MissionPickersOnMapView::RefreshPaging() {
    // With 13 cards shown, both indicator objects are on. Page 0 offers only next, page 1 offers
    // both buttons since 13 > 12, and page 2 offers only previous. With exactly 6 cards there is
    // no indicator and no next button, as the comparisons are strict.
    const int shown = GetNumberCardsActiveInCardsContainer();
    SetActive(pageIndicatorsContainerGO.Get(), shown > cardsPerPage);
    SetActive(lastPageIndicatorGO.Get(), shown > 2 * cardsPerPage);
    ShowButton(previousPageButton.Get(), numberPage > 0);
    const bool morePages = numberPage < pageCount - 1 && shown > (numberPage + 1) * cardsPerPage;
    ShowButton(nextPageButton.Get(), morePages);
}

void MissionPickersOnMapView::ClickOnNextPage() {
    // Checks only the page limit, not the card count; RefreshPaging keeps the next button hidden
    // when no further cards exist.
    if (numberPage >= pageCount - 1) return;
    ++numberPage;
    if (eng::Animator* animator = GetCardsContainerAnimator()) animator->SetTrigger("Next_Page");
    RefreshPaging();
}

void MissionPickersOnMapView::ClickOnPreviousPage() {
    if (numberPage <= 0) return;
    // The number changes before RefreshPaging, which derives the buttons from it. It also changes
    // when the animator is missing.
    --numberPage;
    if (eng::Animator* animator = GetCardsContainerAnimator()) animator->SetTrigger("Previous_Page");
    RefreshPaging();
}

int MissionPickersOnMapView::GetNumberCardsActiveInCardsContainer() const {
    eng::SceneObject* content = cardsContainerGO.Get();
    if (content == nullptr) return 0;
    int count = 0;
    // Reads each card's own active flag, the one ShowCards sets, and skips cards awaiting
    // destruction, which would otherwise inflate the page count.
    for (eng::SceneObject* card : content->GetChildren()) count += card->IsActiveSelf() && IsLive(*card) ? 1 : 0;
    return count;
}

// The card is handed to the zoom view before its left panel and popup trigger are requested. The
// click sound plays even without a zoom view.
void MissionPickersOnMapView::ClickForZoom(eng::SceneObject* card) {
    if (zoomCardView != nullptr) {
        zoomCardView->Click(card);
        zoomCardView->ShowLeftPanelView();
        zoomCardView->SetTriggerAnimatorFullPopup("Right");
    }
    PlayClick();
}

}  // namespace jyr::views
