/*
 * Fills and drives the popup that lists missions page by page. Bind finds the parts and wires the
 * buttons, and InitLocalisation stores the texts that the rows read later, so both come before the
 * first row. For each page InitPopup clears the old rows and rebuilds the page indicators, and
 * AddMission then starts one coroutine per row. A row is created first and filled in after the end
 * of the frame, once its animator can take triggers. The popup never changes page by itself: taps
 * raise events, and pageNumber changes only when InitPopup is called.
 */
#include "mission_screens/MissionSelectionPopupView.h"

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission_screens/MissionSelectionPictures.h"
#include "mission_screens/MissionSelectionRebuild.h"

namespace jyr::views {

using managers::RewardObtention;
using managers::RewardType;
using utils::SceneObjectUtils;

namespace {

// Rows cleared by InitPopup stay among the children until the frame ends, possibly under the same
// name as a new one. Skipping those marked for destruction makes sure the row found is one that
// will stay.
eng::SceneObject* LiveChild(eng::SceneObject* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        eng::SceneObject* child = parent->GetChild(i);
        if (!child->IsDestroyPending() && child->Name() == name) return child;
    }
    return nullptr;
}

// Runs the object's click handler directly, so the toggle reacts as it would to the player's own
// tap.
void SendTap(eng::SceneObject& target) {
    eng::PointerEventData tap;
    eng::ExecuteEvents::Execute(&target, tap, &eng::IPointerClickHandler::OnPointerClick);
}

}  // namespace

RewardObtention RewardObtentionOf(int rewardNumber, int numberOfRewardObtain) {
    // rewardNumber counts from 0. With three rewards obtained each icon is InPerfect; with two,
    // numbers 0 and 1 are InNotPerfect and number 2 is None; with zero, each is None.
    if (numberOfRewardObtain > 2) return RewardObtention::InPerfect;
    if (rewardNumber < numberOfRewardObtain) return RewardObtention::InNotPerfect;
    return RewardObtention::None;
}

// Parameters are taken by value because the routine goes on after its caller has returned, and the
// icon is a Ref because its row may be destroyed during the wait.
eng::Routine SetReward_AfterWaiting(eng::Ref<eng::Animator> icon, RewardType type, RewardObtention obtention) {
    co_await eng::WaitForEndOfFrame();
    eng::Animator* animator = icon.Get();
    if (animator == nullptr) co_return;
    // Two triggers go out in turn: first the kind of reward, then whether it was obtained.
    // Building has no trigger of its own kind, so it gets only the second.
    switch (type) {
        case RewardType::Gift: animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_LUCK); break;
        case RewardType::BusinessHour: animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_STAMINA); break;
        case RewardType::BonusCard: animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_BONUS); break;
        case RewardType::Building: break;
    }
    switch (obtention) {
        case RewardObtention::InNotPerfect: animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_ON); break;
        case RewardObtention::InPerfect: animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_PERFECT); break;
        case RewardObtention::None: animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_OFF); break;
    }
}

void MissionSelectionPopupView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    popupAnimator = hierarchy.GetComponent<eng::Animator>(POPUP, true);
    titleText = hierarchy.GetComponent<eng::Text>(TITLE_TEXT, true);
    missionsContainerGO = hierarchy.GetSceneObject(MISSIONS_CONTAINER, true);
    pageIndicatorsContainerGO = hierarchy.GetSceneObject(PAGE_INDICATORS_CONTAINER, true);
    previousButton = hierarchy.GetComponent<eng::Button>(PREVIOUS_BUTTON, true);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);
    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);
    // A tap on the overlay does the same as the close button.
    if (eng::SceneObject* overlay = hierarchy.GetSceneObject(OVERLAY, true)) {
        auto* touch = overlay->GetComponent<utils::InteractionTouch>();
        if (touch == nullptr) touch = &overlay->AddComponent<utils::InteractionTouch>();
        // Removed before being added, here and for the buttons below, so that binding twice does
        // not make one tap count twice.
        touch->OnTouch.Remove(this, &MissionSelectionPopupView::ClickOnClose);
        touch->OnTouch.Add(this, &MissionSelectionPopupView::ClickOnClose);
    }
    if (eng::Button* button = previousButton.Get()) {
        button->onClick.Remove(this, &MissionSelectionPopupView::ClickOnPrevious);
        button->onClick.Add(this, &MissionSelectionPopupView::ClickOnPrevious);
    }
    if (eng::Button* button = nextButton.Get()) {
        button->onClick.Remove(this, &MissionSelectionPopupView::ClickOnNext);
        button->onClick.Add(this, &MissionSelectionPopupView::ClickOnNext);
    }
    if (eng::Button* button = closeButton.Get()) {
        button->onClick.Remove(this, &MissionSelectionPopupView::ClickOnClose);
        button->onClick.Add(this, &MissionSelectionPopupView::ClickOnClose);
    }
}

