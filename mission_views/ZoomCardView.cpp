/*
 * Fills and drives the full-size card popup. Bind finds the widgets and hooks the buttons, SetCard
 * fills the popup for one card and records its id, and Show and Hide play the animations and move
 * the profile panel in and out. Prev and Next work out a neighbour from the scene's current rows
 * and only announce it; the shown card changes when a listener calls SetCard. The current id is
 * the shared state that stepping, selection and feedback all read.
 */
#include "mission_views/ZoomCardView.h"

#include <algorithm>

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "data/model/Card.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "mission/records/DetailledCard.h"
#include "mission_views/BonusCardFactory.h"
#include "mission_views/ItemCardFactory.h"
#include "mission_views/MissionGameBoardView.h"
#include "mission_views/MissionLeftPanelView.h"
#include "progression/TutorialManager.h"

namespace jyr::views {

using utils::SceneObjectUtils;

namespace {

// The index the profile popup takes among the zoom's profile container's children.
constexpr int PROFILE_INDEX_IN_ZOOM = 1;

// A card of a row: the first descendant of that name, active or not.
eng::SceneObject* Descendant(eng::SceneObject* container, const std::string& name) {
    // The empty name is what currentID holds before the first SetCard and after Clear; it must not
    // match an object.
    if (container == nullptr || name.empty()) return nullptr;
    return SceneObjectUtils::GetSceneObjectInChildrenRecursivly(container, name, false);
}

// A feedback part without an animator is skipped, so the other parts still get their trigger.
void SetTriggerOn(eng::SceneObject* feedback, const std::string& name, bool good) {
    auto* animator = SceneObjectUtils::GetComponentInChildren<eng::Animator>(feedback, name, true, false, false, 0, 0);
    if (animator != nullptr) animator->SetTrigger(good ? "Good" : "Disabled");
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the two
// factories, and unique_ptr needs their complete types to delete them.
ZoomCardView::ZoomCardView() = default;
ZoomCardView::~ZoomCardView() = default;

// Can run again on the same view: handlers are removed before they are added. The factories are
// built anew each time, though, so InitLocalisation has to follow Bind, or the new factories have
// no texts.
void ZoomCardView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    missionGameBoardView = Object().GetComponent<MissionGameBoardView>();
    missionLeftPanelView = Object().GetComponent<MissionLeftPanelView>();

    eng::SceneObject* root = hierarchy.GetRootSceneObject();
    itemCardFactory = std::make_unique<ItemCardFactory>(root);
    bonusCardFactory = std::make_unique<BonusCardFactory>(root);

    popup = hierarchy.GetSceneObject(POPUP, true);
    animator = hierarchy.GetComponent<eng::Animator>(POPUP, true);
    overlayImage = hierarchy.GetComponent<eng::Image>(OVERLAY, true);
    if (eng::Image* overlay = overlayImage.Get()) {
        eng::SceneObject& overlayObject = overlay->Object();
        auto* touch = overlayObject.GetComponent<utils::InteractionTouch>();
        // The overlay gets a touch component only when it has none, so a second Bind reuses the
        // first one.
        if (touch == nullptr) touch = &overlayObject.AddComponent<utils::InteractionTouch>();
        touch->OnTouch.Remove(this, &ZoomCardView::Hide);
        touch->OnTouch.Add(this, &ZoomCardView::Hide);
    }

    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);
    prevButton = hierarchy.GetComponent<eng::Button>(PREVIOUS_BUTTON, true);
    selectToggle = hierarchy.GetComponent<eng::Toggle>(SELECT_TOGGLE, true);
    if (eng::Button* button = closeButton.Get()) {
        // Remove comes before Add so that binding twice does not make one click run the handler
        // twice.
        button->onClick.Remove(this, &ZoomCardView::Hide);
        button->onClick.Add(this, &ZoomCardView::Hide);
    }
    if (eng::Button* button = nextButton.Get()) {
        button->onClick.Remove(this, &ZoomCardView::Next);
        button->onClick.Add(this, &ZoomCardView::Next);
    }
    if (eng::Button* button = prevButton.Get()) {
        button->onClick.Remove(this, &ZoomCardView::Prev);
        button->onClick.Add(this, &ZoomCardView::Prev);
    }
    if (eng::Toggle* toggle = selectToggle.Get()) {
        toggle->onValueChanged.Remove(this, &ZoomCardView::OnSelectToggleChanged);
        toggle->onValueChanged.Add(this, &ZoomCardView::OnSelectToggleChanged);
    }

