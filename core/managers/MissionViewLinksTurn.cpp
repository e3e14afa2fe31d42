/*
 * Gives the mission's turn logic one interface over six separate views and routes their events
 * back to it. LinkTurnViews refreshes the references of a single adapter, subscribes it to the
 * views that exist, and publishes it in the mission links. From then on a call goes to the view
 * that owns that part of the display, and a finished animation or a player's gesture returns as an
 * event of the adapter. Nothing is cached in between, so a call made while its view is absent is
 * lost, not replayed after the next link.
 */
#include "core/log/JLog.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/managers/ViewEventForwarding.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/views/CommunElementsView.h"
#include "core/views/PopupView.h"
#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"
#include "mission_views/MissionDeckView.h"
#include "mission_views/MissionGameBoardView.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/ZoomCardView.h"

namespace jyr::managers {

namespace {

// The turn's screens over the registry's hand, boards, panel, shared popup
// and top bar. A call whose view is gone does nothing.
class TurnFace final : public TurnScreens {
public:
    // Takes a snapshot of the registry: a view that appears there afterwards stays unknown until
    // Link runs again. Each view is tested on its own, so a missing one costs just its own events
    // and the others are still connected.
    void Link(GlobalViewsManager& views) {
        deck = views.missionDeckView;
        board = views.missionGameBoardView;
        panel = views.missionLeftPanelView;
        popup = views.popupView;
        commun = views.communElementsView;
        zoom = views.zoomCardView;
        if (views::MissionDeckView* hand = deck.Get()) {
            Forward(hand->OnDragStart, OnDragStart, *hand);
            Forward(hand->OnDragEnd, OnDragEnd, *hand);
            Forward(hand->OnClick, OnClick, *hand);
            Forward(hand->OnClickOverlay, OnClickOverlay, *hand);
            Forward(hand->OnAnimationOnGameBoardEnded, OnAnimationOnGameBoardEnded, *hand);
            Forward(hand->OnAnimationMatchingFeedbacksEnded, OnAnimationMatchingFeedbacksEnded, *hand);
            Forward(hand->OnAnimationBonusLinkEnded, OnAnimationBonusLinkEnded, *hand);
            // PlayFX is a plain callback, not an event, so this assignment replaces whatever the
            // deck held before. The face's own PlayFX is looked up when the sound is requested and
            // not here, which lets the turn logic set it after linking; while it is empty the
            // request is dropped.
            hand->PlayFX = [this](Sounds id, bool loop) {
                if (PlayFX) PlayFX(id, loop);
            };
        }
        if (views::MissionGameBoardView* boards = board.Get()) {
            Forward(boards->OnDrop, OnDrop, *boards);
            Forward(boards->OnEnter, OnEnter, *boards);
            Forward(boards->OnExit, OnExit, *boards);
            Forward(boards->OnValidateTurn, OnValidateTurn, *boards);
            Forward(boards->PlayFXDelayed, PlayFXDelayed, *boards);
            Forward(boards->OnAddScoreDuringCombo, OnAddScoreDuringCombo, *boards);
            Forward(boards->OnAnimationComboEnded, OnAnimationComboEnded, *boards);
        }
        if (views::MissionLeftPanelView* left = panel.Get()) {
            Forward(left->OnEndLerpSatisfactionGauge, OnEndLerpSatisfactionGauge, *left);
            Forward(left->OnEndLerpSatisfactionHatching, OnEndLerpSatisfactionHatching, *left);
            Forward(left->OnEndAnimationScoreTurn, OnEndAnimationScoreTurn, *left);
            Forward(left->OnStartAnimation, OnStartAnimation, *left);
            Forward(left->OnFirstDestroyAnimation, OnFirstDestroyAnimation, *left);
            Forward(left->OnEndAnimation, OnEndAnimation, *left);
            // Wrapped in a lambda because the face's OnPassFeedback is a callback that may be
            // empty, and it has to be tested at the moment the panel raises the event. The
            // explicit key identifies this face as the subscriber and the panel is passed along as
            // the handler's owner.
            left->OnPassFeedback.Add(eng::HandlerKey::Explicit(this), *left, [this] {
                if (OnPassFeedback) OnPassFeedback();
            });
        }
        // The popup is the same view the rewards face uses, and its hide event is passed on
        // without checking who opened it. A listener must not assume that the popup that closed
        // was one shown through this face.
        if (views::PopupView* shared = popup.Get()) Forward(shared->OnPopupIsHided, OnPopupIsHided, *shared);
        if (views::CommunElementsView* top = commun.Get()) Forward(top->OnSwitch, OnSwitch, *top);
    }

