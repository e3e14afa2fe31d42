#pragma once

#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "mission/RewardType.h"

namespace eng {
class Animator;
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

// The paged list of the player's missions ("Canvas/UI/Missions"): one button
// per mission of the page, one indicator per page, Previous, Next and Close.
// The mission list rules fill it page by page and answer its events.
class MissionSelectionPopupView : public eng::Component {
public:
    static inline const std::string POPUP = "Canvas/UI/Missions";
    static inline const std::string OVERLAY = "Canvas/UI/Missions/Overlay";
    static inline const std::string TITLE_TEXT = "Canvas/UI/Missions/Popup/Header/Title_Text";
    static inline const std::string MISSIONS_CONTAINER = "Canvas/UI/Missions/Popup/Mask/Content";
    static inline const std::string PAGE_INDICATORS_CONTAINER = "Canvas/UI/Missions/Popup/Page_indicators";
    static inline const std::string PREVIOUS_BUTTON = "Canvas/UI/Missions/Popup/Previous_Button";
    static inline const std::string NEXT_BUTTON = "Canvas/UI/Missions/Popup/Next_Button";
    static inline const std::string CLOSE_BUTTON = "Canvas/UI/Missions/Popup/Close_Button";

    eng::Event<const std::string&> OnClickOnMission;
    eng::Event<> OnClickOnClose;
    eng::Event<int> OnClickOnPage;
    eng::Event<> OnAnimationEnded;

    eng::Ref<eng::Animator> popupAnimator;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::SceneObject> missionsContainerGO;
    eng::Ref<eng::SceneObject> pageIndicatorsContainerGO;
    bool canTurnPages = true;
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> closeButton;
    int pageNumber = 0;
    LocalisationView* localisationView = nullptr;
    LocString loc_perfect;
    LocString loc_go;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& title, const LocString& perfect,
                          const LocString& go);
    // Empties the page and makes its frame: paging buttons and one indicator per page.
    void InitPopup(int pageNumber, int pageNumberMax);
    // Adds one mission button, completed at the end of the frame.
    void AddMission(const std::string& missionID, int score, int nbRewards,
                    const std::vector<managers::RewardType>& rewardsType, bool unlock);
    void SetReward(eng::Animator* icon, managers::RewardType type, managers::RewardObtention obtention);
    // The first three missions share the button of the fourth.
    void UnlockMission(const std::string& missionID);
    void SetVisibilityPopup(bool visible);
    void SetVisibilityInstantlyPopup(bool visible);
    int GetPageNumber() const { return pageNumber; }
    static managers::RewardObtention GetRewardObtention(int rewardNumber, int numberOfRewardObtain);

    void ClickOnMission(const std::string& missionID) { OnClickOnMission.Invoke(missionID); }
    void ClickOnPrevious() { OnClickOnPage.Invoke(pageNumber - 1); }
    void ClickOnNext() { OnClickOnPage.Invoke(pageNumber + 1); }
    void ClickOnClose() { OnClickOnClose.Invoke(); }

private:
    eng::Routine AddMissionAfterFrame(std::string missionID, int score, int nbRewards,
                                      std::vector<managers::RewardType> rewardsType, bool unlock);
    void RaiseAnimationEnded() { OnAnimationEnded.Invoke(); }
};

// The reward-icon look, one frame after it is asked for: the kind trigger,
// then the state trigger. Shared by the mission list and the mission popup.
eng::Routine SetReward_AfterWaiting(eng::Ref<eng::Animator> icon, managers::RewardType type,
                                    managers::RewardObtention obtention);
// The look of reward icon k of a mission with that many rewards obtained.
managers::RewardObtention RewardObtentionOf(int rewardNumber, int numberOfRewardObtain);

}  // namespace jyr::views
