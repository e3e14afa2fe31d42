/*
 * Runs the cards of the mission hand. Bind looks up the scene objects and creates the two card
 * factories, so it has to come before everything else. AddCardInDeck builds a card, wires its
 * input to the handlers here and records it twice: as a handle in allCardInDeck and as a name in
 * sortedCards. The handlers adjust toggles and the hover layer, then pass clicks and drags on
 * through public events. Changes of look go through SetCardInVisualPosition as animator triggers,
 * and the ends of the board, feedback and bonus link animations come back as events.
 */
#include "mission_views/MissionDeckView.h"

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "data/model/Card.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "mission_views/InteractionCardViewTouch.h"
#include "mission_views/ZoomCardView.h"

namespace jyr::views {

namespace {
// The three Canvas paths are resolved once, in Bind; CARD_TOGGLE and BONUS_LINKS are names
// searched for below a single card each time they are needed.
const std::string DECK = "Canvas/UI/Deck";
const std::string DECK_OVER = "Canvas/UI/DeckOver";
const std::string OVERLAY = "Canvas/UI/OverlayForTargetCard";
const std::string CARD_TOGGLE = "Card_Toggle";
const std::string BONUS_LINKS = "BonusLinks";
const std::string BONUS_LINK_INDICATOR = "Gui_Assets/Prefabs/BonusLink_Indicator";

// Descendants: direct children first, then each child's subtree.
template <class T>
T* Below(eng::SceneObject* parent, const std::string& name) {
    return utils::SceneObjectUtils::GetComponentInChildren<T>(parent, name, true, false, false, 0, 0);
}

// Looks one level down only and returns the first match, so an object inside a card is not
// mistaken for a card of the same name. A null parent gives nullptr, which lets callers pass the
// result of Ref::Get() unchecked.
eng::SceneObject* DirectChild(eng::SceneObject* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (eng::SceneObject* child : parent->GetChildren()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

// The out parameter is written in both outcomes: on false it is null or points to an animator that
// is not initialised yet, so callers may use it only after true.
bool HasInitialisedAnimator(eng::SceneObject& object, eng::Animator*& animator) {
    animator = object.GetComponent<eng::Animator>();
    return animator != nullptr && animator->IsInitialized();
}

const char* PictoOf(model::Target_Property property) {
    switch (property) {
        case model::Target_Property::Score: return "Score_Picto";
        case model::Target_Property::Budget: return "Budget_Picto";
        case model::Target_Property::Satisfaction: return "Satisfaction_Picto";
    }
    return "";
}
}  // namespace

MissionDeckView::MissionDeckView() = default;
MissionDeckView::~MissionDeckView() = default;

void MissionDeckView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    zoomCardView = GetComponent<ZoomCardView>();
    eng::SceneObject* root = hierarchy.GetRootSceneObject();
    // The factories are replaced on each Bind. InitLocalisation reaches only the factories that
    // exist when it is called, so it has to follow Bind, not precede it.
    itemCardFactory = std::make_unique<ItemCardFactory>(root);
    bonusCardFactory = std::make_unique<BonusCardFactory>(root);
    deckAnimator = hierarchy.GetComponent<eng::Animator>(DECK, true);
    deckToggleGroup = hierarchy.GetComponent<eng::ToggleGroup>(DECK, true);
    deckGO = hierarchy.GetSceneObject(DECK, true);
    deckOverGO = hierarchy.GetSceneObject(DECK_OVER, true);
    // Objects already placed under the deck in the scene are removed, so that the hand holds only
    // cards added through AddCardInDeck.
    if (eng::SceneObject* deck = deckGO.Get()) {
        for (eng::SceneObject* child : deck->GetChildren()) eng::Destroy(*child);
    }
    overlayImage = hierarchy.GetComponent<eng::Image>(OVERLAY, true);
    if (eng::Image* overlay = overlayImage.Get()) {
        eng::SceneObject& overlayObject = overlay->Object();
        auto* touch = overlayObject.GetComponent<utils::InteractionTouch>();
        if (touch == nullptr) touch = &overlayObject.AddComponent<utils::InteractionTouch>();
        // Removing before adding keeps one subscription when Bind meets the same overlay again;
        // otherwise one tap would raise OnClickOverlay twice.
        touch->OnTouchGO.Remove(this, &MissionDeckView::ClickOnOverlay);
        touch->OnTouchGO.Add(this, &MissionDeckView::ClickOnOverlay);
        // The overlay starts hidden and comes up only through EnableOverlay.
        overlayObject.SetActive(false);
    }
}

void MissionDeckView::InitLocalisation(LocalisationView* localisationView,
                                       const LocString& loc_frontHeaderCaracteristics,
                                       const LocString& loc_backMoreInformation, const LocString& loc_bonus) {
    if (itemCardFactory) {
        itemCardFactory->InitLocalisation(localisationView, loc_frontHeaderCaracteristics, loc_backMoreInformation);
    }
    if (bonusCardFactory) bonusCardFactory->InitLocalisation(localisationView, loc_bonus, loc_backMoreInformation);
}

// --- hand content ----------------------------------------------------------

void MissionDeckView::AddCardInDeck(const model::Card* card) {
    eng::SceneObject* deck = deckGO.Get();
    // Everything the method depends on is checked before a card is built, so a call made before
    // Bind leaves no half-wired object behind.
    if (card == nullptr || deck == nullptr || !itemCardFactory || !bonusCardFactory) return;
    // A new mission's first card restarts the order.
    if (deck->ChildCount() == 0) sortedCards.clear();
    // The concrete type of the card picks the factory: anything that is not an ItemCard is built
    // by the bonus factory.
    const bool isItem = dynamic_cast<const model::ItemCard*>(card) != nullptr;
    // The two factories have different types, so one branch is cast to the common base to give the
    // conditional a single type.
    CardFactory& factory = isItem ? static_cast<CardFactory&>(*itemCardFactory) : *bonusCardFactory;
    eng::SceneObject* cardGO = factory.GetCard(eCardType::deck, card);
    if (cardGO == nullptr) return;

    eng::RectTransform::Of(*cardGO).SetParent(deck, false);
    // Each new item card goes to the middle of the hand; bonus cards stay at the end.
    const std::size_t count = deck->ChildCount();
    // The count already includes the new card. With two cards in the hand it becomes 3, and index
    // 3 / 2 = 1 puts the new one between them; for a second card 2 / 2 = 1 leaves it behind the
    // first.
    if (isItem && count > 1) cardGO->SetSiblingIndex(count / 2);
    // The name is stored in the order of adding, not at the sibling index chosen above.
    // ApplyHandOrder lays out the hand by this list when a card comes back to it.
    sortedCards.push_back(cardGO->Name());
    SetCardInVisualPosition(cardGO, CardPosition::InDeck);
    if (auto* toggle = Below<eng::Toggle>(cardGO, CARD_TOGGLE)) toggle->SetGroup(deckToggleGroup.Get());
    // The handle stays in the list when the card is later moved to a board, so the methods that go
    // through LiveCards reach played cards as well as those in the hand.
    allCardInDeck.emplace_back(cardGO);

    // A touch component already present on the card is reused, so the card does not end up with
    // two of them reporting the same gesture.
    auto* input = cardGO->GetComponent<InteractionCardViewTouch>();
    if (input == nullptr) input = &cardGO->AddComponent<InteractionCardViewTouch>();
    // Drags and clicks are passed on to the public events of this view, while zoom and hover are
    // dealt with entirely in the handlers here.
    input->OnDragObjectStart.Add(this, &MissionDeckView::OnCardDragStart);
    input->OnDragObjectMaintain.Add(this, &MissionDeckView::OnCardDrag);
    input->OnDragObjectEnd.Add(this, &MissionDeckView::OnCardDragEnd);
    input->OnClickForZoom.Add(this, &MissionDeckView::OnCardClickForZoom);
    input->OnClick.Add(this, &MissionDeckView::OnCardClick);
    input->OnEnter.Add(this, &MissionDeckView::ShowHoverCopy);
    input->OnExit.Add(this, &MissionDeckView::HideHoverCopy);
}

bool MissionDeckView::IsCardNotInDeck(const std::string& cardID) const {
    // Only direct children of the deck count, so a card that was moved to a board slot is reported
    // as not in the deck. Without a deck object the answer is true for any ID.
    return DirectChild(deckGO.Get(), cardID) == nullptr;
}

// Puts a card back that AddCardInDeck has registered before; neither list is changed. The new
// parent has to be set first, because ApplyHandOrder finds cards only among the deck's direct
// children.
void MissionDeckView::SetCardInDeck(eng::SceneObject* cardGO) {
    if (cardGO == nullptr) return;
    if (eng::SceneObject* deck = deckGO.Get()) eng::RectTransform::Of(*cardGO).SetParent(deck, false);
    ApplyHandOrder();
    SetCardInVisualPosition(cardGO, CardPosition::InDeck);
}

void MissionDeckView::ApplyHandOrder() {
    eng::SceneObject* deck = deckGO.Get();
    if (deck == nullptr) return;
    // Walks the names backwards and moves each card to the front, so the first name ends up first.
    // For A, B, C the moves are C, then B, then A, which leaves A, B, C. Names whose card is on a
    // board or gone are skipped, and children that are not in the list end up behind the listed
    // ones.
    for (auto name = sortedCards.rbegin(); name != sortedCards.rend(); ++name) {
        if (eng::SceneObject* child = DirectChild(deck, *name)) child->SetSiblingIndex(0);
    }
}

// Destroys a card only if it is registered in allCardInDeck; any other object is left alone. Its
// name stays in sortedCards, which does no harm to the order because ApplyHandOrder skips names it
// can't find.
void MissionDeckView::RemoveInDeck(eng::SceneObject* cardGO) {
    if (cardGO == nullptr) return;
    for (auto entry = allCardInDeck.begin(); entry != allCardInDeck.end(); ++entry) {
        if (entry->Get() != cardGO) continue;
        // Erasing invalidates the iterator, so the method has to return without taking another
        // step of the loop.
        allCardInDeck.erase(entry);
        eng::Destroy(*cardGO);
        return;
    }
}

void MissionDeckView::ClearDeck() {
    if (eng::SceneObject* deck = deckGO.Get()) {
        // The loop runs over a copy, so it does not depend on the deck's own child list while the
        // children are being destroyed.
        const std::vector<eng::SceneObject*> children = deck->GetChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) eng::DestroyImmediate(**child);
    }
    // The destroyed cards' handles would only pile up from mission to mission.
    std::erase_if(allCardInDeck, [](const eng::Ref<eng::SceneObject>& card) { return !card; });
    sortedCards.clear();
    if (zoomCardView) zoomCardView->Clear();
}

// --- visual positions ------------------------------------------------------

void MissionDeckView::SetCardInVisualPosition(eng::SceneObject* cardGO, CardPosition position) {
    if (cardGO == nullptr) return;
    auto* input = cardGO->GetComponent<InteractionCardView>();
    // Hover is switched off for every position and comes back only in the InDeck case. This
    // happens before the animator and trigger checks, so a card that fails them is left without
    // hover.
    if (input != nullptr) input->canHover = false;
    auto* animator = cardGO->GetComponent<eng::Animator>();
    if (animator == nullptr) return;
    const std::optional<std::string> trigger = TriggerOf(position);
    if (!trigger) return;
    switch (position) {
        case CardPosition::InDeck:
            if (input != nullptr) input->canHover = true;
            animator->SetTrigger(*trigger);
            break;
        // This position and Feedback have their own methods because someone waits for their
        // animation to end; the other positions set a trigger and report nothing.
        case CardPosition::OnGameBoard: SetOnGameBoard(*animator); break;
        case CardPosition::Feedback: SetInFeedback(*animator); break;
        case CardPosition::LetsFloat:
        case CardPosition::DontFloat:
            // Floating is animated on the toggle child, not on the card. The card still needs an
            // animator of its own, since the check above returns without one.
            if (auto* toggleAnimator = Below<eng::Animator>(cardGO, CARD_TOGGLE)) toggleAnimator->SetTrigger(*trigger);
            break;
        default: animator->SetTrigger(*trigger); break;
    }
}

void MissionDeckView::SetOnGameBoard(eng::Animator& animator) {
    // The board phase waits for exactly one end per call: when the card
    // already stands on the board the end comes at once, and the state's own
    // end (when it leaves again) is not also reported.
    auto* end = animator.GetBehaviour<utils::FeedbackEndStateMachine>();
    // Drops the handler left by an earlier call, so that repeated placements do not pile up
    // subscriptions and report one end several times.
    if (end != nullptr) end->ResetEventOnAnimationEnd();
    // Has to be read before the trigger is set, because the trigger itself starts the move into
    // this state.
    const bool alreadyThere = animator.GetCurrentAnimatorStateInfo(0).IsName("OnGameBoard");
    if (end == nullptr) {
        utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + animator.Object().Name());
        // Without the behaviour no end could ever arrive, so it is reported at once and the
        // waiting phase can go on.
        RaiseOnGameBoardEnded();
    } else if (alreadyThere) {
        RaiseOnGameBoardEnded();
    } else {
        end->OnAnimationEnd.Add(this, &MissionDeckView::RaiseOnGameBoardEnded);
    }
    // Set last, so the handler is already in place when the animation starts. In the two branches
    // that report at once, subscribers therefore run before the card has received this trigger.
    animator.SetTrigger("OnGameBoard");
}

