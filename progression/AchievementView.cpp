/*
 * Drives the achievements popup, the banner for a completed achievement and the certificate popup
 * through animator triggers and localised texts. Bind finds the scene objects and connects the
 * buttons, and InitLocalisation fills the fixed texts; both belong before the first display. Taps
 * are passed on through the hook functions, which are tested before use because they stay empty
 * until the manager sets them. A claim goes out through ClaimReward and comes back later as a
 * callback that settles the look of the tapped button.
 */
#include "progression/AchievementView.h"

#include "backend/DownloadDataView.h"
#include "core/input/InteractionTouch.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace jyr::views {

namespace {
// These strings are built in the order they are declared, so ROOT, EVENT_POPUP and
// CERTIFICATE_POPUP must stay above the paths that extend them.
const std::string ROOT = "Canvas/UI/Achievements";
const std::string OVERLAY = ROOT + "/Overlay";
const std::string CONTENT = ROOT + "/Popup/Achievements_Container/Content";
const std::string PAGE_INDICATORS = ROOT + "/Popup/Page_indicators";
const std::string TITLE = ROOT + "/Popup/Header/Title_Text";
const std::string CLOSE_BUTTON = ROOT + "/Popup/Close_Button";
const std::string PREVIOUS_BUTTON = ROOT + "/Popup/Previous_Button";
const std::string NEXT_BUTTON = ROOT + "/Popup/Next_Button";
const std::string ACHIEVEMENT_BUTTON = "Canvas/UI/UpperRigth_Buttons/Achievement_Button";
const std::string EVENT_POPUP = "Canvas/UI/Achievement_Event";
const std::string EVENT_BADGE = EVENT_POPUP + "/Content/Badge";
const std::string EVENT_TITLE = EVENT_POPUP + "/Content/Title";
const std::string EVENT_CONGRATS = EVENT_POPUP + "/Content/Congrats";
const std::string CERTIFICATE_POPUP = "Canvas/UI/Popups/Certificate_Popup";
const std::string CERTIFICATE_TITLE = CERTIFICATE_POPUP + "/Popup/Title_Text";
const std::string CERTIFICATE_MAIN = CERTIFICATE_POPUP + "/Popup/Main_Text";

void Trigger(eng::Animator* animator, const char* trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

// Removes the handler before adding it, so a second Bind does not make one tap run the handler
// twice. A button missing from the scene is skipped.
template <class Handler>
void Wire(AchievementView* view, eng::Button* button, Handler handler) {
    if (button == nullptr) return;
    button->onClick.Remove(view, handler);
    button->onClick.Add(view, handler);
}
}  // namespace

void AchievementView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    popupAnimator = hierarchy.GetComponent<eng::Animator>(ROOT, true);
    overlay = hierarchy.GetSceneObject(OVERLAY, true);
    rowsContainer = hierarchy.GetSceneObject(CONTENT, true);
    pageIndicatorsContainer = hierarchy.GetSceneObject(PAGE_INDICATORS, true);
    titleText = hierarchy.GetComponent<eng::Text>(TITLE, true);
    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);
    previousButton = hierarchy.GetComponent<eng::Button>(PREVIOUS_BUTTON, true);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);
    achievementButton = hierarchy.GetComponent<eng::Button>(ACHIEVEMENT_BUTTON, true);
    eventPopupAnimator = hierarchy.GetComponent<eng::Animator>(EVENT_POPUP, true);
    eventBadgeAnimator = hierarchy.GetComponent<eng::Animator>(EVENT_BADGE, true);
    eventTitleText = hierarchy.GetComponent<eng::Text>(EVENT_TITLE, true);
    eventCongratsText = hierarchy.GetComponent<eng::Text>(EVENT_CONGRATS, true);
    certificatePopupAnimator = hierarchy.GetComponent<eng::Animator>(CERTIFICATE_POPUP, true);
    certificateTitleText = hierarchy.GetComponent<eng::Text>(CERTIFICATE_TITLE, true);
    certificateMainText = hierarchy.GetComponent<eng::Text>(CERTIFICATE_MAIN, true);

    // A touch on the overlay closes the popup just as the close button does. The component is
    // added only where there is none yet, which keeps a repeated Bind from stacking touch
    // handlers.
    if (eng::SceneObject* scrim = overlay.Get();
        scrim != nullptr && scrim->GetComponent<utils::InteractionTouch>() == nullptr) {
        scrim->AddComponent<utils::InteractionTouch>().OnTouch.Add(this, &AchievementView::OnCloseButtonClicked);
    }
    Wire(this, closeButton.Get(), &AchievementView::OnCloseButtonClicked);
    Wire(this, previousButton.Get(), &AchievementView::OnPreviousButtonClicked);
    Wire(this, nextButton.Get(), &AchievementView::OnNextButtonClicked);
    Wire(this, achievementButton.Get(), &AchievementView::OnAchievementButtonClicked);
    if (eng::Button* button = achievementButton.Get()) {
        // The badge starts hidden, so no count shows on the button before the achievements have
        // been counted.
        if (eng::SceneObject* badge = button->Object().FindChild("Pastille")) badge->SetActive(false);
    }
}

void AchievementView::InitLocalisation(LocalisationView* view, const LocString& title, const LocString& claim,
                                       const LocString& claimed, const LocString& congratulations,
                                       const LocString& certificateTitle, const LocString& certificateMain) {
    // The pointer is kept without ownership and used again by ShowEventPopup, so the localisation
    // view has to outlive its use here.
    localisationView = view;
    SetLocalisedText(localisationView, titleText.Get(), title);
    SetLocalisedText(localisationView, eventCongratsText.Get(), congratulations);
    SetLocalisedText(localisationView, certificateTitleText.Get(), certificateTitle);
    SetLocalisedText(localisationView, certificateMainText.Get(), certificateMain);
    // These two have no fixed text object to go to, unlike the texts above, so they are only
    // stored.
    loc_claim = claim;
    loc_claimed = claimed;
}

