#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "mission_views/ViewQuery.h"

namespace eng {
class Animator;
class Button;
class Image;
class SceneObject;
class Toggle;
}  // namespace eng

namespace jyr::model {
class Card;
}

namespace jyr::managers {
class DetailledCard;
}

namespace eng {
class SceneObject;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class BonusCardFactory;
class ItemCardFactory;
class LocalisationView;
class MissionGameBoardView;
class MissionLeftPanelView;

// The full-size card popup. It shows a card's front and back, steps to the
// previous or next card of the row the card was opened from, offers a select
// toggle while the deck is chosen and shows an item card's four matching
// feedbacks after a turn. While it is open, the mission panel's traveller
// profile popup lives inside it, so the player can compare card and traveller.
// It only shows and reports: the rules fill it and answer its questions.
class ZoomCardView : public eng::Component {
public:
    static inline const std::string POPUP = "Canvas/UI/Popups/FullCard_Popup";
    static inline const std::string OVERLAY = POPUP + "/Overlay";
    static inline const std::string ITEM_HOLDER = POPUP + "/Card";
    static inline const std::string BONUS_HOLDER = POPUP + "/BonusCard";
    static inline const std::string CLOSE_BUTTON = POPUP + "/Close_Button";
    static inline const std::string NEXT_BUTTON = POPUP + "/Next_Button";
    static inline const std::string PREVIOUS_BUTTON = POPUP + "/Previous_Button";
    static inline const std::string SELECT_TOGGLE = POPUP + "/Selection_Toggle";
    static inline const std::string PROFILE_CONTAINER = POPUP + "/Profil_Popup_Container";
    static inline const std::string SELECTION_ITEM_CONTAINER = "Canvas/UI/Cards_Selection/Cards_Container";
    static inline const std::string SELECTION_BONUS_CONTAINER = "Canvas/UI/Cards_Selection/BonusCards_Container";
    static inline const std::string DECK_CONTAINER = "Canvas/UI/Deck";
    static inline const std::string GAMEBOARDS_CONTAINER = "Canvas/UI/GameBoards";
    static inline const std::string END_TURN_CONTAINER = "Canvas/UI/EndTurn";
    static inline const std::string COLLECTION_ITEM_CONTAINER = "Canvas/UI/Collection/Popup/Cards_Container/Content";
    static inline const std::string COLLECTION_BONUS_CONTAINER =
        "Canvas/UI/Collection/Popup/BonusCards_Container/Content";
    static inline const std::string LEFT_PANEL = "Canvas/UI/LeftPanel";
    // The popup's state while it is open.
    static inline const std::string STATE_ON = "ON";

    ZoomCardView();
    ~ZoomCardView() override;

    eng::Ref<MissionGameBoardView> missionGameBoardView;
    eng::Ref<MissionLeftPanelView> missionLeftPanelView;

    // (old card id, new card id): the next or previous button chose another card.
    eng::Event<const std::string&, const std::string&> OnNext;
    eng::Event<const std::string&, const std::string&> OnPrevious;
    // The same choice, with the new card id alone.
    eng::Event<const std::string&> OnClickOnPreviousID;
    eng::Event<const std::string&> OnClickOnNextID;
    // (select, card id): the player switched the select toggle.
    eng::Event<bool, const std::string&> OnSelectCurrent;
    // A small card asked to be zoomed.
    eng::Event<eng::SceneObject*> OnClickOnCardGO;
    ViewQuery<bool, const std::string&> IsCardSelected;
    ViewQuery<bool> CanSelect;
    eng::Event<> OnEndAnimation;
    eng::Event<> OnEndTurnCardEvent;
    eng::Event<eng::SceneObject*> OnHide;
    // The matching record of a played card; null for none.
    ViewQuery<std::shared_ptr<managers::DetailledCard>, const std::string&> GetCurrentCardFeedback;

    eng::Ref<eng::SceneObject> popup;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Image> overlayImage;
    eng::Ref<eng::SceneObject> popupCardItemGo;
    eng::Ref<eng::SceneObject> popupCardBonusGo;
    eng::Ref<eng::SceneObject> feedback;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> prevButton;
    eng::Ref<eng::Toggle> selectToggle;
    bool considerSelectToggle = true;
    std::string currentID;
    eng::Ref<eng::SceneObject> currentCard;
    std::unique_ptr<ItemCardFactory> itemCardFactory;
    std::unique_ptr<BonusCardFactory> bonusCardFactory;
    eng::Ref<eng::SceneObject> profilPopupContainerGO;
    eng::Ref<eng::SceneObject> selectionItemContainerGO;
    eng::Ref<eng::SceneObject> selectionBonusContainerGO;
    eng::Ref<eng::SceneObject> deckContainerGO;
    eng::Ref<eng::SceneObject> gameboardsContainerGO;
    eng::Ref<eng::SceneObject> endTurnContainerGO;
    eng::Ref<eng::SceneObject> collectionItemContainerGO;
    eng::Ref<eng::SceneObject> collectionBonusContainerGO;
    eng::Ref<eng::Animator> turnItemCardAnimator;
    eng::Ref<eng::Animator> turnBonusCardAnimator;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* localisationView, const LocString& loc_frontHeaderCaracteristics,
                          const LocString& loc_backMoreInformation, const LocString& loc_bonus);

    // A small card asks to be zoomed (only when someone listens).
    virtual void Click(eng::SceneObject* go);
    virtual void SetTriggerAnimatorFullPopup(const std::string& trigger);
    // Opens the traveller profile popup for the zoom, without its close button.
    virtual void ShowLeftPanelView();

    void SetCard(const model::Card* card);
    void Show();
    void Hide();
    virtual void Clear();
    void Prev();
    void Next();

    void ActivateSelect();
    void DeactivateSelect();
    void SetPreviousInteractable(bool value);
    void SetNextInteractable(bool value);

private:
    void OnSelectToggleChanged(bool value);
    void ShowFeedback(const std::string& id);
    void ShowCurrentFeedback() { ShowFeedback(currentID); }
    void RaiseOpeningEnd() { OnEndAnimation.Invoke(); }
    void RaiseTurnedToBack() { OnEndTurnCardEvent.Invoke(); }
    void HookHolder(eng::Animator* holderAnimator);
    // A synthetic click on the select toggle that is not reported.
    void ClickSelectToggleSilently();
    // The ids around the current card, in order: its row, or the board shown.
    std::vector<std::string> CurrentRow() const;
    // The chosen neighbour, or "" for an empty row.
    std::string Adjacent(bool next) const;

    eng::Ref<eng::SceneObject> leftPanelGO;
};

}  // namespace jyr::views