    void SetVisibilityDeck(bool visible) override {
        if (deck) deck->SetVisibilityDeck(visible);
    }
    void SetCardInDeck(eng::SceneObject* card) override {
        if (deck) deck->SetCardInDeck(card);
    }
    void SetCardInDrag(eng::SceneObject* card) override {
        if (deck) deck->SetCardInDrag(card);
    }
    // Changes the card's state through the deck, even though the card is meant for a board.
    // Putting it into a slot is a separate call to another view, SetCardInGameBoardContainer, and
    // neither call triggers the other here.
    void SetCardInGameBoard(eng::SceneObject* card) override {
        if (deck) deck->SetCardInGameBoard(card);
    }
    void SetCardInLetsFloat(eng::SceneObject* card) override {
        if (deck) deck->SetCardInLetsFloat(card);
    }
    void SetCardInBonusLinkWait(eng::SceneObject* card) override {
        if (deck) deck->SetCardInBonusLinkWait(card);
    }
    void EnableOverlay(bool enable) override {
        if (deck) deck->EnableOverlay(enable);
    }
    // The card is identified by its ID here, while the state calls above take its scene object.
    // Both forms are needed by a caller that changes state and interactability together.
    void SetInteractabilityCard(const std::string& cardID, bool interactable) override {
        if (deck) deck->SetInteractabilityCard(cardID, interactable);
    }
    void EnableDragDeck(bool enable) override {
        if (deck) deck->EnableDragDeck(enable);
    }
    void EnableZoomDeck(bool enable) override {
        if (deck) deck->EnableZoomDeck(enable);
    }
    // bonusCardID names the indicator on the card. RemoveBonusLinkIndicator and
    // LaunchBonusLinkIndicatorAnimation take the same kind of ID, so the caller has to keep it in
    // order to address this indicator later.
    void AddBonusLinkIndicatorToCard(eng::SceneObject* card, const std::string& bonusCardID, const std::string& value,
                                     model::Target_Property targetProperty) override {
        if (deck) deck->AddBonusLinkIndicatorToCard(card, bonusCardID, value, targetProperty);
    }
    void RemoveBonusLinkIndicator(eng::SceneObject* card, const std::string& bonusCardID) override {
        if (deck) deck->RemoveBonusLinkIndicator(card, bonusCardID);
    }
    void RemoveAllBonusLinkIndicator(eng::SceneObject* card) override {
        if (deck) deck->RemoveAllBonusLinkIndicator(card);
    }