// The page content is generated on each opening, so progress made since the last one can appear.
// The manager loads the list before it calls this.
void AchievementView::Show() {
    SetVisibilityPopup(true);
    generatePageContent();
}

// Only sets the animator trigger. The map's pan and zoom are not touched here, which is why the
// close handler calls OnClickOnClose as well.
void AchievementView::SetVisibilityPopup(bool visible) { Trigger(popupAnimator.Get(), visible ? "Show" : "Hide"); }

void AchievementView::SetAchievementButtonVisible(bool visible) {
    if (eng::Button* button = achievementButton.Get()) button->Object().SetActive(visible);
}

eng::SceneObject* AchievementView::AchievementButtonObject() const {
    eng::Button* button = achievementButton.Get();
    return button != nullptr ? &button->Object() : nullptr;
}

// The badge's look and the title are set before the Show trigger, so the banner does not open with
// those of the previous achievement. The title text is looked up by the achievement's id, and
// without the GetDescLoc hook the old title remains.
void AchievementView::ShowEventPopup(const model::Achievement& achievement) {
    if (PlayFX) PlayFX(managers::Sounds::rewardGain, false);
    if (eng::Animator* badge = eventBadgeAnimator.Get()) badge->SetTrigger(GetTrigger(achievement));
    if (GetDescLoc) SetLocalisedText(localisationView, eventTitleText.Get(), GetDescLoc(achievement.id));
    Trigger(eventPopupAnimator.Get(), "Show");
}

void AchievementView::EventPopupOff() { Trigger(eventPopupAnimator.Get(), "OFF"); }

// Only the spellings True and true count as validated. An absent preference, a missing preferences
// manager or another spelling such as TRUE all give false.
bool AchievementView::IsTravelAgentValidated() {
    utils::PlayerPreferencesManager* prefs = utils::PlayerPreferencesManager::Instance();
    const std::string value =
        prefs != nullptr ? prefs->GetPrefValue(utils::PrefConst::VANDREL_VALIDATED).value_or("False") : "False";
    return value == "True" || value == "true";
}

void AchievementView::ShowCertiPopup(bool visible) {
    // The popup follows the same reading of the preference as the claim's gate.
    if (!IsTravelAgentValidated() || !certificatePopupAnimator) return;
    // Showing also starts the timer that hides the popup after CERTIFICATE_POPUP_SECONDS, 7
    // seconds. The timer comes back with visible set to false and takes the other branch, so it
    // starts no further timer.
    if (visible) {
        Trigger(certificatePopupAnimator.Get(), "Show");
        (void)StartCoroutine(HideCertificatePopupLater());
    } else {
        Trigger(certificatePopupAnimator.Get(), "Hide");
    }
}

eng::Routine AchievementView::HideCertificatePopupLater() {
    co_await eng::WaitForSeconds(CERTIFICATE_POPUP_SECONDS);
    ShowCertiPopup(false);
}

// Page turns are allowed again only after the next fixed update. The coroutine has to be started
// by someone, and the manager does that from its OnPageTurned hook.
eng::Routine AchievementView::WaitForPageLoaded() {
    co_await eng::WaitForFixedUpdate();
    pageTurnAllowed = true;
}

// Serves both the close button and the overlay. The popup is hidden here, while the hook lets the
// manager give pan and zoom back to the map.
void AchievementView::OnCloseButtonClicked() {
    if (PlayFX) PlayFX(managers::Sounds::clic, false);
    SetVisibilityPopup(false);
    if (OnClickOnClose) OnClickOnClose();
}

// Does not show the popup itself: the manager loads the list if needed and then calls Show.
void AchievementView::OnAchievementButtonClicked() {
    if (OnOpenAchievementPopup) OnOpenAchievementPopup();
}

// Shows the claimed look at once and corrects it when the answer comes. The button is left as it
// is until then, so a second tap can send another claim, which the manager settles from the saved
// progress.
void AchievementView::ClaimAction(const AchievementPtr& achievement, eng::Ref<eng::Button> button) {
    if (!achievement) return;
    const bool expert =
        achievement->type == model::AchievementType::Expert || achievement->type == model::AchievementType::ExpertPlus;
    // Expert kinds stop here for an account that is not validated: the notice appears, and no
    // sound, animation or connectivity probe is started.
    if (expert && !IsTravelAgentValidated()) {
        if (DownloadDataView* notice = DownloadDataView::Instance()) notice->displayInvalidTravelAgent();
        return;
    }
    if (!ClaimReward) return;
    if (PlayFX) PlayFX(managers::Sounds::rewardGain, false);
    eng::Ref<eng::Animator> animator = button ? button->Object().GetComponent<eng::Animator>() : nullptr;
    if (eng::Animator* shown = animator.Get()) shown->SetBool("Claimed", true);
    // The callback holds references instead of raw pointers and looks them up again, since the row
    // may be gone by the time the answer arrives. When claimed is true the button is disabled;
    // when it is false the button can be tapped again.
    ClaimReward(achievement, [button, animator](bool claimed) {
        if (eng::Button* answered = button.Get()) answered->SetInteractable(!claimed);
        // NOTE: a refused claim (offline) must not keep the claimed look.
        if (eng::Animator* shown = animator.Get(); shown != nullptr && !claimed) shown->SetBool("Claimed", false);
    });
}

}  // namespace jyr::views