// Same pattern as SetOnGameBoard, with a different state behaviour and without the check for a
// card that is already in the state: with the behaviour present, the end is reported only when the
// animation delivers it.
void MissionDeckView::SetInFeedback(eng::Animator& animator) {
    if (auto* end = animator.GetBehaviour<utils::FeedbackStateMachine>()) {
        end->ResetEventOnAnimationEnd();
        end->OnAnimationEnd.Add(this, &MissionDeckView::RaiseMatchingFeedbacksEnded);
    } else {
        utils::JLog::Error(*this, "FeedbackStateMachine is missing on animator " + animator.Object().Name());
        RaiseMatchingFeedbacksEnded();
    }
    animator.SetTrigger("Feedback");
}

// --- permissions and visibility --------------------------------------------

void MissionDeckView::SetInteractabilityCard(const std::string& cardID, bool interactable) {
    eng::SceneObject* deck = deckGO.Get();
    if (deck == nullptr) {
        utils::JLog::Error(*this, "SetInteractabilityCard - deckGO is empty");
        return;
    }
    // Reaches only cards lying in the hand; an ID whose card is on a board, or unknown, is ignored
    // without a log entry.
    eng::SceneObject* card = DirectChild(deck, cardID);
    if (card == nullptr) return;
    if (auto* toggle = Below<eng::Toggle>(card, CARD_TOGGLE)) toggle->SetInteractable(interactable);
}