    void InitGameBoard(int slotCount) override {
        if (board) board->InitGameBoard(slotCount);
    }
    void SetVisibilityGameBoard(bool visible, int slotCount) override {
        if (board) board->SetVisibilityGameBoard(visible, slotCount);
    }
    void SetVisibilityGameBoards(bool visible) override {
        if (board) board->SetVisibilityGameBoards(visible);
    }
    void SetVisibilityGameBoardsButKeepCardsVisible(bool visible) override {
        if (board) board->SetVisibilityGameBoardsButKeepCardsVisible(visible);
    }
    void SetVisibilityCardsOverlay(bool visible) override {
        if (board) board->SetVisibilityCardsOverlay(visible);
    }
    void SetVisibilityValidateGameboardButton(bool visible) override {
        if (board) board->SetVisibilityValidateGameboardButton(visible);
    }
    void SetInteractabilityValidateGameboardButton(bool interactable) override {
        if (board) board->SetInteractabilityValidateGameboardButton(interactable);
    }
    eng::SceneObject* GetCardGOInContainer(eng::SceneObject* slot) override {
        // A null result can simply mean that the board view is gone, so by itself it does not
        // prove that the slot is empty.
        return board ? board->GetCardGOInContainer(slot) : nullptr;
    }
    void SetAllContainerSlotInState(int slotCount, SlotState state, SlotTaken taken) override {
        if (board) {
            // The interface and the view declare their own slot enumerations, and the casts carry
            // over just the number. Enumerators must therefore keep equal values on both sides: if
            // one side inserted a state at position 1, its old state 1 would become 2 and arrive
            // as a different state, with no compile error.
            board->SetAllContainerSlotInState(slotCount, static_cast<views::SlotState>(state),
                                              static_cast<views::SlotTaken>(taken));
        }
    }
    void SetContainerSlotState(int slotCount, eng::SceneObject* slot, SlotState state) override {
        // Depends on the same matching enumeration values as SetAllContainerSlotInState, but
        // addresses a single slot.
        if (board) board->SetContainerSlotState(slotCount, slot, static_cast<views::SlotState>(state));
    }
    std::vector<eng::SceneObject*> GetSelectedCardGOs(int slotCount, bool isSortedByPosition) override {
        // With the board gone the caller gets an empty list, which it can loop over without a null
        // test but cannot tell apart from a board with nothing selected.
        return board ? board->GetSelectedCardGOs(slotCount, isSortedByPosition) : std::vector<eng::SceneObject*>{};
    }
    std::vector<std::string> GetSelectedCardIDs(int slotCount, bool isSortedByPosition) override {
        // Asks the board separately from GetSelectedCardGOs. When the two lists are to be compared
        // by index, pass the same slot count and the same sorting flag to both, or their orders
        // may differ.
        return board ? board->GetSelectedCardIDs(slotCount, isSortedByPosition) : std::vector<std::string>{};
    }
    void SetCardInGameBoardContainer(eng::SceneObject* card, eng::SceneObject* slot) override {
        if (board) board->SetCardInGameBoardContainer(card, slot);
    }
    // The flag comes first here, but EnableRaycastTargetOnAllCards takes the slot count first.
    // Since int and bool convert into each other silently, swapped arguments still compile:
    // EnableDragGameBoard(3, false) would arrive as enable = true and slotCount = 0.
    void EnableDragGameBoard(bool enable, int slotCount) override {
        if (board) board->EnableDragGameBoard(enable, slotCount);
    }
    // Slot count first, flag second, the reverse of EnableDragGameBoard just above.
    void EnableRaycastTargetOnAllCards(int slotCount, bool enable) override {
        if (board) board->EnableRaycastTargetOnAllCards(slotCount, enable);
    }

    void SetBudget(int value, bool animate) override {
        if (panel) panel->SetBudget(value, animate);
    }
    void SetVisibilityTurns(bool visible) override {
        if (panel) panel->SetVisibilityTurns(visible);
    }
    void SetVisualNumberOfTurns(int turn, int maxTurn) override {
        if (panel) panel->SetVisualNumberOfTurns(turn, maxTurn);
    }
    void SetLengthOfStayLogo(int value) override {
        if (panel) panel->SetLengthOfStayLogo(value);
    }
    void SetActiveSatisfactionGauge(bool active) override {
        if (panel) panel->SetActiveSatisfactionGauge(active);
    }
    void SetApertureSatisfactionGauge(bool open) override {
        if (panel) panel->SetApertureSatisfactionGauge(open);
    }
    void SetMultiplierSatisfaction(int multiplier) override {
        if (panel) panel->SetMultiplierSatisfaction(multiplier);
    }
    void SetSatisfactionGauge(int value) override {
        if (panel) panel->SetSatisfactionGauge(value);
    }
    void InitGaugeHatching() override {
        if (panel) panel->InitGaugeHatching();
    }

    void ShowPopup(const views::LocString& title, const views::LocString& content, float closeAfterTime,
                   bool isWithDiamond, views::TypePicto typePicto, int turn, int maxTurn) override {
        if (popup) popup->ShowPopup(title, content, closeAfterTime, isWithDiamond, typePicto, turn, maxTurn);
    }
    void ShowConsigne(const views::LocString& content, float closeAfterTime) override {
        if (popup) popup->ShowConsigne(content, closeAfterTime);
    }
    void HideConsigne() override {
        if (popup) popup->HideConsigne();
    }
    // Writes the instruction text in the shared popup. SetVisibilityConsigne, despite its similar
    // name, acts on the left panel, so hiding one leaves the other as it was.
    void SetConsigneText(bool visibility, const views::LocString& currentPhaseConsigne) override {
        if (popup) popup->SetConsigneText(visibility, currentPhaseConsigne);
    }