void MissionSelectionPopupView::InitLocalisation(LocalisationView* view, const LocString& title,
                                                 const LocString& perfect, const LocString& go) {
    localisationView = view;
    // The title is written at once; the other two texts are only kept, because they belong to rows
    // that do not exist yet.
    SetLocalisedText(localisationView, titleText.Get(), title);
    loc_perfect = perfect;
    loc_go = go;
}

void MissionSelectionPopupView::InitPopup(int page, int pageNumberMax) {
    DestroyChildrenAtFrameEnd(missionsContainerGO.Get());
    eng::SceneObject* indicators = pageIndicatorsContainerGO.Get();
    DestroyChildrenAtFrameEnd(indicators);
    pageNumber = page;
    // page counts from 0 while pageNumberMax is a count. With three pages, page 0 hides the
    // previous arrow, and page 2 hides the next one because 2 + 1 equals 3.
    if (eng::Button* button = previousButton.Get()) button->Object().SetActive(page != 0);
    if (eng::Button* button = nextButton.Get()) button->Object().SetActive(page + 1 != pageNumberMax);
    // Keeps the indicators' handlers quiet while they are being built, since the tap sent below
    // also changes a toggle and must not be taken for the player's.
    canTurnPages = false;
    for (int i = 0; indicators != nullptr && i < pageNumberMax; ++i) {
        eng::SceneObject* indicator = eng::Instantiate(utils::UIConsts::PAGE_INDICATOR_TEMPLATE, indicators);
        if (indicator == nullptr) break;
        indicator->SetName(std::to_string(i));
        eng::Toggle* toggle = indicator->GetComponent<eng::Toggle>();
        // An indicator without a toggle stays visible but gets no handler and no tap.
        if (toggle == nullptr) continue;
        toggle->SetIsOn(false);
        eng::Ref<eng::Toggle> self(toggle);
        // The key includes the index, which keeps each indicator's handler distinct although they
        // share one owner. pageNumber is read when the tap comes, not when the handler is made.
        toggle->onValueChanged.Add(eng::HandlerKey::Explicit(this, i), *this, [this, i, self](bool) {
            if (!canTurnPages) return;
            if (i != pageNumber) {
                OnClickOnPage.Invoke(i);
            } else if (eng::Toggle* same = self.Get()) {
                // Tapping the current page's indicator would switch it off, so it is switched on
                // again and the page stays marked.
                same->SetIsOn(true);
            }
        });
        // Lights the current page's indicator. Its handler is already attached, but returns at
        // once because canTurnPages is still false.
        if (i == page) SendTap(*indicator);
    }
    canTurnPages = true;
}

void MissionSelectionPopupView::AddMission(const std::string& missionID, int score, int nbRewards,
                                           const std::vector<RewardType>& rewardsType, bool unlock) {
    StartCoroutine(AddMissionAfterFrame(missionID, score, nbRewards, rewardsType, unlock));
}

// The id and the reward types are copies, as the references given to AddMission may be gone when
// the routine resumes.
eng::Routine MissionSelectionPopupView::AddMissionAfterFrame(std::string missionID, int score, int nbRewards,
                                                             std::vector<RewardType> rewardsType, bool unlock) {
    eng::SceneObject* created =
        eng::Instantiate(utils::UIConsts::MISSION_SELECTION_MISSION_BUTTON_TEMPLATE, missionsContainerGO.Get());
    if (created == nullptr) {
        utils::JLog::Error(*this, "Failed to instantiate mission prefab for mission selection menu");
        co_return;
    }
    eng::Ref<eng::SceneObject> buttonGO(created);
    // Set before the wait too, so that a locked row does not look available during its first
    // frame.
    if (auto* button = created->GetComponent<eng::Button>()) button->SetInteractable(unlock);
    co_await eng::WaitForEndOfFrame();
    eng::SceneObject* object = buttonGO.Get();
    // InitPopup may have cleared the row during the wait, for instance when the page is turned
    // quickly; there is then nothing left to fill in.
    if (object == nullptr) co_return;
    // The row gets its id as name only now, so UnlockMission cannot find it by that id during the
    // frame in which it was added.
    object->SetName(missionID);

    // A missing animator costs the row its picture, texts and reward icons, but the button below
    // is still wired.
    if (auto* animator = object->GetComponent<eng::Animator>(); animator == nullptr) {
        utils::JLog::Error(*this, "Prefab mission doesn't have a component animator");
    } else {
        std::string picture = utils::UIConsts::GUI_CARD_PROFIL_MISSION_IMAGES + "/" + missionID;
        // Anything but a smartphone uses another picture, found by adding a suffix to the same
        // path.
        if (!utils::MobilePlatform::isSmartphone()) picture += utils::UIConsts::GUI_CARD_PROFIL_MISSION_MASKED_IMAGES;
        auto* pictureImage =
            SceneObjectUtils::GetComponentInChildren<eng::Image>(object, "Picto", true, false, false, 0, 0);
        if (pictureImage != nullptr && MissionPictureExists(picture)) pictureImage->sprite = picture;

        SetLocalisedText(
            localisationView,
            SceneObjectUtils::GetComponentInChildren<eng::Text>(object, "Perfect_Text", true, false, false, 0, 0),
            loc_perfect);
        eng::SceneObject* content = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(object, "Content", false);
        auto* text = SceneObjectUtils::GetComponentInChildren<eng::Text>(object, "Text", true, false, false, 0, 0);
        // A locked mission skips this whole block: no score, no state trigger and no reward icons.
        if (content != nullptr && text != nullptr && unlock) {
            std::string trigger;
            // Either number being above zero marks the mission as played. A score of 120 with no
            // reward gives the not perfect trigger, three rewards give the perfect one, and zero
            // for both shows the go text.
            if (nbRewards != 0 || score != 0) {
                text->text = std::to_string(score);
                text->Object().SetActive(false);
                trigger = nbRewards > 2 ? utils::UIConsts::TRIGGER_ANIMATOR_FINISHED_PERFECT
                                        : utils::UIConsts::TRIGGER_ANIMATOR_FINISHED_NOT_PERFECT;
            } else {
                SetLocalisedText(localisationView, text, loc_go);
                trigger = utils::UIConsts::TRIGGER_ANIMATOR_NOT_FINISHED;
            }
            animator->SetTrigger(trigger);
            // The icons are set only when exactly three types are given, one for each of "Reward1"
            // to "Reward3". The names count from 1 but k from 0: with two rewards obtained,
            // "Reward1" and "Reward2" are marked as obtained and "Reward3" is not.
            if (rewardsType.size() == 3) {
                for (int k = 0; k < 3; ++k) {
                    auto* icon = SceneObjectUtils::GetComponentInChildren<eng::Animator>(
                        content, "Reward" + std::to_string(k + 1), true, false, false, 0, 0);
                    SetReward(icon, rewardsType[static_cast<std::size_t>(k)], GetRewardObtention(k, nbRewards));
                }
            }
        }
    }

    if (auto* button = object->GetComponent<eng::Button>()) {
        button->SetInteractable(unlock);
        // Attached even to a locked row, so unlocking it later only needs the button made
        // interactable. The id is copied into the handler, which outlives this routine.
        button->onClick.Add(eng::HandlerKey::Explicit(this), *object, [this, missionID] { ClickOnMission(missionID); });
    } else {
        utils::JLog::Error(*this, "Prefab mission doesn't have a component button");
    }
}

