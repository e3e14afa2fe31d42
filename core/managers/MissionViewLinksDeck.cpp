/*
 * Adapts the deck phase's screen interfaces to the concrete views held by the registry, so that
 * the mission rules can drive the card selection, the hand, the zoomed card and the shell without
 * naming a view class. Calls travel down from a face to its view through a reference taken in
 * Link, while events raised by a view travel back up to the face's own event. LinkDeckViews binds
 * the faces and publishes their addresses in the mission links, so it has to run before the rules
 * reach for these screens. The localisation view is shared by the selection and the hand, which
 * hand it on when their texts are set up.
 */
#include "core/managers/MissionViewLinks.h"

#include <utility>

#include "core/managers/GlobalViewsManager.h"
#include "core/managers/ViewEventForwarding.h"
#include "core/views/CommunElementsView.h"
#include "core/views/PopupView.h"
#include "data/views/LocalisationView.h"
#include "engine/object/Ref.h"
#include "mission/seams/DeckScreens.h"
#include "mission/seams/MissionLinks.h"
#include "mission_views/MissionCardSelectionView.h"
#include "mission_views/MissionDeckView.h"
#include "mission_views/ZoomCardView.h"

namespace jyr::managers {

namespace {

// Each face forwards the deck phase's calls to the registry's view and raises
// its own events when the view raises its. A face whose view is gone does nothing.

class CardSelectionFace final : public CardSelectionScreen {
public:
    // Stores the three references before testing the screen, so the zoom and localisation
    // references are set even when the early return skips the events. Forward needs a real screen
    // to read the events from, which is why the null test comes first.
    void Link(GlobalViewsManager& views) {
        view = views.missionCardSelectionView;
        zoom = views.zoomCardView;
        localisationView = views.localisationView;
        views::MissionCardSelectionView* screen = view.Get();
        if (screen == nullptr) return;
        Forward(screen->OnValidateCardsSelected, OnValidateCardsSelected, *screen);
        Forward(screen->OnEndAnimation, OnEndAnimation, *screen);
        Forward(screen->OnEndCardInDeckAnimation, OnEndCardInDeckAnimation, *screen);
        Forward(screen->OnEndBonusCardInDeckAnimation, OnEndBonusCardInDeckAnimation, *screen);
        Forward(screen->OnModifyStateSelectCard, OnModifyStateSelectCard, *screen);
        Forward(screen->PlayFX, PlayFX, *screen);
    }
    void InitLocalisation(const views::LocString& front, const views::LocString& back,
                          const views::LocString& bonus) override {
        if (view) view->InitLocalisation(localisationView.Get(), front, back, bonus);
    }
    void InitSelectionCards(int numberMaxCards, int currentNumberCards) override {
        if (view) view->InitSelectionCards(numberMaxCards, currentNumberCards);
    }
    void CleanCardsContainers() override {
        if (view) view->CleanCardsContainers();
    }
    // Hands the selection view two raw pointers: the zoomed card view, which may be null because
    // only the selection view is tested here, and the card. The view gets no share in the card's
    // ownership, so the caller's side has to keep the card alive for as long as the view uses it.
    void AddCard(const std::shared_ptr<model::Card>& card) override {
        if (view) view->AddCard(zoom.Get(), card.get());
    }
    void SetCurrentNumberSelectedCards(int value) override {
        if (view) view->SetCurrentNumberSelectedCards(value);
    }
    void SetSelectedCardsValueChanged(bool isFull) override {
        if (view) view->SetSelectedCardsValueChanged(isFull);
    }
    void SetInteractabilitySelectedCardsButton(bool interactable) override {
        if (view) view->SetInteractabilitySelectedCardsButton(interactable);
    }
    void EnabledSelectionAllItemCardUnselected(bool enable, const std::string& cardId) override {
        if (view) view->EnabledSelectionAllItemCardUnselected(enable, cardId);
    }
    void EnabledSelectionAllBonusCardUnselected(bool enable, const std::string& cardId) override {
        if (view) view->EnabledSelectionAllBonusCardUnselected(enable, cardId);
    }
    void SetVisibilitySelectionCards(bool visible) override {
        if (view) view->SetVisibilitySelectionCards(visible);
    }
    void SetVisibilitySelectionItemCards(bool visible) override {
        if (view) view->SetVisibilitySelectionItemCards(visible);
    }
    void SetVisibilitySelectionBonusCards(bool visible) override {
        if (view) view->SetVisibilitySelectionBonusCards(visible);
    }
    void SetVisibilityCardsOverlay(bool visible) override {
        if (view) view->SetVisibilityCardsOverlay(visible);
    }
    void SetPositioningCardsForSelectionCards(SelectionLayout layout) override {
        if (view) view->SetPositioningCardsForSelectionCards(Positioning(layout));
    }
    void SetPositioningCardsForSelectionBonusCards(SelectionLayout layout) override {
        if (view) view->SetPositioningCardsForSelectionBonusCards(Positioning(layout));
    }
    void switchHoverSelectionCard(const std::string& cardId) override {
        if (view) view->switchHoverSelectionCard(cardId);
    }
    void switchToggledSelectionCard(const std::string& oldId, const std::string& cardId) override {
        if (view) view->switchToggledSelectionCard(oldId, cardId);
    }
    void switchChosenSelectionCard(const std::string& cardId) override {
        if (view) view->switchChosenSelectionCard(cardId);
    }

private:
    using PositioningsCards = views::PositioningsCards;
    // Translates the rules' layout into the view's own enum, which keeps the view type out of the
    // interface. The mapping goes by name and not by numeric value, so reordering either enum is
    // harmless: Deal gives PositioningsCards::Deal whatever number each side assigns to it. A new
    // layout needs its own case here, otherwise it ends up as Wait.
    static PositioningsCards Positioning(SelectionLayout layout) {
        switch (layout) {
            case SelectionLayout::Wait: return PositioningsCards::Wait;
            case SelectionLayout::Deal: return PositioningsCards::Deal;
            case SelectionLayout::PutInDeck: return PositioningsCards::PutInDeck;
        }
        // Reached when the value matches none of the cases, which an enum variable can hold after
        // a cast. Without this return the function would run off its end, which is undefined
        // behaviour.
        return PositioningsCards::Wait;
    }