// Goes through allCardInDeck, so it also changes cards that were moved to a board.
// MissionGameBoardView::EnableDragGameBoard writes the same canDrag flag on those, and the later
// of the two calls wins.
void MissionDeckView::EnableDragDeck(bool enable) {
    for (eng::SceneObject* card : LiveCards()) {
        if (auto* input = card->GetComponent<InteractionCardView>()) {
            input->canDrag = enable;
        } else {
            utils::JLog::Error(*this, "Card " + card->Name() + " doesn't have a component InteractionCardView");
        }
    }
}

void MissionDeckView::EnableZoomDeck(bool enable) {
    for (eng::SceneObject* card : LiveCards()) {
        if (auto* input = card->GetComponent<InteractionCardView>()) {
            input->canZoom = enable;
        } else {
            utils::JLog::Error(*this, "Card " + card->Name() + " doesn't have a component InteractionCardView");
        }
    }
}

void MissionDeckView::EnableToggleOnAllCard(bool enable) {
    // A missing deck animator stops the whole call: neither the toggles nor the hover layer
    // change.
    if (!deckAnimator) {
        utils::JLog::Error(*this, "DeckAnimator is empty");
        return;
    }
    if (eng::SceneObject* deck = deckGO.Get()) {
        // Goes through the deck's children, unlike the drag and zoom switches, so cards on a board
        // keep their toggle setting.
        for (eng::SceneObject* card : deck->GetChildren()) {
            if (auto* toggle = Below<eng::Toggle>(card, CARD_TOGGLE)) toggle->SetEnabled(enable);
        }
    }
    // The hover layer follows the toggles, so no enlarged copy is visible while the hand is
    // switched off.
    SetHoverLayerVisible(enable);
}

