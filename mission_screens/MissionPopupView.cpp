/*
 * Fills the mission popup and passes its taps on as events. Bind has to come first, since it finds
 * the popup's parts and attaches the lasting handlers; InitLocalisation then stores the turn
 * phrases that ShowPopup needs. ShowPopup writes the texts, triggers the show animation, sets up
 * the start button and best score, and ends in SetVideos, which rebuilds the video strip and puts
 * it back on its first page. Paging works through a VideoStripPaging object made from the members
 * for each call. Parts that were not found are skipped, but without the popup's animator ShowPopup
 * does nothing.
 */
#include "mission_screens/MissionPopupView.h"

#include <cmath>

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/ui/VideoStripPaging.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/VideoPlayerView.h"
#include "mission_screens/MissionSelectionPictures.h"
#include "mission_screens/MissionSelectionPopupView.h"
#include "mission_screens/MissionSelectionRebuild.h"

namespace jyr::views {

using managers::RewardObtention;
using managers::RewardType;
using utils::SceneObjectUtils;

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again. With "XXX turns" and "12" the match at 0 gives "12 turns" and the search
// goes on from 2. The pattern must not be empty: an empty string is found at each position and the
// loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void SetInteractable(eng::Button* button, bool interactable) {
    if (button != nullptr) button->SetInteractable(interactable);
}

}  // namespace

// Written so that it can run again on the same objects: the fixed handlers are removed before they
// are added, and touch components are reused. Without the removals a second run would risk
// answering one tap twice.
void MissionPopupView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    if (auto* views = managers::GlobalViewsManager::Instance()) videoPlayerView = views->videoPlayerView.Get();
    popupAnimator = hierarchy.GetComponent<eng::Animator>(POPUP, true);
    overlayImage = hierarchy.GetComponent<eng::Image>(OVERLAY, true);
    headerProfileImage = hierarchy.GetComponent<eng::Image>(utils::UIConsts::MISSION_POPUP_HEADER_PROFILE_IMAGE, true);
    headerPitchText = hierarchy.GetComponent<eng::Text>(utils::UIConsts::MISSION_POPUP_HEADER_PITCH_TEXT, true);
    businessHourText = hierarchy.GetComponent<eng::Text>(BUSINESS_HOUR_TEXT, true);
    perfectText = hierarchy.GetComponent<eng::Text>(PERFECT_TEXT, true);
    infoText = hierarchy.GetComponent<eng::Text>(INFO_TEXT, true);
    lengthOfStayLogoText = hierarchy.GetComponent<eng::Text>(TURNS_TEXT, true);
    lengthOfStayText = hierarchy.GetComponent<eng::Text>(LENGTH_OF_STAY_TEXT, true);
    missionNameText = hierarchy.GetComponent<eng::Text>(MISSION_NAME_TEXT, true);
    travellerProfileText = hierarchy.GetComponent<eng::Text>(TRAVELLER_PROFILE_TEXT, true);
    motivationText = hierarchy.GetComponent<eng::Text>(MOTIVATION_TEXT, true);
    budgetText = hierarchy.GetComponent<eng::Text>(BUDGET_TEXT, true);
    videoListContainer = hierarchy.GetSceneObject(VIDEOS, true);
    videoBtnContainer = hierarchy.GetSceneObject(VIDEO_BUTTONS, true);
    videoIndicatorContainer = hierarchy.GetSceneObject(VIDEO_INDICATORS, true);
    videoNextButton = hierarchy.GetComponent<eng::Button>(VIDEO_NEXT_BUTTON, true);
    videoPreviousButton = hierarchy.GetComponent<eng::Button>(VIDEO_PREVIOUS_BUTTON, true);
    maskTransform = hierarchy.GetComponent<eng::RectTransform>(VIDEO_MASK, true);
    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);
    nextButton = hierarchy.GetComponent<eng::Button>(START_BUTTON, true);
    nextButtonOverlayGO = hierarchy.GetSceneObject(START_OVERLAY, true);
    if (eng::SceneObject* buttons = videoBtnContainer.Get()) {
        // SetVideos computes each shift from this stored position and not from the current one, so
        // shifts of successive missions do not add up. It therefore has to be read while the
        // container still stands where the layout put it.
        videoBtnContainerInitialPosition = eng::RectTransform::Of(*buttons).GetLocalPosition();
    }
    if (eng::Image* overlay = overlayImage.Get()) {
        eng::SceneObject& object = overlay->Object();
        auto* touch = object.GetComponent<utils::InteractionTouch>();
        // The overlay is an image, not a button, so it needs this component to report touches. One
        // already on the object is reused, since a second would report the same touch again.
        if (touch == nullptr) touch = &object.AddComponent<utils::InteractionTouch>();
        touch->OnTouch.Remove(this, &MissionPopupView::OnClickOnOverlay);
        touch->OnTouch.Add(this, &MissionPopupView::OnClickOnOverlay);
    }
    if (eng::Button* button = videoNextButton.Get()) {
        button->onClick.Remove(this, &MissionPopupView::OnNextVideoClicked);
        button->onClick.Add(this, &MissionPopupView::OnNextVideoClicked);
    }
    if (eng::Button* button = videoPreviousButton.Get()) {
        button->onClick.Remove(this, &MissionPopupView::OnPreviousVideoClicked);
        button->onClick.Add(this, &MissionPopupView::OnPreviousVideoClicked);
    }
    if (eng::Button* button = closeButton.Get()) {
        button->onClick.Remove(this, &MissionPopupView::OnClickOnOverlay);
        button->onClick.Add(this, &MissionPopupView::OnClickOnOverlay);
    }
    // The indicators belong to the strip built by SetVideos, which fills this list anew.
    videoIndicators.clear();
    if (eng::SceneObject* overlay = nextButtonOverlayGO.Get()) {
        auto* touch = overlay->GetComponent<utils::InteractionTouch>();
        if (touch == nullptr) touch = &overlay->AddComponent<utils::InteractionTouch>();
        // Clear drops whatever was attached to this overlay, leaving the no-budget handler as its
        // single listener. The overlay then stays hidden until ShowPopup finds that the mission
        // cannot be started.
        touch->OnTouch.Clear();
        touch->OnTouch.Add(this, &MissionPopupView::ClickOnMission_NoBudget);
        overlay->SetActive(false);
    }
}