    void SetVisibilityMapToggle(bool visible) override {
        if (commun) commun->SetVisibilityMapToggle(visible);
    }
    void SetInteractibilityMapToggle(bool interactable) override {
        if (commun) commun->SetInteractibilityMapToggle(interactable);
    }

    // --- The card evaluation ---------------------------------------------------------
    void EnableToggleOnAllCard(bool enable) override {
        if (deck) deck->EnableToggleOnAllCard(enable);
    }
    void SetCardInFeedback(eng::SceneObject* card) override {
        if (deck) deck->SetCardInFeedback(card);
    }
    void SetCardWithStampGood(eng::SceneObject* card) override {
        if (deck) deck->SetCardWithStampGood(card);
    }
    void SetCardWithStampBad(eng::SceneObject* card) override {
        if (deck) deck->SetCardWithStampBad(card);
    }
    void SetCardInCombo(eng::SceneObject* card) override {
        if (deck) deck->SetCardInCombo(card);
    }
    void LaunchBonusLinkIndicatorAnimation(eng::SceneObject* card, const std::string& bonusCardID) override {
        if (deck) deck->LaunchBonusLinkIndicatorAnimation(card, bonusCardID);
    }
    // Goes to the board, while the other card feedback calls around it go to the deck. The five
    // flags share one type, so the compiler cannot catch a swapped pair; keep them in the order
    // accepted, location, categories, profile, length of stay.
    void SetCardMatchingFeedbacks(eng::SceneObject* card, bool isAccepted, bool bLocation, bool bCategories,
                                  bool bProfil, bool bLengthOfStay) override {
        if (board) board->SetCardMatchingFeedbacks(card, isAccepted, bLocation, bCategories, bProfil, bLengthOfStay);
    }
    // Takes the two cards as a pair and runs on the board; SetCardInCombo, which puts one card
    // into its combo state, runs on the deck. The board reports back through
    // OnAnimationComboEnded, forwarded in Link.
    void PlayCombo(eng::SceneObject* card1, eng::SceneObject* card2) override {
        if (board) board->PlayCombo(card1, card2);
    }
    void SetScore(int score, bool animate) override {
        if (panel) panel->SetScore(score, animate);
    }
    void LaunchScoreTurnFeedback(eng::SceneObject* card, const std::string& value) override {
        if (panel) panel->LaunchScoreTurnFeedback(card, value);
    }
    void LaunchSatisfactionFeedbackGood(eng::SceneObject* card, int satisfactionPoint,
                                        int coefficientForParticle) override {
        if (panel) panel->LaunchSatisfactionFeedbackGood(card, satisfactionPoint, coefficientForParticle);
    }
    // Carries no card, unlike the good feedback, so the panel receives the points and the particle
    // coefficient alone.
    void LaunchSatisfactionFeedbackBad(int satisfactionPoint, int coefficientForParticle) override {
        if (panel) panel->LaunchSatisfactionFeedbackBad(satisfactionPoint, coefficientForParticle);
    }
    void LaunchFeedbackDiamond(eng::SceneObject* card, int budget) override {
        if (panel) panel->LaunchFeedbackDiamond(card, budget);
    }
    void SetGaugeHatchingWithLerp(int targetValue, float deltaSpeed) override {
        if (panel) panel->SetGaugeHatchingWithLerp(targetValue, deltaSpeed);
    }
    void SetSatisfactionGaugeWithLerp(int targetValue) override {
        if (panel) panel->SetSatisfactionGaugeWithLerp(targetValue);
    }