void MissionDeckView::EnableOverlay(bool enable) {
    if (eng::Image* overlay = overlayImage.Get()) overlay->Object().SetActive(enable);
}

void MissionDeckView::SetVisibilityDeck(bool visibility) {
    eng::Animator* animator = deckAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "Bind - deckAnimator is emtpy");
        return;
    }
    animator->SetTrigger(visibility ? "Show" : "Hide");
}

// Changes only whether the layer is active; a copy inside it stays there until ShowHoverCopy or
// HideHoverCopy destroys it.
void MissionDeckView::SetHoverLayerVisible(bool visible) {
    if (eng::SceneObject* over = deckOverGO.Get()) over->SetActive(visible);
}

// Gives a snapshot of plain pointers, meant to be used at once. A pointer kept longer would not
// notice that its card was destroyed, as the handles do.
std::vector<eng::SceneObject*> MissionDeckView::LiveCards() const {
    std::vector<eng::SceneObject*> live;
    for (const eng::Ref<eng::SceneObject>& card : allCardInDeck) {
        if (card) live.push_back(card.Get());
    }
    return live;
}

// --- card events -----------------------------------------------------------

void MissionDeckView::OnCardClickForZoom(eng::SceneObject* cardGO) {
    ZoomCardView* zoom = zoomCardView.Get();
    // Zooming is handled here and has no public event; without a ZoomCardView on this object the
    // click has no effect.
    if (zoom == nullptr) return;
    zoom->Click(cardGO);
    zoom->ShowLeftPanelView();
    zoom->SetTriggerAnimatorFullPopup("Right");
}