void MissionPopupView::InitLocalisation(LocalisationView* view, const LocString& missionProfile, const LocString& start,
                                        const LocString& turn, const LocString& turns, const LocString& perfect) {
    localisationView = view;
    // Kept for later, because the choice between singular and plural depends on a turn count that
    // arrives with ShowPopup. The other labels do not change with the mission and are written at
    // once.
    loc_turn = turn;
    loc_turns = turns;
    SetLocalisedText(localisationView, infoText.Get(), missionProfile);
    SetLocalisedText(localisationView, perfectText.Get(), perfect);
    if (eng::Button* start_button = nextButton.Get()) {
        SetLocalisedText(localisationView,
                         SceneObjectUtils::GetComponentInChildren<eng::Text>(&start_button->Object(), "Text", true,
                                                                             true, false, 0, 0),
                         start);
    }
}

// Can be called again for another mission without a new Bind. The texts and the perfect flag are
// set before the show trigger, and the start button, best score and videos follow within the same
// call.
void MissionPopupView::ShowPopup(const std::string& missionId, const LocString& pitch,
                                 const std::string& businessHourCost, int numberOfTurnMax,
                                 const LocString& lengthOfStay, const LocString& missionName,
                                 const LocString& travellerProfile, const std::vector<LocString>& motivations,
                                 const std::string& budget, bool enableStart, int nbRewards,
                                 const std::vector<RewardType>& rewardsType, int score,
                                 const std::vector<std::string>& listVideoIds, bool isInGameMode) {
    eng::Animator* animator = popupAnimator.Get();
    if (animator == nullptr) return;
    const std::string picture = utils::UIConsts::GUI_CARD_PROFIL_MISSION_IMAGES + "/" + missionId;
    if (eng::Image* header = headerProfileImage.Get(); header != nullptr && MissionPictureExists(picture)) {
        header->sprite = picture;
    }
    SetLocalisedText(localisationView, headerPitchText.Get(), pitch);
    if (eng::Text* text = businessHourText.Get()) text->text = businessHourCost;
    const std::string turns = std::to_string(numberOfTurnMax);
    if (eng::Text* text = lengthOfStayLogoText.Get()) text->text = turns;

    // Above one turn the plural phrase has its "XXX" replaced by the number; for one or fewer the
    // singular phrase is taken as it is. With a stay of "Weekend", a plural of "XXX turns" and 3
    // turns the label reads "Weekend - 3 turns". The id passed on is that of the stay alone.
    const std::string turnText = numberOfTurnMax > 1 ? ReplaceAll(loc_turns.content, "XXX", turns) : loc_turn.content;
    SetLocalisedText(localisationView, lengthOfStayText.Get(),
                     LocString{lengthOfStay.content + " - " + turnText, lengthOfStay.id});
    SetLocalisedText(localisationView, missionNameText.Get(), missionName);
    SetLocalisedText(localisationView, travellerProfileText.Get(), travellerProfile);

    // Texts and ids are joined in step with the same separator, so ids "m1" and "m2" become "m1,
    // m2". The separator goes before each entry but the first, and an empty list gives an empty
    // label.
    LocString joined{"", ""};
    for (std::size_t i = 0; i < motivations.size(); ++i) {
        if (i > 0) {
            joined.content += ", ";
            joined.id += ", ";
        }
        joined.content += motivations[i].content;
        joined.id += motivations[i].id;
    }
    SetLocalisedText(localisationView, motivationText.Get(), joined);
    if (eng::Text* text = budgetText.Get()) text->text = budget;

    // Perfect means at least three rewards. The flag is set before SetVisibilityPopup fires the
    // show trigger, so the animator already has it when the animation starts.
    animator->SetBool(utils::UIConsts::BOOL_ANIMATOR_PERFECT, nbRewards > 2);
    SetVisibilityPopup(true);

    if (eng::Button* start = nextButton.Get()) {
        // The handler carries the mission's id, so the one from the previous showing has to go
        // first. Otherwise a single tap would report both missions.
        start->onClick.Clear();
        start->onClick.Add(eng::HandlerKey::Explicit(this), *this,
                           [this, missionId] { OnNextButtonClicked(missionId); });
        if (isInGameMode) {
            start->SetInteractable(enableStart);
            // The overlay is the exact opposite of the button: when start is disabled it becomes
            // active and its touch leads to ClickOnMission_NoBudget, so the tap still gets an
            // answer.
            if (eng::SceneObject* overlay = nextButtonOverlayGO.Get()) overlay->SetActive(!enableStart);
        } else {
            start->SetInteractable(false);
        }
    }

    eng::SceneObject* bestScore =
        SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&animator->Object(), "BestScore", true);
    if (bestScore != nullptr) {
        // Either a reward or a score is enough to show the block; it is hidden when both are zero,
        // as for a mission without a result.
        if (nbRewards != 0 || score != 0) {
            bestScore->SetActive(true);
            if (eng::SceneObject* scoreImage =
                    SceneObjectUtils::GetSceneObjectInChildrenRecursivly(bestScore, "Score", true)) {
                if (auto* value = SceneObjectUtils::GetComponentInChildren<eng::Text>(scoreImage, "Value", true, true,
                                                                                      false, 0, 0)) {
                    value->text = std::to_string(score);
                }
            }
            // The popup has three reward icons, so any other number of types leaves them
            // untouched. Icons are named from 1 while the list counts from 0: k = 0 fills
            // "Reward1" with the first type.
            if (rewardsType.size() == 3) {
                for (int k = 0; k < 3; ++k) {
                    auto* icon = SceneObjectUtils::GetComponentInChildren<eng::Animator>(
                        bestScore, "Reward" + std::to_string(k + 1), true, true, false, 0, 0);
                    SetReward(icon, rewardsType[static_cast<std::size_t>(k)], GetRewardObtention(k, nbRewards));
                }
            }
        } else {
            bestScore->SetActive(false);
        }
    }
    SetVideos(listVideoIds);
}

