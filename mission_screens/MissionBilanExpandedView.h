#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "mission/records/DetailledTurn.h"
#include "mission/records/QTELocalization.h"
#include "mission/records/comboInfo.h"

namespace eng {
class Animator;
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace jyr::model {
class Card;
}

namespace jyr::utils {
class AnimatorStateMachine;
class SceneObjectHierarchy;
}

namespace jyr::views {

class ItemCardFactory;
class LocalisationView;

// One page of the detailed results: its position and the container that
// shows it. Every combo page shares the combo container.
struct ExpandedViewPage {
    int pageId = 0;
    eng::Ref<eng::Animator> animator;
};

// The detailed results of one turn ("Canvas/UI/Victory_Details"): a header
// with the turn and the turn-count pictogram, the traveller's profile, and
// the pages of the turn (its quiz, its played cards with their marks and
// stamps, one page per combo) leafed through with Next and Previous, which
// wrap round at both ends. The results rules fill it and answer its events.
class MissionBilanExpandedView : public eng::Component {
public:
    static inline const std::string POPUP = "Canvas/UI/Victory_Details";
    static inline const std::string OVERLAY = "Canvas/UI/Victory_Details/Overlay";
    static inline const std::string TURN_PICTO = "Canvas/UI/Victory_Details/Popup/Header/Turn_Picto";
    static inline const std::string HEADER_TEXT = "Canvas/UI/Victory_Details/Popup/Header/Text";
    static inline const std::string PROFILE_PICTURE = "Canvas/UI/Victory_Details/Popup/Profil/Profil_Picto/Picto";
    static inline const std::string PROFILE_DESCRIPTION = "Canvas/UI/Victory_Details/Popup/Profil/Text";
    static inline const std::string PROFILE_TITLE = "Canvas/UI/Victory_Details/Popup/Profil/Title";
    static inline const std::string QTE_CONTAINER = "Canvas/UI/Victory_Details/Popup/Mask/QTE_Container";
    static inline const std::string CARDS_CONTAINER = "Canvas/UI/Victory_Details/Popup/Mask/PlayedCards_Container";
    static inline const std::string COMBOS_CONTAINER = "Canvas/UI/Victory_Details/Popup/Mask/Combos_Container";
    static inline const std::string PAGE_INDICATORS = "Canvas/UI/Victory_Details/Popup/Page_indicators";
    static inline const std::string PRINT_BUTTON = "Canvas/UI/Victory_Details/Popup/Print_Button";
    static inline const std::string NEXT_BUTTON = "Canvas/UI/Victory_Details/Popup/Next_Button";
    static inline const std::string PREVIOUS_BUTTON = "Canvas/UI/Victory_Details/Popup/Previous_Button";
    static inline const std::string CLOSE_BUTTON = "Canvas/UI/Victory_Details/Popup/Close_Button";

    // The marks a card of a page gets: suited the traveller, did not, or a combo card.
    static constexpr int MARK_BAD = 0;
    static constexpr int MARK_GOOD = 1;
    static constexpr int MARK_COMBO = 2;

    MissionBilanExpandedView();
    ~MissionBilanExpandedView() override;

    eng::Event<> OnClickOnClose;
    eng::Event<> OnClickOnPrint;
    std::function<void(managers::Sounds, bool)> PlayFX;

    std::vector<ExpandedViewPage> pageArray;
    std::vector<managers::comboInfo> comboInfoArray;
    ExpandedViewPage previousPage;
    ExpandedViewPage currentPage;
    int currentPageIndex = 0;
    int previousPageIndex = 0;
    int maxPageIndex = 0;
    managers::QTELocalization QTEText;
    managers::DetailledTurn currentTurn;

    eng::Ref<eng::Animator> expandedBilanAnimator;
    std::map<int, eng::Ref<eng::SceneObject>> turnGOBynumberMaxTurn;
    eng::Ref<eng::SceneObject> pictoTurnGO;
    eng::Ref<eng::Text> headerText;
    eng::Ref<eng::Image> profilImage;
    eng::Ref<eng::Text> profileDescriptionText;
    eng::Ref<eng::Text> profileTitleText;
    eng::Ref<eng::Animator> pageQTE;
    eng::Ref<eng::Animator> pageCard;
    eng::Ref<eng::Animator> pageCombo;
    eng::Ref<eng::SceneObject> pageIndicatorsContainerGO;
    eng::Ref<eng::Button> printButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Image> overlayImage;
    std::unique_ptr<ItemCardFactory> itemCardFactory;
    LocalisationView* localisationView = nullptr;
    LocString loc_turn;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& loc_frontHeaderCaracteristics,
                          const LocString& loc_backMoreInformation, const LocString& loc_turn);
    void InitExpandedView(const std::string& missionID, int turnID, const LocString& loc_profileTitle,
                          const LocString& loc_profileDescription, int totalTurn, const managers::DetailledTurn& turn,
                          const managers::QTELocalization& qteText, const std::vector<managers::comboInfo>& combos);
    void SetVisibilityExpandedBilanPopup(bool visible);
    void SetStateVictoryExpandedBilan(bool victory);
    void SetVisualNumberOfTurns(int turnID, int totalTurn);

    void ClickOnNext();
    void ClickOnPrevious();
    void ClickOnPrint();
    void ClickOnClose();
    void OnClickOnOverlay();
    // Has no effect and nothing calls it; a page takes its cards from the turn it shows.
    void GetCard(const std::string& /*cardId*/) {}

    // Paging: the continuation after the page left has gone, then after the new one has come.
    void AnimationOnPreviousPageEnded();
    void ChangePageAnimationEnd();

    eng::Routine SetCardAnimation(eng::Ref<eng::Animator> cardAnimator, int mark);
    void SetCardMatchingFeedbacks(eng::SceneObject* card, const managers::DetailledCard& detail);

private:
    void createQTEPage();
    void createCardPage();
    void createComboPage(const managers::comboInfo& combo);
    void setComboPageInfo(const managers::comboInfo& combo);
    void goNextPage();
    void goPreviousPage();
    // The page left behind slides out; its end state (a behaviour of the given
    // name, null when missing) calls AnimationOnPreviousPageEnded.
    void SlideOutPreviousPage(utils::AnimatorStateMachine* end, const char* behaviourName, const std::string& trigger);
    void BuildPageIndicators();
    void SetPagingInteractable(bool interactable);
    // A deck-size card made by the factory and parented to the container; null when it cannot be made.
    eng::SceneObject* MakeCard(const model::Card* card, eng::SceneObject* container);
    void AddPage(eng::Animator* animator);
};

}  // namespace jyr::views
