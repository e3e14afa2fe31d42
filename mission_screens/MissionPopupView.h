/*
 * Declares the component that shows one mission in detail and reports what the player taps. Bind
 * receives the scene hierarchy, InitLocalisation the shared texts, and ShowPopup everything about
 * one mission in a single call. Taps leave through the four events, so a listener, not this class,
 * decides what a tap on a video or on the overlay over Start leads to. The two video arrows share
 * one paging method and differ only in the sign they pass.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/ui/VideoStripPaging.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "mission/RewardType.h"

namespace eng {
// Forward declarations are enough here because the members hold these types through Ref or a plain
// pointer; a source file that uses their methods needs the full headers.
class Animator;
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Toggle;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;
class VideoPlayerView;

// The detail popup of one mission ("Canvas/UI/Profil_Selection/Profil_Popup"):
// the traveller and the mission, the best result so far, the mission's videos
// three to a page, and Start guarded by an overlay when the player lacks
// business hours. The mission list and tournament rules open it and answer
// its events.
class MissionPopupView : public eng::Component {
public:
    static inline const std::string POPUP = "Canvas/UI/Profil_Selection/Profil_Popup";
    static inline const std::string OVERLAY = "Canvas/UI/Profil_Selection/Profil_Popup/Overlay";
    // Must stay above the constants built from it: they are initialised in order of declaration,
    // so one placed earlier would read PANEL before it is constructed.
    static inline const std::string PANEL = "Canvas/UI/Profil_Selection/Profil_Popup/Popup";
    // Lies inside the Start button's object: START_BUTTON is the same path without "/Value".
    static inline const std::string BUSINESS_HOUR_TEXT = PANEL + "/Next_Button/Value";
    static inline const std::string PERFECT_TEXT = PANEL + "/Perfect_Text";
    static inline const std::string INFO_TEXT = PANEL + "/Info_Text";
    static inline const std::string TURNS_TEXT = PANEL + "/Indicator_Turn/Value";
    static inline const std::string LENGTH_OF_STAY_TEXT = PANEL + "/Info_Stopover/Text";
    static inline const std::string MISSION_NAME_TEXT = PANEL + "/Title_Text";
    static inline const std::string TRAVELLER_PROFILE_TEXT = PANEL + "/Info_Profil/Text";
    static inline const std::string MOTIVATION_TEXT = PANEL + "/Info_Purpose/Text";
    static inline const std::string BUDGET_TEXT = PANEL + "/Diamond_Indicator/Value";
    static inline const std::string VIDEOS = PANEL + "/Videos";
    static inline const std::string VIDEO_MASK = PANEL + "/Videos/VideoBtn_Mask";
    static inline const std::string VIDEO_BUTTONS = PANEL + "/Videos/VideoBtn_Mask/VideoBtnContainer";
    static inline const std::string VIDEO_INDICATORS = PANEL + "/Videos/Video_indicator";
    // Not to be confused with START_BUTTON, which also ends in "/Next_Button" but sits directly
    // under the panel.
    static inline const std::string VIDEO_NEXT_BUTTON = PANEL + "/Videos/Next_Button";
    static inline const std::string VIDEO_PREVIOUS_BUTTON = PANEL + "/Videos/Previous_Button";
    static inline const std::string CLOSE_BUTTON = PANEL + "/Close_Button";
    static inline const std::string START_BUTTON = PANEL + "/Next_Button";
    static inline const std::string START_OVERLAY = PANEL + "/OverlayForNextButton";
    static constexpr int maxVideoInMask = 3;
    static constexpr float videoContainerAnimationTime = 0.5f;

    eng::Event<const std::string&> OnClickOnMission;
    // Carries no mission id, so a listener that needs one must already know which mission is open.
    eng::Event<> OnClickOnMission_NoBudget;
    eng::Event<const std::string&> OnClickVideo;
    eng::Event<> OnClickOnClose;
    // Empty until someone assigns it, and calling an empty std::function throws
    // std::bad_function_call.
    std::function<LocString(const std::string&)> GetLocTitle;

    // A plain pointer, unlike the Refs below: it does not turn null when the view is destroyed, so
    // the view must outlive its use here.
    VideoPlayerView* videoPlayerView = nullptr;
    eng::Ref<eng::Animator> popupAnimator;
    eng::Ref<eng::Image> overlayImage;
    eng::Ref<eng::Image> headerProfileImage;
    eng::Ref<eng::Text> headerPitchText;
    eng::Ref<eng::Text> businessHourText;
    eng::Ref<eng::Text> perfectText;
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::Text> lengthOfStayLogoText;
    eng::Ref<eng::Text> lengthOfStayText;
    eng::Ref<eng::Text> missionNameText;
    eng::Ref<eng::Text> travellerProfileText;
    eng::Ref<eng::Text> motivationText;
    eng::Ref<eng::Text> budgetText;
    eng::Ref<eng::SceneObject> videoListContainer;
    eng::Ref<eng::SceneObject> videoBtnContainer;
    eng::Ref<eng::SceneObject> videoIndicatorContainer;
    int videoOnFocusIndex = 0;
    std::vector<eng::Ref<eng::Toggle>> videoIndicators;
    eng::Ref<eng::Button> videoNextButton;
    eng::Ref<eng::Button> videoPreviousButton;
    // No real width is negative, so -1 cannot be mistaken for a measured one.
    float videoWidth = -1.0f;
    float layoutSpacing = -1.0f;
    eng::Ref<eng::RectTransform> maskTransform;
    glm::vec3 videoBtnContainerInitialPosition{0.0f};
    eng::Ref<eng::Button> closeButton;
    // The button that starts the mission; videoNextButton is the one that pages the videos.
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::SceneObject> nextButtonOverlayGO;
    LocalisationView* localisationView = nullptr;
    LocString loc_turn;
    LocString loc_turns;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& missionProfile, const LocString& start,
                          const LocString& turn, const LocString& turns, const LocString& perfect);
    // Several neighbouring parameters share a type, such as lengthOfStay, missionName and
    // travellerProfile, or nbRewards and score further apart, so swapped arguments compile without
    // complaint.
    void ShowPopup(const std::string& missionId, const LocString& pitch, const std::string& businessHourCost,
                   int numberOfTurnMax, const LocString& lengthOfStay, const LocString& missionName,
                   const LocString& travellerProfile, const std::vector<LocString>& motivations,
                   const std::string& budget, bool enableStart, int nbRewards,
                   const std::vector<managers::RewardType>& rewardsType, int score,
                   const std::vector<std::string>& listVideoIds, bool isInGameMode);
    void SetVisibilityPopup(bool visible);
    void SetReward(eng::Animator* icon, managers::RewardType type, managers::RewardObtention obtention);
    static managers::RewardObtention GetRewardObtention(int rewardNumber, int numberOfRewardObtain);
    void SetVideos(const std::vector<std::string>& videoIds);
    void SetMiniatureForVideo(eng::SceneObject& videoButton, const std::string& id);
    void OnNextVideoClicked() { TurnVideoPage(+1); }
    void OnPreviousVideoClicked() { TurnVideoPage(-1); }
    void OnVideoPageTurnOverMission();
    void OnNextButtonClicked(const std::string& missionId);
    void OnClickOnOverlay();
    // Raises the event and does nothing else: the popup stays as it is unless a listener changes
    // it.
    void ClickOnMission_NoBudget() { OnClickOnMission_NoBudget.Invoke(); }
    // Only passes the id on; playback is up to whoever listens to OnClickVideo.
    void PlayVideo(const std::string& id) { OnClickVideo.Invoke(id); }
    void HideVideo();

private:
    // The arrows pass +1 for the next page and -1 for the previous one.
    void TurnVideoPage(int direction);
    void SetVideoIndicator(int index, bool on);
    // The videos strip's parts, paged together.
    utils::ui::VideoStripPaging VideoStrip();
};

}  // namespace jyr::views