void MissionPopupView::SetVisibilityPopup(bool visible) {
    if (eng::Animator* animator = popupAnimator.Get()) {
        animator->SetTrigger(visible ? utils::UIConsts::TRIGGER_ANIMATOR_SHOW : utils::UIConsts::TRIGGER_ANIMATOR_HIDE);
    }
}

void MissionPopupView::SetReward(eng::Animator* icon, RewardType type, RewardObtention obtention) {
    // The icon is handed over as a Ref and not as a raw pointer, because the coroutine continues
    // after a wait and the object may be gone by then.
    StartCoroutine(SetReward_AfterWaiting(eng::Ref<eng::Animator>(icon), type, obtention));
}

RewardObtention MissionPopupView::GetRewardObtention(int rewardNumber, int numberOfRewardObtain) {
    return RewardObtentionOf(rewardNumber, numberOfRewardObtain);
}

// Rebuilds the strip from nothing: buttons first, then one indicator per page, then the arrows and
// the starting position. An empty list hides the whole video block and leaves both arrows
// disabled.
void MissionPopupView::SetVideos(const std::vector<std::string>& videoIds) {
    eng::SceneObject* buttons = videoBtnContainer.Get();
    DestroyChildrenAtFrameEnd(buttons);
    DestroyChildrenAtFrameEnd(videoIndicatorContainer.Get());
    // The old toggles go at the frame's end, so their entries are dropped now. Otherwise index 0
    // would still mean the previous mission's first page.
    videoIndicators.clear();
    for (const std::string& id : videoIds) {
        if (buttons == nullptr) break;
        eng::SceneObject* made = eng::Instantiate(utils::UIConsts::VIDEO_BUTTON_TEMPLATE, buttons);
        if (made == nullptr) continue;
        made->SetName(id);
        // Here -1 means not measured yet. Width and spacing are taken from the first button that
        // gets this far and kept for later calls; if it has no "Image" child the width stays -1
        // and the next button tries again.
        if (videoWidth == -1.0f) {
            if (eng::SceneObject* image = made->FindChild("Image")) {
                videoWidth = eng::RectTransform::Of(*image).GetSize().x;
            }
            auto* grid = buttons->GetComponent<eng::GridLayoutGroup>();
            layoutSpacing = grid != nullptr ? grid->spacing.x : 0.0f;
        }
        if (auto* button = made->GetComponentInChildren<eng::Button>(true)) {
            button->onClick.Add(eng::HandlerKey::Explicit(this), *made,
                                [this, name = made->Name()] { PlayVideo(name); });
            button->SetInteractable(true);
            if (GetLocTitle) {
                if (auto* title = SceneObjectUtils::GetComponentInChildren<eng::Text>(&button->Object(), "", true,
                                                                                      false, false, 0, 0)) {
                    SetLocalisedText(localisationView, title, GetLocTitle(id));
                }
            }
        }
        SetMiniatureForVideo(*made, id);
    }
    // The division is done in double so that a partly filled last page still counts. If the mask
    // held 3 videos, 7 of them would give 2.33 and so 3 pages, where integer division would give
    // 2.
    const int pages = static_cast<int>(std::ceil(static_cast<double>(videoIds.size()) / maxVideoInMask));
    for (int i = 0; i < pages; ++i) {
        eng::SceneObject* made =
            eng::Instantiate(utils::UIConsts::PAGE_INDICATOR_TEMPLATE, videoIndicatorContainer.Get());
        if (made == nullptr) break;
        auto* toggle = made->GetComponent<eng::Toggle>();
        if (toggle != nullptr) toggle->SetIsOn(false);
        // Added even when the toggle is missing, so that an entry's index stays equal to its page
        // number.
        videoIndicators.emplace_back(toggle);
    }
    if (!videoIds.empty()) SetVideoIndicator(0, true);
    if (eng::SceneObject* block = videoListContainer.Get()) block->SetActive(!videoIds.empty());
    videoOnFocusIndex = 0;
    SetInteractable(videoPreviousButton.Get(), false);
    const int count = static_cast<int>(videoIds.size());
    if (count > maxVideoInMask) {
        SetInteractable(videoNextButton.Get(), true);
        if (buttons != nullptr) {
            // Half the width of the videos that do not fit. For a strip centred on its position,
            // moving right by that much brings the first video to the left edge of the mask. With
            // a width of 200, a spacing of 20, 5 videos and room for 3, the shift is 220 * 2 * 0.5
            // = 220.
            const float shift = (videoWidth + layoutSpacing) * static_cast<float>(count - maxVideoInMask) * 0.5f;
            eng::RectTransform::Of(*buttons).SetLocalPosition(videoBtnContainerInitialPosition +
                                                              glm::vec3(shift, 0.0f, 0.0f));
        }
    } else {
        SetInteractable(videoNextButton.Get(), false);
        // A previous mission with more videos may have left the container shifted, so a short
        // strip is put back explicitly.
        if (buttons != nullptr) eng::RectTransform::Of(*buttons).SetLocalPosition(videoBtnContainerInitialPosition);
    }
}