    // --- The end of turn and of play --------------------------------------------------------
    void SetCardDisappear(eng::SceneObject* card) override {
        if (deck) deck->SetCardDisappear(card);
    }
    void SetCardTrigger(eng::SceneObject* card, const std::string& trigger) override {
        // Works on the card's own animator and uses none of the linked views, so it still acts
        // when the deck is gone. A null card or a card without an animator is ignored.
        if (card == nullptr) return;
        if (auto* animator = card->GetComponent<eng::Animator>()) animator->SetTrigger(trigger);
    }
    void SetVisibilityLeftPanel(bool visible) override {
        if (panel) panel->SetVisibilityLeftPanel(visible);
    }
    // Addresses the left panel, not the popup that ShowConsigne and HideConsigne use.
    void SetVisibilityConsigne(bool visible) override {
        if (panel) panel->SetVisibilityConsigne(visible);
    }
    // Sets the text alone. The popup and its overlay are shown by two further calls, so the caller
    // can fill in the content before making anything visible.
    void SetContentClientPopup(const views::LocString& content) override {
        if (panel) panel->SetContentClientPopup(content);
    }
    void SetVisibilityClientPopup(bool visible) override {
        if (panel) panel->SetVisibilityClientPopup(visible);
    }
    void SetVisibilityClientPopupOverlay(bool visible) override {
        if (panel) panel->SetVisibilityClientPopupOverlay(visible);
    }
    void SetInterractibilityProfileButton(bool interactable) override {
        if (panel) panel->SetInterractibilityProfileButton(interactable);
    }
    void SetInterractibilityTravellerProfileButton(bool interactable) override {
        if (panel) panel->SetInterractibilityTravellerProfileButton(interactable);
    }
    void SetEnableDebugForTrad(bool enable) override {
        if (panel) panel->SetEnableDebugForTrad(enable);
    }
    void ListenToClientPopupEnd() override {
        // Walks from the panel to its popup animator and on to the end state, passing null along
        // as soon as one link is missing. A non-null end therefore implies a non-null left, which
        // the last line relies on when it dereferences it.
        views::MissionLeftPanelView* left = panel.Get();
        eng::Animator* animator = left != nullptr ? left->travellerProfilPopupAnimator.Get() : nullptr;
        auto* end = animator != nullptr ? animator->GetBehaviour<utils::FeedbackEndStateMachine>() : nullptr;
        if (end == nullptr) {
            // Without the end state nothing would ever unlock the end of play.
            if (left != nullptr) utils::JLog::Error(*left, "FeedbackEndStateMachine is missing on the client popup");
            // Raised inside this very call, not on a later frame. Listeners have to be subscribed
            // to OnClientPopupAnimationEnd before ListenToClientPopupEnd is called, or they miss
            // it in this case.
            OnClientPopupAnimationEnd.Invoke();
            return;
        }
        Forward(end->OnAnimationEnd, OnClientPopupAnimationEnd, *left);
    }
    // Installs the function the zoom view asks for a card's feedback, or takes it away when given
    // an empty one. Without a zoom view the function is discarded, so it must be set again after a
    // later link.
    void SetCurrentCardFeedback(
        std::function<std::shared_ptr<DetailledCard>(const std::string&)> getCardFeedback) override {
        views::ZoomCardView* view = zoom.Get();
        if (view == nullptr) return;
        // Removing first keeps at most one provider from this face: setting A and then B leaves B
        // alone, and setting an empty function afterwards leaves none. The same key has to be used
        // for Remove and Add.
        view->GetCurrentCardFeedback.Remove(eng::HandlerKey::Explicit(this));
        if (getCardFeedback) {
            view->GetCurrentCardFeedback.Add(eng::HandlerKey::Explicit(this), std::move(getCardFeedback));
        }
    }

private:
    eng::Ref<views::MissionDeckView> deck;
    eng::Ref<views::MissionGameBoardView> board;
    eng::Ref<views::MissionLeftPanelView> panel;
    eng::Ref<views::PopupView> popup;
    eng::Ref<views::CommunElementsView> commun;
    eng::Ref<views::ZoomCardView> zoom;
};

}  // namespace

void LinkTurnViews(GlobalViewsManager& views) {
    // Created on the first call and kept until the program ends, because both the mission links
    // and the lambdas given to the views hold its address.
    static TurnFace turn;
    turn.Link(views);
    // Published after Link, so the turn logic never receives a face whose references have not been
    // filled in yet.
    GetMissionLinks().turnScreens = &turn;
}

}  // namespace jyr::managers