    popupCardItemGo = hierarchy.GetSceneObject(ITEM_HOLDER, true);
    popupCardBonusGo = hierarchy.GetSceneObject(BONUS_HOLDER, true);
    // Searched inside the item holder, so that holder must be looked up first; bonus cards have no
    // such block here.
    feedback = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(popupCardItemGo.Get(), "Feedback", true);
    // The turn animators are optional: HookHolder returns at once for a missing one.
    turnItemCardAnimator = hierarchy.GetComponent<eng::Animator>(ITEM_HOLDER, false);
    turnBonusCardAnimator = hierarchy.GetComponent<eng::Animator>(BONUS_HOLDER, false);

    selectionItemContainerGO = hierarchy.GetSceneObject(SELECTION_ITEM_CONTAINER, true);
    selectionBonusContainerGO = hierarchy.GetSceneObject(SELECTION_BONUS_CONTAINER, true);
    deckContainerGO = hierarchy.GetSceneObject(DECK_CONTAINER, true);
    gameboardsContainerGO = hierarchy.GetSceneObject(GAMEBOARDS_CONTAINER, true);
    endTurnContainerGO = hierarchy.GetSceneObject(END_TURN_CONTAINER, true);
    // NOTE: the collection screen is laid out by its own subsystem; until its
    // lists exist the zoom simply finds no row there, so they are not required.
    collectionItemContainerGO = hierarchy.GetSceneObject(COLLECTION_ITEM_CONTAINER, false);
    collectionBonusContainerGO = hierarchy.GetSceneObject(COLLECTION_BONUS_CONTAINER, false);
    profilPopupContainerGO = hierarchy.GetSceneObject(PROFILE_CONTAINER, true);
    leftPanelGO = hierarchy.GetSceneObject(LEFT_PANEL, true);
}

void ZoomCardView::InitLocalisation(LocalisationView* localisationView, const LocString& loc_frontHeaderCaracteristics,
                                    const LocString& loc_backMoreInformation, const LocString& loc_bonus) {
    // Before Bind there are no factories and the texts are dropped without a message.
    if (itemCardFactory) {
        itemCardFactory->InitLocalisation(localisationView, loc_frontHeaderCaracteristics, loc_backMoreInformation);
    }
    if (bonusCardFactory) bonusCardFactory->InitLocalisation(localisationView, loc_bonus, loc_backMoreInformation);
}

void ZoomCardView::Click(eng::SceneObject* go) {
    if (OnClickOnCardGO.IsEmpty()) return;
    // Set before the event so that listeners already see the clicked card; a listener that calls
    // SetCard replaces it with that method's own lookup. With no listener the old value stays.
    currentCard = go;
    OnClickOnCardGO.Invoke(go);
}

void ZoomCardView::SetTriggerAnimatorFullPopup(const std::string& trigger) {
    if (eng::Animator* popupAnimator = animator.Get()) popupAnimator->SetTrigger(trigger);
}

void ZoomCardView::ShowLeftPanelView() {
    MissionLeftPanelView* panel = missionLeftPanelView.Get();
    if (panel == nullptr) return;
    panel->SetVisilityLeftPopup(true, true);
    // The close button is hidden while the zoom owns the panel; Hide brings it back.
    panel->setCloseLeftPanelButtonActive(false);
}

void ZoomCardView::SetCard(const model::Card* card) {
    // A null card changes nothing: the previous card and its id stay.
    if (card == nullptr) return;
    currentID = card->id;
    // Both holders go off before one goes on, so stepping from an item card to a bonus card never
    // leaves both visible.
    if (eng::SceneObject* holder = popupCardItemGo.Get()) holder->SetActive(false);
    if (eng::SceneObject* holder = popupCardBonusGo.Get()) holder->SetActive(false);

    // The dynamic type picks the layout; whatever is not an ItemCard is shown as a bonus card.
    if (dynamic_cast<const model::ItemCard*>(card) != nullptr) {
        if (eng::SceneObject* holder = popupCardItemGo.Get()) holder->SetActive(true);
        if (itemCardFactory) itemCardFactory->SetFullSizeCard(card, popupCardItemGo.Get(), gameboardsContainerGO.Get());
        // Looked up in the selection row only, so it becomes null for a card that is not there,
        // and Hide then passes null to OnHide.
        currentCard = Descendant(selectionItemContainerGO.Get(), currentID);
        ShowFeedback(currentID);
    } else {
        if (eng::SceneObject* holder = popupCardBonusGo.Get()) holder->SetActive(true);
        if (bonusCardFactory) bonusCardFactory->SetFullSizeCard(card, popupCardBonusGo.Get(), nullptr);
        currentCard = Descendant(selectionBonusContainerGO.Get(), currentID);
    }

    // Without rules to answer, the select toggle keeps its state and interactability.
    if (!IsCardSelected.IsSet()) return;
    eng::Toggle* toggle = selectToggle.Get();
    if (toggle == nullptr) return;
    const bool selected = IsCardSelected.Ask(currentID);
    // A click flips the toggle, so it is sent only when the states differ; with both on, a click
    // would switch it off.
    if (selected != toggle->IsOn()) ClickSelectToggleSilently();
    // A selected card can always be unselected, even when the deck is full.
    toggle->SetInteractable(CanSelect.IsSet() && CanSelect.Ask() ? true : selected);
}

void ZoomCardView::ClickSelectToggleSilently() {
    eng::Toggle* toggle = selectToggle.Get();
    if (toggle == nullptr) return;
    // The flag is down just for the duration of Execute, so OnSelectToggleChanged ignores the
    // change this click causes; without it the rules would take it for the player's choice.
    considerSelectToggle = false;
    toggle->SetInteractable(true);
    eng::PointerEventData click;
    eng::ExecuteEvents::Execute(&toggle->Object(), click, &eng::IPointerClickHandler::OnPointerClick);
    considerSelectToggle = true;
}

void ZoomCardView::OnSelectToggleChanged(bool value) {
    // Lets through the player's own switches only; those from ClickSelectToggleSilently stop here.
    if (OnSelectCurrent.IsEmpty() || !considerSelectToggle) return;
    OnSelectCurrent.Invoke(value, currentID);
}

void ZoomCardView::ShowFeedback(const std::string& id) {
    eng::SceneObject* feedbackGO = feedback.Get();
    // Hidden before the rules are asked, so a card without a record does not keep the marks of the
    // card shown before it.
    if (feedbackGO != nullptr) feedbackGO->SetActive(false);
    if (!GetCurrentCardFeedback.IsSet()) return;
    std::shared_ptr<managers::DetailledCard> detail = GetCurrentCardFeedback.Ask(id);
    if (detail == nullptr || feedbackGO == nullptr) return;
    // Activated before the triggers are set, because the animators they go to sit below this
    // object.
    feedbackGO->SetActive(true);
    SetTriggerOn(feedbackGO, "Profil", detail->isProfil);
    SetTriggerOn(feedbackGO, "Flag", detail->isCategories);
    SetTriggerOn(feedbackGO, "Stopover", detail->isLengthOfStay);
    SetTriggerOn(feedbackGO, "Localisation", detail->isLocation);
}

void ZoomCardView::Show() {
    if (eng::Animator* popupAnimator = animator.Get()) {
        if (auto* end = popupAnimator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
            // Reset first, so that repeated openings do not pile up handlers and report the end
            // several times.
            end->ResetEventOnAnimationEnd();
            end->OnAnimationEnd.Add(this, &ZoomCardView::RaiseOpeningEnd);
        } else {
            utils::JLog::Error(*this,
                               "FeedbackEndStateMachine is missing on animator " + popupAnimator->Object().Name());
            // With no behaviour to signal the end, it is reported at once, before the Show
            // trigger, so that listeners waiting for it are not left hanging.
            RaiseOpeningEnd();
        }
        popupAnimator->SetTrigger("Show");
        MissionLeftPanelView* panel = missionLeftPanelView.Get();
        // On smartphones the panel's overlay stops reacting while the panel lives in the zoom;
        // Hide switches it on again.
        if (panel != nullptr && utils::MobilePlatform::isSmartphone()) panel->EnableOverlayInteraction(false);
        if (panel != nullptr) panel->setParent(profilPopupContainerGO.Get(), false, PROFILE_INDEX_IN_ZOOM);
    }
    // Done even when the popup has no animator, since the holders turn on animators of their own.
    HookHolder(turnItemCardAnimator.Get());
    HookHolder(turnBonusCardAnimator.Get());
}

// Connects both ends of a card's turn: one refreshes the feedback, the other raises
// OnEndTurnCardEvent. The feedback handler reads currentID when it fires, so it follows a card
// changed in the meantime.
void ZoomCardView::HookHolder(eng::Animator* holderAnimator) {
    if (holderAnimator == nullptr) return;
    if (auto* turned = holderAnimator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
        turned->ResetEventOnAnimationEnd();
        turned->OnAnimationEnd.Add(this, &ZoomCardView::ShowCurrentFeedback);
    }
    if (auto* back = holderAnimator->GetBehaviour<utils::BackPageStateMachine>()) {
        back->ResetEventOnAnimationEnd();
        back->OnAnimationEnd.Add(this, &ZoomCardView::RaiseTurnedToBack);
    }
}

void ZoomCardView::Hide() {
    eng::Animator* popupAnimator = animator.Get();
    // Closing works only from the open state, so a close request during the opening animation, or
    // when the popup is already closed, does nothing and raises no OnHide.
    if (popupAnimator == nullptr || !popupAnimator->GetCurrentAnimatorStateInfo(0).IsName(STATE_ON)) return;
    popupAnimator->SetTrigger("Hide");
    OnHide.Invoke(currentCard.Get());

    managers::GlobalManager* registry = managers::GlobalManager::Instance();
    managers::TutorialManager* tutorial = registry ? registry->tutorialManager.get() : nullptr;
    if (tutorial != nullptr && !tutorial->OnCardDetailedViewClosed.IsEmpty()) {
        // Hands listeners a callback that takes NextTutorialStep off this same event. It captures
        // the bare tutorial pointer, so it must not be called after the manager is gone.
        tutorial->OnCardDetailedViewClosed.Invoke(
            [tutorial] {
                tutorial->OnCardDetailedViewClosed.Remove(tutorial, &managers::TutorialManager::NextTutorialStep);
            },
            {});
    }

    if (MissionLeftPanelView* panel = missionLeftPanelView.Get()) {
        panel->SetVisilityLeftPopup(false, true);
        // Undoes what Show did: the profile goes back under the left panel, at the same child
        // index.
        panel->setParent(leftPanelGO.Get(), true, PROFILE_INDEX_IN_ZOOM);
        if (utils::MobilePlatform::isSmartphone()) panel->EnableOverlayInteraction(true);
        panel->setCloseLeftPanelButtonActive(true);
    }
}

void ZoomCardView::Clear() {
    // Hide comes first so that OnHide listeners can still read currentID. The id is cleared even
    // when Hide refuses, and Prev and Next then only log a warning.
    Hide();
    currentID.clear();
}

// The first container that holds the current card decides the row, so the order of this list
// matters when a card appears in several. Object names serve as card ids.
std::vector<std::string> ZoomCardView::CurrentRow() const {
    std::vector<std::string> row;
    for (eng::SceneObject* container :
         {deckContainerGO.Get(), endTurnContainerGO.Get(), selectionItemContainerGO.Get(),
          selectionBonusContainerGO.Get(), collectionItemContainerGO.Get(), collectionBonusContainerGO.Get()}) {
        eng::SceneObject* card = Descendant(container, currentID);
        if (card == nullptr || card->Parent() == nullptr) continue;
        for (eng::SceneObject* sibling : card->Parent()->GetChildren()) {
            // Inactive cards and those about to be destroyed are left out. The lookup above
            // accepts inactive ones, so the current card itself can be absent from its own row.
            if (sibling->IsActiveSelf() && !sibling->IsDestroyPending()) row.push_back(sibling->Name());
        }
        return row;
    }
    if (MissionGameBoardView* boards = missionGameBoardView.Get()) {
        const int board = boards->FindActualGameboard();
        // A board index of -1 means no board is found and leaves the row empty.
        if (board != -1) row = boards->GetSelectedCardIDs(board, true);
    }
    return row;
}

// Steps with wrap-around. In the row a, b, c, next from c gives a and previous from a gives c; a
// row of one card gives that card itself.
std::string ZoomCardView::Adjacent(bool next) const {
    const std::vector<std::string> row = CurrentRow();
    if (row.empty()) return "";
    const auto found = std::find(row.begin(), row.end(), currentID);
    // When the current card is not in the row, stepping enters it at the near end: the first card
    // for next, the last for previous.
    if (found == row.end()) return next ? row.front() : row.back();
    const std::size_t i = static_cast<std::size_t>(found - row.begin());
    if (next) return i + 1 < row.size() ? row[i + 1] : row.front();
    return i > 0 ? row[i - 1] : row.back();
}

void ZoomCardView::Prev() {
    if (currentID.empty()) {
        utils::JLog::Warning(*this, "currentID is empty");
        return;
    }
    const std::string chosen = Adjacent(false);
    if (chosen.empty()) return;
    // A copy, because a listener may call SetCard, which changes currentID while the event still
    // passes the old id by reference.
    const std::string old = currentID;
    OnPrevious.Invoke(old, chosen);
    OnClickOnPreviousID.Invoke(chosen);
}

void ZoomCardView::Next() {
    if (currentID.empty()) {
        utils::JLog::Warning(*this, "currentID is empty");
        return;
    }
    const std::string chosen = Adjacent(true);
    if (chosen.empty()) return;
    // Copied for the same reason as in Prev.
    const std::string old = currentID;
    OnNext.Invoke(old, chosen);
    OnClickOnNextID.Invoke(chosen);
}

void ZoomCardView::ActivateSelect() {
    // Only shows the toggle; SetCard brings its state in line with the card.
    if (eng::Toggle* toggle = selectToggle.Get()) toggle->Object().SetActive(true);
}

void ZoomCardView::DeactivateSelect() {
    eng::Toggle* toggle = selectToggle.Get();
    if (toggle == nullptr) return;
    // Switched off while still active and without a report, so the rules' selection is untouched
    // and the toggle is off when it next appears.
    if (toggle->IsOn()) ClickSelectToggleSilently();
    toggle->Object().SetActive(false);
}

void ZoomCardView::SetPreviousInteractable(bool value) {
    if (eng::Button* button = prevButton.Get()) button->SetInteractable(value);
}

void ZoomCardView::SetNextInteractable(bool value) {
    if (eng::Button* button = nextButton.Get()) button->SetInteractable(value);
}

}  // namespace jyr::views