void MissionPopupView::SetMiniatureForVideo(eng::SceneObject& videoButton, const std::string& id) {
    const std::string picture = utils::UIConsts::VIDEO_MINIATURE_PATH + "/" + id;
    auto* image = SceneObjectUtils::GetComponentInChildren<eng::Image>(&videoButton, "Image", true, false, false, 0, 0);
    if (image == nullptr) return;
    // A missing miniature is logged and the button keeps the template's own image; the video can
    // still be played from it.
    if (!MissionPictureExists(picture)) {
        utils::JLog::Error(*this, "There is no miniature for id " + id);
        return;
    }
    image->sprite = picture;
}

// Made anew for each call, so it starts from the buttons, indicators and page index as they are
// now, including after SetVideos has replaced them.
utils::ui::VideoStripPaging MissionPopupView::VideoStrip() {
    return {videoBtnContainer, maskTransform, videoIndicators, videoNextButton, videoPreviousButton, videoOnFocusIndex};
}

void MissionPopupView::SetVideoIndicator(int index, bool on) { VideoStrip().SetIndicator(index, on); }

void MissionPopupView::TurnVideoPage(int direction) {
    // The strip object made here is a temporary that ends with this statement. The callback
    // therefore captures this view and goes through OnVideoPageTurnOverMission, which makes a new
    // one to settle the arrows.
    VideoStrip().TurnPage(*this, direction, videoContainerAnimationTime, [this] { OnVideoPageTurnOverMission(); });
}

void MissionPopupView::OnVideoPageTurnOverMission() { VideoStrip().SettleArrows(); }

void MissionPopupView::OnNextButtonClicked(const std::string& missionId) {
    if (eng::Button* start = nextButton.Get()) start->onClick.Clear();
    SetVisibilityPopup(false);
    OnClickOnMission.Invoke(missionId);
}

void MissionPopupView::OnClickOnOverlay() {
    // The hide trigger is fired before the listeners run, so the popup is already closing whatever
    // they do. The overlay and the close button share this path.
    SetVisibilityPopup(false);
    OnClickOnClose.Invoke();
}

void MissionPopupView::HideVideo() {
    // The player is fetched in Bind through the views manager, so it can be null when there was no
    // manager at that time. Pausing is a separate step, so stopping the playback does not depend
    // on what hiding does.
    if (videoPlayerView == nullptr) return;
    videoPlayerView->Pause();
    videoPlayerView->Hide();
}

}  // namespace jyr::views
