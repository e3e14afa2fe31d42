/*
 * Runs the card-choosing screen of a mission: it finds the screen's parts, fills two grids with
 * cards made by the factories, and passes the player's taps on as events, while the caller decides
 * what they mean. Bind comes first, then InitLocalisation, then InitSelectionCards at the start of
 * each generation, followed by AddCard for its cards. A tap flips a card's toggle, which updates
 * the card's mark and raises OnModifyStateSelectCard; the caller answers through the counter,
 * button and enabling methods. The calls from the zoom popup find their card in selectionGOById,
 * whereas the enabling and developer methods walk the containers' children and go by object name.
 */
#include "mission_views/MissionCardSelectionView.h"

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "data/model/Card.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission_screens/CardAnimations.h"
#include "mission_views/BonusCardFactory.h"
#include "mission_views/CardFactory.h"
#include "mission_views/ItemCardFactory.h"
#include "mission_views/ZoomCardView.h"

namespace jyr::views {

using utils::JLog;
using utils::SceneObjectUtils;

namespace {

// The ends of frame between a toggle losing its interactability and the toggle and its animator
// being switched off; the animator goes on running for that long.
constexpr int FRAMES_BEFORE_SWITCH_OFF = 3;

// The direct child of that name, or null.
eng::SceneObject* DirectChild(eng::SceneObject* parent, const std::string& name) {
    // A null parent gives null, so lookups can be chained: ForceSelection passes on the result of
    // one search as the parent of the next.
    if (parent == nullptr) return nullptr;
    for (eng::SceneObject* child : parent->GetChildren()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

// The focus mark is the "ToggleSelected" child, which follows the zoom and the pointer; the chosen
// state is shown by another child, "CardSelected". A null card gives null, which OnZoomHide relies
// on.
eng::Animator* FocusMark(eng::SceneObject* card) {
    eng::SceneObject* mark = DirectChild(card, "ToggleSelected");
    return mark ? mark->GetComponent<eng::Animator>() : nullptr;
}

// The cards go at the end of the frame; hidden at once, they are neither
// shown nor placed by the grid beside the next generation's cards.
void DestroyChildren(eng::SceneObject* container) {
    if (container == nullptr) return;
    for (eng::SceneObject* child : container->GetChildren()) {
        child->SetActive(false);
        eng::Destroy(*child);
    }
}

// Calls the target's own handlers directly, so a card reacts as if hovered although no pointer is
// over it.
void SendPointer(eng::SceneObject* target, bool enter, eng::PointerEventData& data) {
    if (target == nullptr) return;
    if (enter) {
        eng::ExecuteEvents::Execute(target, data, &eng::IPointerEnterHandler::OnPointerEnter);
    } else {
        eng::ExecuteEvents::Execute(target, data, &eng::IPointerExitHandler::OnPointerExit);
    }
}

}  // namespace

// Defined here and not in the header because the unique_ptr members hold factories that are only
// forward declared there; their destruction needs the complete types included above.
MissionCardSelectionView::MissionCardSelectionView() = default;
MissionCardSelectionView::~MissionCardSelectionView() = default;

// Can run again for another hierarchy: the references are looked up anew and the maps of cards
// start empty. The factories are replaced as well, so InitLocalisation has to be called after each
// Bind.
void MissionCardSelectionView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    eng::SceneObject* root = hierarchy.GetRootSceneObject();
    itemCardFactory = std::make_unique<ItemCardFactory>(root);
    bonusCardFactory = std::make_unique<BonusCardFactory>(root);
    selectionGOById.clear();

    cardsSelectionAnimator = hierarchy.GetComponent<eng::Animator>(SCREEN, true);
    cardsOverlay = hierarchy.GetSceneObject(OVERLAY, true);
    // Must follow the lookup of cardsOverlay: with the reference still empty the call would only
    // log an error and leave the overlay as it was.
    SetVisibilityCardsOverlay(false);
    itemCardsContainerRootGO = hierarchy.GetSceneObject(ITEM_CONTAINER, true);
    // Clears whatever cards the container already holds in the scene, so the grid starts empty.
    DestroyChildren(itemCardsContainerRootGO.Get());
    cardsContainerAnimator = hierarchy.GetComponent<eng::Animator>(ITEM_CONTAINER, true);
    cardsContainerCardAnimations = hierarchy.GetComponent<CardAnimations>(ITEM_CONTAINER, true);
    bonusCardsContainerRootGO = hierarchy.GetSceneObject(BONUS_CONTAINER, true);
    DestroyChildren(bonusCardsContainerRootGO.Get());
    bonusCardsContainerAnimator = hierarchy.GetComponent<eng::Animator>(BONUS_CONTAINER, true);
    bonusCardsContainerCardAnimations = hierarchy.GetComponent<CardAnimations>(BONUS_CONTAINER, true);
    currentNumberSelectedCardsText = hierarchy.GetComponent<eng::Text>(COUNTER_VALUE, true);
    maxNumberSelectedCardsText = hierarchy.GetComponent<eng::Text>(COUNTER_MAX, true);
    selectedCardsAnimator = hierarchy.GetComponent<eng::Animator>(COUNTER, true);
    validateSelectedCardsButton = hierarchy.GetComponent<eng::Button>(VALIDATE_BUTTON, true);

    SubscribeAnimations(cardsContainerCardAnimations.Get(), false);
    SubscribeAnimations(bonusCardsContainerCardAnimations.Get(), true);
}

// Each handler is removed before it is added, so binding twice to the same animations still
// delivers each event once. Both containers share the handlers for the end, the draw and the start
// of the flight; OnEndAnimation therefore does not tell which container has finished.
void MissionCardSelectionView::SubscribeAnimations(CardAnimations* animations, bool bonus) {
    if (animations == nullptr) return;
    animations->OnEndAnimation.Remove(this, &MissionCardSelectionView::SelectionCardsEndAnimation);
    animations->OnEndAnimation.Add(this, &MissionCardSelectionView::SelectionCardsEndAnimation);
    // Only the end of a card's flight to the deck is kept apart, so that listeners receive item
    // ids and bonus ids through different events.
    if (bonus) {
        animations->OnEndCardInDeckAnimation.Remove(
            this, &MissionCardSelectionView::SelectionBonusCardsEndBonusCardInDeckAnimation);
        animations->OnEndCardInDeckAnimation.Add(
            this, &MissionCardSelectionView::SelectionBonusCardsEndBonusCardInDeckAnimation);
    } else {
        animations->OnEndCardInDeckAnimation.Remove(this,
                                                    &MissionCardSelectionView::SelectionCardsEndCardInDeckAnimation);
        animations->OnEndCardInDeckAnimation.Add(this, &MissionCardSelectionView::SelectionCardsEndCardInDeckAnimation);
    }
    animations->OnCardDraw.Remove(this, &MissionCardSelectionView::SelectionCardsDrawCard);
    animations->OnCardDraw.Add(this, &MissionCardSelectionView::SelectionCardsDrawCard);
    animations->OnBeginCardInDeckAnimation.Remove(this, &MissionCardSelectionView::CardsInDeck);
    animations->OnBeginCardInDeckAnimation.Add(this, &MissionCardSelectionView::CardsInDeck);
}

void MissionCardSelectionView::InitLocalisation(LocalisationView* localisationView,
                                                const LocString& frontCaracteristics, const LocString& backTitle,
                                                const LocString& bonus) {
    // Before Bind there are no factories and the texts are silently dropped. The back title is
    // common to both kinds of card; the other text differs.
    if (itemCardFactory) itemCardFactory->InitLocalisation(localisationView, frontCaracteristics, backTitle);
    if (bonusCardFactory) bonusCardFactory->InitLocalisation(localisationView, bonus, backTitle);
}

void MissionCardSelectionView::RaiseFX(managers::Sounds sound) { PlayFX.Invoke(sound, false); }

// --- one generation -------------------------------------------------------------

void MissionCardSelectionView::InitSelectionCards(int numberMaxCards, int currentNumberCards) {
    // Has to come before the AddCard calls of a generation, since it empties the grids and the
    // ids. The maximum is the first argument: InitSelectionCards(5, 2) shows 2 as the value and 5
    // as the maximum. The validate button starts out not interactable and stays so until the
    // caller allows it.
    selectionGOById.clear();
    CleanCardsContainers();
    SetCurrentNumberSelectedCards(currentNumberCards);
    SetMaxNumberSelectedCards(numberMaxCards);
    SetInteractabilitySelectedCardsButton(false);
    if (eng::Button* button = validateSelectedCardsButton.Get()) {
        // This runs once per generation on the same button; without the removal each generation
        // would add a further handler and one click would validate several times.
        button->onClick.Remove(this, &MissionCardSelectionView::OnClickValidateCardsSelected);
        button->onClick.Add(this, &MissionCardSelectionView::OnClickValidateCardsSelected);
    }
}

void MissionCardSelectionView::CleanCardsContainers() {
    DestroyChildren(itemCardsContainerRootGO.Get());
    DestroyChildren(bonusCardsContainerRootGO.Get());
    // Cancels the switch-offs still waiting: their coroutines find no entry for their toggle and
    // stop. It also drops keys that point to toggles about to be destroyed.
    switchSerialByToggle.clear();
}

// Makes the card's object, places it in the container of its kind and wires its controls. A null
// card, a factory not yet created or a factory that returns nothing leaves the grid and the ids
// unchanged.
void MissionCardSelectionView::AddCard(ZoomCardView* zoomCardView, const model::Card* card) {
    if (card == nullptr) return;
    // Only the item type is tested; whatever is not an ItemCard goes to the bonus factory and the
    // bonus container.
    const bool isItem = dynamic_cast<const model::ItemCard*>(card) != nullptr;
    CardFactory* factory = isItem ? static_cast<CardFactory*>(itemCardFactory.get()) : bonusCardFactory.get();
    eng::SceneObject* container = isItem ? itemCardsContainerRootGO.Get() : bonusCardsContainerRootGO.Get();
    eng::SceneObject* cardObject = factory ? factory->GetCard(eCardType::selection, card) : nullptr;
    if (cardObject == nullptr) return;

    cardObject->SetParent(container);
    // Set after the change of parent, so that it overrides whatever local scale the move leaves.
    if (auto* rect = cardObject->GetComponent<eng::RectTransform>()) rect->localScale = {1.0f, 1.0f, 1.0f};
    // Copied because the toggle's handler keeps it beyond this call, when the model card may be
    // gone. A second card with the same id takes over the map entry, while the first object stays
    // in the container.
    const std::string id = card->id;
    selectionGOById[id] = eng::Ref<eng::SceneObject>(cardObject);

    auto* toggle = cardObject->GetComponent<eng::Toggle>();
    // NOTE: our toggles have no transition triggers of their own; the card's
    // animator plays the highlighted look.
    if (auto* animator = cardObject->GetComponent<eng::Animator>()) animator->SetTrigger("Highlighted");

    if (auto* info =
            SceneObjectUtils::GetComponentInChildren<eng::Button>(cardObject, "Info_Button", true, true, false, 0, 0)) {
        // The handler holds references rather than raw pointers, and they are resolved at the
        // click, so OpenZoom can do nothing if the popup no longer exists.
        eng::Ref<ZoomCardView> zoom(zoomCardView);
        eng::Ref<eng::SceneObject> self(cardObject);
        info->onClick.Add(eng::HandlerKey::Explicit(this), *cardObject, [this, zoom, self] { OpenZoom(zoom, self); });
    }
    if (toggle != nullptr) {
        eng::Ref<eng::Toggle> self(toggle);
        // The handler reads the state from the toggle itself and ignores the value passed. The
        // mark is set before the event goes out, so a listener that inspects the card finds the
        // mark and the reported state in agreement.
        toggle->onValueChanged.Add(eng::HandlerKey::Explicit(this), *cardObject, [this, self, id](bool) {
            eng::Toggle* changed = self.Get();
            if (changed == nullptr) return;
            // The selected mark follows the toggle: the go-to-deck animation
            // flies exactly the cards that show it.
            if (eng::SceneObject* mark = DirectChild(&changed->Object(), "CardSelected")) {
                mark->SetActive(changed->IsOn());
            }
            OnModifyStateSelectCard.Invoke(changed->IsOn(), id);
        });
    }
    // The cover hides the toggle from taps while selection is disabled, so its own touch event has
    // to answer them. Clearing first leaves this view as the sole listener, and one tap gives one
    // refusal.
    eng::SceneObject* disabled = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(cardObject, "Disabled", true);
    if (auto* touch = disabled ? disabled->GetComponent<utils::InteractionTouch>() : nullptr) {
        touch->OnTouch.Clear();
        touch->OnTouch.Add(this, &MissionCardSelectionView::SetSelectedCardsValueChangedFull);
    }
}

void MissionCardSelectionView::OpenZoom(eng::Ref<ZoomCardView> zoom, eng::Ref<eng::SceneObject> card) {
    ZoomCardView* view = zoom.Get();
    if (view == nullptr) return;
    view->Click(card.Get());
    view->ShowLeftPanelView();
    view->SetTriggerAnimatorFullPopup("Right");
    RaiseFX(managers::Sounds::clic);
}

// Shows the number as given: it is neither counted here nor compared with the maximum, so the
// caller must send it again after every change.
void MissionCardSelectionView::SetCurrentNumberSelectedCards(int value) {
    eng::Text* text = currentNumberSelectedCardsText.Get();
    if (text == nullptr) {
        JLog::Error(*this, "SetCurrentNumberSelectedCards - currentNumberSelectedCardsText is empty");
        return;
    }
    text->text = std::to_string(value);
}

void MissionCardSelectionView::SetMaxNumberSelectedCards(int value) {
    eng::Text* text = maxNumberSelectedCardsText.Get();
    if (text == nullptr) {
        JLog::Error(*this, "SetMaxNumberSelectedCards - maxNumberSelectedCardsText is empty");
        return;
    }
    text->text = std::to_string(value);
}

void MissionCardSelectionView::SetInteractabilitySelectedCardsButton(bool interactable) {
    eng::Button* button = validateSelectedCardsButton.Get();
    if (button == nullptr) {
        JLog::Error(*this, "SetInteractabilitySelectedCardsButton - validateSelectedCardsButton is empty");
        return;
    }
    button->SetInteractable(interactable);
}

void MissionCardSelectionView::SetSelectedCardsValueChanged(bool isFull) {
    eng::Animator* animator = selectedCardsAnimator.Get();
    if (animator == nullptr) return;
    // The flag is set before the trigger so that the transition started by "ValueChanged" already
    // sees the new value.
    animator->SetBool("Full", isFull);
    animator->SetTrigger("ValueChanged");
}

// The answer to a tap on a covered card: the refusal sound, and the counter played in its full
// state.
void MissionCardSelectionView::SetSelectedCardsValueChangedFull() {
    RaiseFX(managers::Sounds::invalid);
    SetSelectedCardsValueChanged(true);
}

void MissionCardSelectionView::EnabledSelectionAllItemCardUnselected(bool enable, const std::string& cardId) {
    EnabledSelectionAllCardUnselected(itemCardsContainerRootGO.Get(), enable, cardId);
}

void MissionCardSelectionView::EnabledSelectionAllBonusCardUnselected(bool enable, const std::string& cardId) {
    EnabledSelectionAllCardUnselected(bonusCardsContainerRootGO.Get(), enable, cardId);
}

// Works on the unselected cards only. With A and B selected among A to E, disabling with an empty
// id covers C, D and E, while A and B stay usable so the player can free a place; disabling with
// "C" leaves C alone too and covers just D and E.
void MissionCardSelectionView::EnabledSelectionAllCardUnselected(eng::SceneObject* container, bool enable,
                                                                 const std::string& cardId) {
    if (container == nullptr) return;
    for (eng::SceneObject* card : container->GetChildren()) {
        // The id is compared with the object's name, not looked up in selectionGOById, so a card
        // is exempted only if its object bears its id as name.
        if (!cardId.empty() && card->Name() == cardId) continue;
        auto* toggle = card->GetComponent<eng::Toggle>();
        if (toggle == nullptr || toggle->IsOn()) continue;
        // Each call supersedes any switch-off still waiting for this toggle:
        // an enable that comes during the wait wins.
        const unsigned serial = ++nextSwitchSerial;
        switchSerialByToggle[toggle] = serial;
        auto* animator = card->GetComponent<eng::Animator>();
        // NOTE: our toggles have no disabled look of their own; the card's
        // "Disabled" cover stands for it and takes the taps of a full selection.
        if (eng::SceneObject* cover = DirectChild(card, "Disabled")) cover->SetActive(!enable);
        if (enable) {
            // An earlier switch-off may have run to its end, so both components are turned on
            // again before the toggle is made interactable.
            if (animator != nullptr) animator->SetEnabled(true);
            toggle->SetEnabled(true);
            toggle->SetInteractable(true);
        } else {
            // Input stops at once; the components follow later, in the coroutine. The reference
            // lets the coroutine notice that the card was destroyed during the wait.
            toggle->SetInteractable(false);
            StartCoroutine(SwitchOffAfterFrames(eng::Ref<eng::Toggle>(toggle), serial));
        }
    }
}

// Runs to the end only if nothing newer was asked for the toggle. If the disable got serial 7 and
// an enable during the wait got 8, the map holds 8 when this resumes with 7, and the card stays
// on.
eng::Routine MissionCardSelectionView::SwitchOffAfterFrames(eng::Ref<eng::Toggle> toggle, unsigned serial) {
    for (int frame = 0; frame < FRAMES_BEFORE_SWITCH_OFF; ++frame) co_await eng::WaitForEndOfFrame();
    // Looked up only after the wait, as the card can disappear during it.
    eng::Toggle* target = toggle.Get();
    if (target == nullptr) co_return;
    auto latest = switchSerialByToggle.find(target);
    if (latest == switchSerialByToggle.end() || latest->second != serial) co_return;
    // The request is finished, so its entry goes; a later call for this toggle stores a new
    // serial.
    switchSerialByToggle.erase(latest);
    target->SetEnabled(false);
    if (auto* animator = target->Object().GetComponent<eng::Animator>()) animator->SetEnabled(false);
}

void MissionCardSelectionView::OnClickValidateCardsSelected() { OnValidateCardsSelected.Invoke(); }

// --- visibility and layout --------------------------------------------------------

void MissionCardSelectionView::SetVisibilitySelectionCards(bool visible) {
    // Shown and hidden by a trigger, so the screen object's active state is left to its animator;
    // the two containers and the overlay are switched by SetActive instead.
    if (eng::Animator* animator = cardsSelectionAnimator.Get()) animator->SetTrigger(visible ? "Show" : "Hide");
}

void MissionCardSelectionView::SetVisibilitySelectionItemCards(bool visible) {
    if (eng::SceneObject* container = itemCardsContainerRootGO.Get()) container->SetActive(visible);
}

void MissionCardSelectionView::SetVisibilitySelectionBonusCards(bool visible) {
    if (eng::SceneObject* container = bonusCardsContainerRootGO.Get()) container->SetActive(visible);
}

void MissionCardSelectionView::SetVisibilityCardsOverlay(bool visible) {
    eng::SceneObject* overlay = cardsOverlay.Get();
    if (overlay == nullptr) {
        JLog::Error(*this, "cardsOverlay is empty");
        return;
    }
    overlay->SetActive(visible);
}

// An enum can hold a number without a name: a value cast from 3 matches no case and falls through
// to the empty string, for which the callers send no trigger.
std::string MissionCardSelectionView::PositioningTrigger(PositioningsCards positioning) {
    switch (positioning) {
        case PositioningsCards::Wait: return "Wait";
        case PositioningsCards::Deal: return "Deal";
        case PositioningsCards::PutInDeck: return "PutInDeck";
    }
    return "";
}

void MissionCardSelectionView::SetPositioningCardsForSelectionCards(PositioningsCards positioning) {
    eng::Animator* animator = cardsContainerAnimator.Get();
    if (animator == nullptr) {
        JLog::Error(*this, "SetPositioningCardsForSelectionCards - cardsContainerAnimator is empty");
        return;
    }
    if (const std::string trigger = PositioningTrigger(positioning); !trigger.empty()) animator->SetTrigger(trigger);
}

void MissionCardSelectionView::SetPositioningCardsForSelectionBonusCards(PositioningsCards positioning) {
    eng::Animator* animator = bonusCardsContainerAnimator.Get();
    if (animator == nullptr) {
        JLog::Error(*this, "SetPositioningCardsForSelectionBonusCards - bonusCardsContainerAnimator is empty");
        return;
    }
    if (const std::string trigger = PositioningTrigger(positioning); !trigger.empty()) animator->SetTrigger(trigger);
}

// --- the grid following the zoomed card ----------------------------------------------

eng::SceneObject* MissionCardSelectionView::Card(const std::string& cardId) const {
    // Uses find so that asking for an unknown id adds no entry. Null means either an unknown id or
    // a reference that no longer leads to an object, and the callers treat both as nothing to do.
    auto found = selectionGOById.find(cardId);
    return found == selectionGOById.end() ? nullptr : found->second.Get();
}

void MissionCardSelectionView::switchHoverSelectionCard(const std::string& cardId) {
    // Sends the enter alone, for when no card was followed before; moving from one card to another
    // is the work of switchToggledSelectionCard.
    eng::SceneObject* card = Card(cardId);
    if (card == nullptr) return;
    eng::PointerEventData data;
    SendPointer(card, true, data);
}

void MissionCardSelectionView::switchToggledSelectionCard(const std::string& oldId, const std::string& cardId) {
    eng::SceneObject* oldCard = Card(oldId);
    eng::SceneObject* card = Card(cardId);
    // Both cards are required: if either is missing nothing is sent, and the old card keeps its
    // hover. Otherwise, going from A to B, A gets its exit before B gets its enter.
    if (oldCard == nullptr || card == nullptr) return;
    eng::PointerEventData data;
    SendPointer(oldCard, false, data);
    SendPointer(card, true, data);
}

void MissionCardSelectionView::switchChosenSelectionCard(const std::string& cardId) {
    eng::SceneObject* card = Card(cardId);
    if (card == nullptr) return;
    // Goes through the card's own click handling instead of setting the mark, so a resulting
    // change of the toggle reaches the handler added in AddCard just as a tap does.
    eng::PointerEventData click;
    eng::ExecuteEvents::Execute(card, click, &eng::IPointerClickHandler::OnPointerClick);
}

void MissionCardSelectionView::OnZoomHide(eng::SceneObject* card) {
    // A null card yields no mark, so this check also protects the use of the card below.
    eng::Animator* mark = FocusMark(card);
    if (mark == nullptr) return;
    mark->SetTrigger("OFF");
    // Puts the card back into the look AddCard gave it.
    if (auto* animator = card->GetComponent<eng::Animator>()) animator->SetTrigger("Highlighted");
}

void MissionCardSelectionView::RemoveFocusFromOtherCards(eng::Animator& animator,
                                                         const eng::AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    // Other states of the focus mark's animator are ignored; only its appearance means that the
    // focus has moved to a new card.
    if (!stateInfo.IsName("Base Layer.Appear")) return;
    // The animator sits on the mark, whose parent is the card, whose parent is the container. The
    // search therefore stays within one container: an item card gaining focus does not touch the
    // marks of the bonus cards.
    eng::SceneObject* card = animator.Object().Parent();
    eng::SceneObject* container = card ? card->Parent() : nullptr;
    if (container == nullptr) return;
    for (eng::SceneObject* other : container->GetChildren()) {
        if (other->Name() == card->Name()) continue;
        if (eng::Animator* mark = FocusMark(other)) mark->SetTrigger("OFF");
    }
}

// --- developer operations ---------------------------------------------------------------

void MissionCardSelectionView::DealByHand(eng::SceneObject* container) {
    // Puts the container directly into a visible, usable state in place of the deal animation. The
    // container's animator is switched off so that it cannot write its own values over these, and
    // it stays off afterwards.
    if (container == nullptr) return;
    eng::CanvasGroup& group = SceneObjectUtils::getOrCreateCanvasGroup(*container);
    group.alpha = 1.0f;
    group.blocksRaycasts = true;
    group.interactable = true;
    if (auto* animator = container->GetComponent<eng::Animator>()) animator->SetEnabled(false);
}

// Reads the marks and not the toggles, so cards marked by ForceSelection count as well. With marks
// on for A and C but not for B, the result is A and C, in the order of the children.
std::vector<std::string> MissionCardSelectionView::SelectedNames(eng::SceneObject* container) {
    std::vector<std::string> names;
    if (container == nullptr) return names;
    for (eng::SceneObject* card : container->GetChildren()) {
        eng::SceneObject* mark = DirectChild(card, "CardSelected");
        // Tests the mark's own flag, so hiding the container does not empty the list.
        if (mark != nullptr && mark->IsActiveSelf()) names.push_back(card->Name());
    }
    return names;
}

void MissionCardSelectionView::DestroyCards(eng::SceneObject* container) { DestroyChildren(container); }

// Changes the mark alone: the toggle keeps its state and no event is raised. An unknown id or a
// card without a mark does nothing.
void MissionCardSelectionView::ForceSelection(eng::SceneObject* container, const std::string& cardId, bool check) {
    eng::SceneObject* card = DirectChild(container, cardId);
    if (eng::SceneObject* mark = DirectChild(card, "CardSelected")) mark->SetActive(check);
}

void MissionCardSelectionView::DEBUG_MAKE_ANIMATION_DEAL_FOR_ITEM_CARDS() {
    DealByHand(itemCardsContainerRootGO.Get());
}
void MissionCardSelectionView::DEBUG_MAKE_ANIMATION_DEAL_FOR_BONUS_CARDS() {
    DealByHand(bonusCardsContainerRootGO.Get());
}
// Starts no animation; it only reports which cards show the mark.
std::vector<std::string> MissionCardSelectionView::DEBUG_MAKE_ANIMATION_PUTINDECK_FOR_ITEM_CARDS() {
    return SelectedNames(itemCardsContainerRootGO.Get());
}
std::vector<std::string> MissionCardSelectionView::DEBUG_MAKE_ANIMATION_PUTINDECK_FOR_BONUS_CARDS() {
    return SelectedNames(bonusCardsContainerRootGO.Get());
}
// Destroys the objects only. Unlike CleanCardsContainers it leaves the waiting switch-offs in
// place, and the ids stay in selectionGOById.
void MissionCardSelectionView::DEBUG_MAKE_ANIMATION_PUTINDECK_FOR_ITEM_CARDS_DESTROY() {
    DestroyCards(itemCardsContainerRootGO.Get());
}
void MissionCardSelectionView::DEBUG_MAKE_ANIMATION_PUTINDECK_FOR_BONUS_CARDS_DESTROY() {
    DestroyCards(bonusCardsContainerRootGO.Get());
}
void MissionCardSelectionView::ForceSelectionItemCard(const std::string& cardId, bool check) {
    ForceSelection(itemCardsContainerRootGO.Get(), cardId, check);
}
void MissionCardSelectionView::ForceSelectionBonusCard(const std::string& cardId, bool check) {
    ForceSelection(bonusCardsContainerRootGO.Get(), cardId, check);
}

void MissionCardSelectionView::DebugForceCard() {
    // Marks every card of both containers, whatever the maximum, and raises the event separately
    // because forcing the mark does not. Three item cards and two bonus cards give five events,
    // items first, with the object's name sent as the id.
    if (eng::SceneObject* container = itemCardsContainerRootGO.Get()) {
        for (eng::SceneObject* card : container->GetChildren()) {
            ForceSelectionItemCard(card->Name(), true);
            ModifyStateSelectCard(true, card->Name());
        }
    }
    if (eng::SceneObject* container = bonusCardsContainerRootGO.Get()) {
        for (eng::SceneObject* card : container->GetChildren()) {
            ForceSelectionBonusCard(card->Name(), true);
            ModifyStateSelectCard(true, card->Name());
        }
    }
}

// Only reports a change to the listeners; neither the card's mark nor its toggle is touched.
void MissionCardSelectionView::ModifyStateSelectCard(bool select, const std::string& cardId) {
    OnModifyStateSelectCard.Invoke(select, cardId);
}

}  // namespace jyr::views