    eng::Ref<views::MissionCardSelectionView> view;
    eng::Ref<views::ZoomCardView> zoom;
    eng::Ref<views::LocalisationView> localisationView;
};

class HandFace final : public HandScreen {
public:
    // Binds in one direction: the hand takes calls from the rules but forwards no event back, so
    // there is no view to test at this point.
    void Link(GlobalViewsManager& views) {
        view = views.missionDeckView;
        localisationView = views.localisationView;
    }
    void InitLocalisation(const views::LocString& front, const views::LocString& back,
                          const views::LocString& bonus) override {
        if (view) view->InitLocalisation(localisationView.Get(), front, back, bonus);
    }
    void AddCardInDeck(const std::shared_ptr<model::Card>& card) override {
        if (view) view->AddCardInDeck(card.get());
    }
    // With no view the answer is true, meaning that every card counts as absent from the hand. A
    // caller that adds cards on a true answer then ends in AddCardInDeck, which does nothing in
    // that same state.
    bool IsCardNotInDeck(const std::string& cardID) override { return view ? view->IsCardNotInDeck(cardID) : true; }
    void EnableZoomDeck(bool enable) override {
        if (view) view->EnableZoomDeck(enable);
    }
    void EnableToggleOnAllCard(bool enable) override {
        if (view) view->EnableToggleOnAllCard(enable);
    }
    void SetVisibilityDeck(bool visible) override {
        if (view) view->SetVisibilityDeck(visible);
    }

private:
    eng::Ref<views::MissionDeckView> view;
    eng::Ref<views::LocalisationView> localisationView;
};

class ZoomCardFace final : public ZoomCardScreen {
public:
    // Takes the reference, then wires the popup's navigation, selection, animation and closing
    // events. The two questions the popup asks are not wired here, because their answers come
    // later through SetIsCardSelected and SetCanSelect.
    void Link(GlobalViewsManager& views) {
        view = views.zoomCardView;
        views::ZoomCardView* popup = view.Get();
        if (popup == nullptr) return;
        Forward(popup->OnPrevious, OnPrevious, *popup);
        Forward(popup->OnNext, OnNext, *popup);
        Forward(popup->OnClickOnPreviousID, OnClickOnPreviousID, *popup);
        Forward(popup->OnClickOnNextID, OnClickOnNextID, *popup);
        Forward(popup->OnSelectCurrent, OnSelectCurrent, *popup);
        Forward(popup->OnClickOnCardGO, OnClickOnCardGO, *popup);
        Forward(popup->OnEndAnimation, OnEndAnimation, *popup);
        Forward(popup->OnEndTurnCardEvent, OnEndTurnCardEvent, *popup);
        Forward(popup->OnHide, OnHide, *popup);
    }
    void SetCard(const std::shared_ptr<model::Card>& card) override {
        if (view) view->SetCard(card.get());
    }
    void Show() override {
        if (view) view->Show();
    }
    void Clear() override {
        if (view) view->Clear();
    }
    void ActivateSelect() override {
        if (view) view->ActivateSelect();
    }
    void DeactivateSelect() override {
        if (view) view->DeactivateSelect();
    }
    // The deck phase answers the popup's questions while it runs; an empty
    // answer takes the deck phase's back, so the popup asks no one again.
    void SetIsCardSelected(std::function<bool(const std::string&)> isCardSelected) override {
        // An answer given while the view is gone is not remembered, so it has to be set after Link
        // has found a view.
        if (!view) return;
        // Removing before adding turns this into a replacement: setting answer A and then answer B
        // leaves B alone under this face's key. The key is built from the face's address, so the
        // removal can find what an earlier call added.
        view->IsCardSelected.Remove(eng::HandlerKey::Explicit(this));
        // An empty function is not registered, since calling an empty std::function throws. The
        // test has to precede the move, which leaves the parameter in an unspecified state.
        if (isCardSelected) view->IsCardSelected.Add(eng::HandlerKey::Explicit(this), std::move(isCardSelected));
    }
    void SetCanSelect(std::function<bool()> canSelect) override {
        if (!view) return;
        // Remove and Add must be given the same key, here this face and the number 1. If they
        // differed, the previous answer would stay registered next to the new one.
        view->CanSelect.Remove(eng::HandlerKey::Explicit(this, 1));
        if (canSelect) view->CanSelect.Add(eng::HandlerKey::Explicit(this, 1), std::move(canSelect));
    }

private:
    eng::Ref<views::ZoomCardView> view;
};

class DeckShellFace final : public DeckShellScreens {
public:
    // The popup and the top bar are independent: either may be missing while the other keeps
    // working. Only the top bar raises an event here, so the popup's reference is stored without a
    // test.
    void Link(GlobalViewsManager& views) {
        popup = views.popupView;
        commun = views.communElementsView;
        if (views::CommunElementsView* topBar = commun.Get()) Forward(topBar->OnSwitch, OnSwitch, *topBar);
    }
    void ShowPopup(const views::LocString& title, const views::LocString& content, float closeAfterTime,
                   bool isWithDiamond, views::TypePicto typePicto, int turn, int maxTurn) override {
        if (popup) popup->ShowPopup(title, content, closeAfterTime, isWithDiamond, typePicto, turn, maxTurn);
    }
    void ShowConsigne(const views::LocString& content, float closeAfterTime) override {
        if (popup) popup->ShowConsigne(content, closeAfterTime);
    }
    void SetConsigneText(bool visibility, const views::LocString& content) override {
        if (popup) popup->SetConsigneText(visibility, content);
    }
    void HideConsigne() override {
        if (popup) popup->HideConsigne();
    }
    void SetVisibilityMapToggle(bool visible) override {
        if (commun) commun->SetVisibilityMapToggle(visible);
    }
    void SetInteractibilityMapToggle(bool interactable) override {
        if (commun) commun->SetInteractibilityMapToggle(interactable);
    }

private:
    eng::Ref<views::PopupView> popup;
    eng::Ref<views::CommunElementsView> commun;
};

}  // namespace

// The faces are function statics because the links keep plain pointers to them: they are built on
// the first call and live until the program exits. A later call binds the same four objects to the
// registry's current views, so pointers already taken from the links stay valid.
void LinkDeckViews(GlobalViewsManager& views) {
    static CardSelectionFace selection;
    static HandFace hand;
    static ZoomCardFace zoom;
    static DeckShellFace deckShell;

    MissionLinks& links = GetMissionLinks();
    // Binding comes before publishing for each face, so the links never receive a newly built face
    // that has not yet been given its views.
    selection.Link(views);
    links.cardSelection = &selection;
    hand.Link(views);
    links.hand = &hand;
    zoom.Link(views);
    links.zoomCard = &zoom;
    deckShell.Link(views);
    links.deckShell = &deckShell;
}

}  // namespace jyr::managers