void MissionSelectionPopupView::SetReward(eng::Animator* icon, RewardType type, RewardObtention obtention) {
    // A null icon does no harm: the Ref is then empty and the routine stops after its wait.
    StartCoroutine(SetReward_AfterWaiting(eng::Ref<eng::Animator>(icon), type, obtention));
}

RewardObtention MissionSelectionPopupView::GetRewardObtention(int rewardNumber, int numberOfRewardObtain) {
    return RewardObtentionOf(rewardNumber, numberOfRewardObtain);
}

void MissionSelectionPopupView::UnlockMission(const std::string& missionID) {
    // The first three missions share a target: unlocking any of them acts on the row named
    // "Mission4", while "Mission5" acts on its own row.
    const bool firstMissions = missionID == "Mission1" || missionID == "Mission2" || missionID == "Mission3";
    eng::SceneObject* row = LiveChild(missionsContainerGO.Get(), firstMissions ? "Mission4" : missionID);
    // Nothing happens when the mission's row is not on the page now shown.
    if (row == nullptr) return;
    // Only the label and the button change; the animator gets no new trigger, and the picture and
    // reward icons stay as they were.
    SetLocalisedText(localisationView,
                     SceneObjectUtils::GetComponentInChildren<eng::Text>(row, "Text", true, false, false, 0, 0),
                     loc_go);
    if (auto* button = row->GetComponent<eng::Button>()) button->SetInteractable(true);
}

void MissionSelectionPopupView::SetVisibilityPopup(bool visible) {
    eng::Animator* animator = popupAnimator.Get();
    if (animator == nullptr) return;
    if (!visible) {
        // Hiding raises no end event; only the showing path below reports the end of its
        // animation.
        animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_HIDE);
        return;
    }
    if (auto* end = animator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
        // Earlier listeners are cleared first, so showing the popup again does not report one
        // ending several times. Registering before the Show trigger means the end cannot be
        // missed.
        end->ResetEventOnAnimationEnd();
        end->OnAnimationEnd.Add(this, &MissionSelectionPopupView::RaiseAnimationEnded);
    } else {
        utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + animator->Object().Name());
        // Without the state behaviour no end would ever be reported, so it is raised at once to
        // keep listeners from waiting for it.
        RaiseAnimationEnded();
    }
    animator->SetTrigger(utils::UIConsts::TRIGGER_ANIMATOR_SHOW);
}

void MissionSelectionPopupView::SetVisibilityInstantlyPopup(bool visible) {
    if (eng::Animator* animator = popupAnimator.Get()) {
        // Uses the on and off triggers in place of show and hide, and does not raise the animation
        // end event.
        animator->SetTrigger(visible ? utils::UIConsts::TRIGGER_ANIMATOR_ON : utils::UIConsts::TRIGGER_ANIMATOR_OFF);
    }
}

}  // namespace jyr::views
