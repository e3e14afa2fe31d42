#pragma once

#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "progression/DailyRewardContent.h"

namespace eng {
class Animator;
class Button;
class Text;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The daily rewards popup ("Canvas/UI/DailyRewards"): the five days of the
// cycle with their title, picture and contents, each claimed, offered or not
// reached yet, and two buttons that both claim the offered day, so that
// closing the popup never loses the day's reward.
class DailyRewardsView : public eng::Component {
public:
    static constexpr int NUMBER_OF_DAY = 5;
    static inline const std::string POPUP_ANIMATOR = "Canvas/UI/DailyRewards";
    static inline const std::string POPUP = POPUP_ANIMATOR + "/Popup";
    static inline const std::string DAY_PREFIX = POPUP + "/Container/Content/Day";
    static inline const std::string CLOSE_BUTTON = POPUP + "/Close_Button";
    static inline const std::string CLAIM_BUTTON = POPUP + "/Claim_Button";

    eng::Event<> OnClickOnClaim;

    eng::Ref<eng::Animator> popupAnimator;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> subtitleText;
    eng::Ref<eng::Button> claimButton;
    eng::Ref<eng::Button> closeButton;
    std::vector<eng::Ref<eng::Animator>> daysAnimator;
    LocalisationView* localisationView = nullptr;
    LocString loc_claimed;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& title, const LocString& subtitle,
                          const LocString& claim, const LocString& claimed);
    void ShowPopup(int dayToClaim, const std::vector<DailyRewardContent>& contents);
    void SetVisibilyPopup(bool visible);
    void SetStateDayVisual(eng::Animator* dayAnimator, const LocString& header, managers::RewardType type,
                           const LocString& info);
    static StateDailyReward GetStateDailyRewardByCondition(int dayIndex, int dayToClaim);
    // Waits for the end of the frame, so that the slot's animator has taken
    // the popup's Show first, then sets the state's trigger.
    eng::Routine SetStateDay(eng::Ref<eng::Animator> dayAnimator, StateDailyReward state);
    void ClickOnClaim() { OnClickOnClaim.Invoke(); }
    void ClickOnClose() { OnClickOnClaim.Invoke(); }

    // The trigger that shows a state.
    static std::string StateTrigger(StateDailyReward state);
    // The picture number under "Picto" that shows a kind of reward.
    static int PictureNumber(managers::RewardType type);
};

}  // namespace jyr::views