void MissionDeckView::OnCardClick(eng::SceneObject* cardGO) { OnClick.Invoke(cardGO); }

void MissionDeckView::OnCardDragStart(eng::SceneObject* cardGO) {
    SetHoverLayerVisible(false);
    if (OnDragStart.IsEmpty()) return;
    OnDragStart.Invoke(cardGO);
    // The list is taken after the subscribers ran, so a card they destroyed is no longer in it.
    // Only interactable toggles are switched off.
    for (eng::SceneObject* card : LiveCards()) {
        auto* toggle = Below<eng::Toggle>(card, CARD_TOGGLE);
        if (toggle != nullptr && toggle->IsInteractable()) toggle->SetEnabled(false);
    }
}

void MissionDeckView::OnCardDrag(eng::SceneObject* cardGO) { OnDragMaintain.Invoke(cardGO); }

void MissionDeckView::OnCardDragEnd(eng::SceneObject* cardGO) {
    SetHoverLayerVisible(true);
    if (OnDragEnd.IsEmpty()) return;
    OnDragEnd.Invoke(cardGO);
    for (eng::SceneObject* card : LiveCards()) {
        // Every live card is enabled again, whatever its state before the drag. A card barred
        // through SetInteractabilityCard is barred by SetInteractable, which this call does not
        // touch.
        if (auto* toggle = Below<eng::Toggle>(card, CARD_TOGGLE)) toggle->SetEnabled(true);
    }
}

void MissionDeckView::ShowHoverCopy(eng::SceneObject* cardGO) {
    eng::SceneObject* over = deckOverGO.Get();
    if (over == nullptr) {
        utils::JLog::Error(*this, "deckOverGO is empty");
        return;
    }
    // Clears the copy of the card hovered before, so copies do not gather in the layer.
    for (eng::SceneObject* child : over->GetChildren()) eng::Destroy(*child);
    eng::SceneObject* cardToggle = Below<eng::SceneObject>(cardGO, CARD_TOGGLE);
    if (cardToggle == nullptr) return;
    // Only the toggle part is copied. The touch component with the handlers of this view sits on
    // the card itself, so the copy does not report gestures through it.
    eng::SceneObject& copy = eng::Instantiate(*cardToggle, over);
    // HideHoverCopy finds the copy by this name, so it has to equal the name of the card.
    copy.SetName(cardGO->Name());
    // The copy has a different parent than the original, so the position is carried over to lay it
    // exactly over the card.
    eng::RectTransform::Of(copy).SetPosition(eng::RectTransform::Of(*cardToggle).GetPosition());
    eng::Animator* animator = nullptr;
    if (HasInitialisedAnimator(copy, animator)) animator->SetTrigger("Open");
}

void MissionDeckView::HideHoverCopy(eng::SceneObject* cardGO) {
    eng::SceneObject* over = deckOverGO.Get();
    if (over == nullptr) {
        utils::JLog::Error(*this, "deckOverGO is empty");
        return;
    }
    if (cardGO == nullptr) {
        utils::JLog::Error(*this, "cardGO is empty");
        return;
    }
    eng::SceneObject* copy = DirectChild(over, cardGO->Name());
    // With no copy under this card's name there is nothing to close, and a copy belonging to
    // another card stays in the layer.
    if (copy == nullptr) return;
    eng::Animator* animator = nullptr;
    if (HasInitialisedAnimator(*copy, animator)) animator->SetTrigger("Close");
    for (eng::SceneObject* child : over->GetChildren()) eng::Destroy(*child);
}

void MissionDeckView::ClickOnOverlay(eng::SceneObject* overlay) { OnClickOverlay.Invoke(overlay); }

// --- bonus link indicators -------------------------------------------------

void MissionDeckView::AddBonusLinkIndicatorToCard(eng::SceneObject* cardGO, const std::string& bonusCardID,
                                                  const std::string& value, model::Target_Property targetProperty) {
    if (cardGO == nullptr) {
        utils::JLog::Error(*this, "AddBonusLinkToCard - cardGO is empty");
        return;
    }
    eng::SceneObject* indicator = eng::Instantiate(BONUS_LINK_INDICATOR);
    if (indicator == nullptr) {
        utils::JLog::Error(*this, "AddBonusLinkToCard - Failed to instantiate bonusIndicator prefab");
        return;
    }
    if (auto* text = Below<eng::Text>(indicator, "Value")) text->text = value;
    if (eng::SceneObject* pictos = Below<eng::SceneObject>(indicator, "Pictos")) {
        const std::string shown = PictoOf(targetProperty);
        // Exactly the picto named for the property stays visible: for Budget, "Budget_Picto" is
        // switched on and its siblings are switched off.
        for (eng::SceneObject* picto : pictos->GetChildren()) picto->SetActive(picto->Name() == shown);
    }
    eng::SceneObject* links = Below<eng::SceneObject>(cardGO, BONUS_LINKS);
    if (links == nullptr) {
        // The card has no place for indicators: the copy is not kept.
        eng::DestroyImmediate(*indicator);
        return;
    }
    eng::RectTransform& rect = eng::RectTransform::Of(*indicator);
    rect.SetParent(links, false);
    // The indicator takes the scale of its holder, whatever scale the prefab brings along.
    rect.localScale = glm::vec3(1.0f);
    // The bonus card's ID becomes the object name, the key by which RemoveBonusLinkIndicator and
    // LaunchBonusLinkIndicatorAnimation find this indicator again.
    indicator->SetName(bonusCardID);
}

void MissionDeckView::RemoveBonusLinkIndicator(eng::SceneObject* cardGO, const std::string& bonusCardID) {
    if (cardGO == nullptr) {
        utils::JLog::Error(*this, "RemoveBonusLinkIndicatorToCard - cardGO is empty");
        return;
    }
    eng::SceneObject* links = Below<eng::SceneObject>(cardGO, BONUS_LINKS);
    if (links == nullptr) return;
    // Takes the first child with that name, so one call removes one indicator.
    if (eng::SceneObject* indicator = DirectChild(links, bonusCardID)) {
        eng::Destroy(*indicator);
    } else {
        utils::JLog::Error(*this, "RemoveBonusLinkIndicatorToCard - bonusIndicator not found with name " + bonusCardID);
    }
}

void MissionDeckView::RemoveAllBonusLinkIndicator(eng::SceneObject* cardGO) {
    if (cardGO == nullptr) {
        utils::JLog::Error(*this, "RemoveBonusLinkIndicatorToCard - cardGO is empty");
        return;
    }
    eng::SceneObject* links = Below<eng::SceneObject>(cardGO, BONUS_LINKS);
    if (links == nullptr) return;
    for (eng::SceneObject* indicator : links->GetChildren()) eng::Destroy(*indicator);
}

void MissionDeckView::LaunchBonusLinkIndicatorAnimation(eng::SceneObject* cardGO, const std::string& bonusCardID) {
    if (cardGO == nullptr) {
        utils::JLog::Error(*this, "AddBonusLinkToCard - cardGO is empty");
        return;
    }
    eng::SceneObject* links = Below<eng::SceneObject>(cardGO, BONUS_LINKS);
    if (links == nullptr) return;
    // PlayFX is a plain std::function, and calling an empty one throws, hence the test. The sound
    // does not depend on whether the indicator is found below.
    if (PlayFX) PlayFX(managers::Sounds::rewardStars, false);
    eng::Animator* animator = Below<eng::Animator>(links, bonusCardID);
    if (animator == nullptr) return;
    if (auto* end = animator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
        // Earlier handlers are dropped and the new one is added before the trigger, so one
        // highlight reports one end. Without the behaviour the end is reported at once.
        end->ResetEventOnAnimationEnd();
        end->OnAnimationEnd.Add(this, &MissionDeckView::RaiseBonusLinkEnded);
    } else {
        utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + animator->Object().Name());
        RaiseBonusLinkEnded();
    }
    animator->SetTrigger("Hilight");
}

}  // namespace jyr::views
