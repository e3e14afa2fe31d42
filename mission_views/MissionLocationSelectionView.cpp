// The location pins, the three location popups' opening, closing and
// placement, the accommodation choice and the view's events.
#include "mission_views/MissionLocationSelectionView.h"

#include <algorithm>

#include "core/input/InteractionTouch.h"
#include "core/input/TwoStepsControls.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/ui/AnimationHelpers.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "data/model/Location.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "menus/VideoPlayerView.h"
#include "mission_views/InteractionHover.h"
#include "mission_views/MissionLeftPanelView.h"
#include "progression/TutorialManager.h"

namespace jyr::views {

using utils::SceneObjectUtils;
using ToggleHelpers = Assets::Scripts::IntegrationHelpers::ToggleHelpers;

namespace {

// Runs the map pins and the three popups that share one selected location. Bind finds the widgets
// and attaches the handlers, so it comes before the other calls; InitPinLocations then makes taps
// on pins raise events with the location's id. SetLocation loads a location into all three popups
// and looks for the anchor on its pin, after which the methods that open a popup show one and hide
// the other two. Closing also switches the overlay off and withdraws the permission to start a
// mission. The chosen accommodation leaves through an event when the start button is clicked.
void SetActive(eng::Button* button, bool active) {
    if (button != nullptr) button->Object().SetActive(active);
}

void SetInteractable(eng::Button* button, bool interactable) {
    if (button != nullptr) button->SetInteractable(interactable);
}

void SetTrigger(eng::Animator* animator, const char* trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

// A popup closed and opened again in one frame (back, next) ends open: the
// later of Show and Hide wins, the earlier one is dropped.
void ShowOrHide(eng::Animator* animator, bool show) {
    if (animator == nullptr) return;
    // In NextClick, for example, ClosePopup sets Hide on the accommodation popup, then
    // ShowPopupPart2 clears that Hide and sets Show, so one trigger is left for the animator.
    animator->ResetTrigger(show ? "Hide" : "Show");
    animator->SetTrigger(show ? "Show" : "Hide");
}

// Each listener of ours is removed before it is added, so binding again
// never doubles a handler.
void Wire(eng::Button* button, MissionLocationSelectionView* view, void (MissionLocationSelectionView::*handler)()) {
    if (button == nullptr) return;
    button->onClick.Remove(view, handler);
    button->onClick.Add(view, handler);
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

managers::TutorialManager* Tutorial() {
    managers::GlobalManager* registry = managers::GlobalManager::Instance();
    return registry ? registry->tutorialManager.get() : nullptr;
}

// Fires a tutorial hook once when a step waits on it: the continuation takes
// the step off the hook again.
void RaiseTutorialHook(managers::TutorialManager::OnNextTutorialStep managers::TutorialManager::*hook) {
    managers::TutorialManager* tutorial = Tutorial();
    if (tutorial == nullptr || (tutorial->*hook).IsEmpty()) return;
    (tutorial->*hook)
        .Invoke([tutorial, hook] { (tutorial->*hook).Remove(tutorial, &managers::TutorialManager::NextTutorialStep); },
                {});
}

}  // namespace

// Leaves the view in its resting state: overlay off, mission start disabled, and the first popup's
// back and explore buttons hidden. The arrows and the video strip get their state later, from
// BuildVideos.
void MissionLocationSelectionView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    if (auto* views = managers::GlobalViewsManager::Instance()) videoPlayerView = views->videoPlayerView.Get();
    // Decides in later calls whether popups move to the pin's anchor, or stay put while the
    // profile popup changes its parent.
    isPhoneLayout = utils::MobilePlatform::isSmartphone();

    overlayImage = hierarchy.GetComponent<eng::Image>(OVERLAY, true);
    popup = hierarchy.GetSceneObject(HOOD, true);
    popupAnimator = hierarchy.GetComponent<eng::Animator>(HOOD, true);
    backPart1Button = hierarchy.GetComponent<eng::Button>(HOOD + "/Back_Button", true);
    detailsButton = hierarchy.GetComponent<eng::Button>(HOOD + "/Detail_Button", true);
    exploreButton = hierarchy.GetComponent<eng::Button>(HOOD + "/Explore_Button", true);
    nextButton = hierarchy.GetComponent<eng::Button>(HOOD + "/Next_Button", true);
    closeButton = hierarchy.GetComponent<eng::Button>(HOOD + "/Close_Button", true);
    title = hierarchy.GetComponent<eng::Text>(HOOD + "/Title/Text", true);
    description = hierarchy.GetComponent<eng::Text>(HOOD + "/Content/Text", true);
    popupPart2 = hierarchy.GetSceneObject(ACCOMODATION, true);
    popupPart2Animator = hierarchy.GetComponent<eng::Animator>(ACCOMODATION, true);
    startMissionButton = hierarchy.GetComponent<eng::Button>(ACCOMODATION + "/Next_Button", true);
    closePart2Button = hierarchy.GetComponent<eng::Button>(ACCOMODATION + "/Close_Button", true);
    backPart2Button = hierarchy.GetComponent<eng::Button>(ACCOMODATION + "/Back_Button", true);
    back2Part2Button = hierarchy.GetComponent<eng::Button>(ACCOMODATION + "/Back_Button2", true);
    titlePart2 = hierarchy.GetComponent<eng::Text>(ACCOMODATION + "/Title/Text", true);
    accomodationContainer = hierarchy.GetSceneObject(ACCOMODATION + "/Content", true);
    toggleGroup = hierarchy.GetComponent<eng::ToggleGroup>(ACCOMODATION + "/Content", true);
    profilePopupContainer = hierarchy.GetSceneObject(PROFILE_CONTAINER, true);
    popupPart3 = hierarchy.GetSceneObject(BUILDINGS, true);
    popupPart3Animator = hierarchy.GetComponent<eng::Animator>(BUILDINGS, true);
    closePart3Button = hierarchy.GetComponent<eng::Button>(BUILDINGS + "/Close_Button", true);
    backPart3Button = hierarchy.GetComponent<eng::Button>(BUILDINGS + "/Back_Button", true);
    titlePart3 = hierarchy.GetComponent<eng::Text>(BUILDINGS + "/Title/Text", true);
    buildingButtonContainer = hierarchy.GetSceneObject(BUILDINGS + "/Scroll View/Viewport/Content", true);
    mapSelectionAnimator = hierarchy.GetComponent<eng::Animator>(MAP_SELECTION, true);
    locationsPinsContainerAnimator = hierarchy.GetComponent<eng::Animator>(PINS, true);
    areas = hierarchy.GetComponent<eng::RectTransform>(AREAS, true);
    leftPanelObject = hierarchy.GetSceneObject(LEFT_PANEL, true);
    buildingButtonTemplate = utils::UIConsts::GUI_TEMPLATES + "/Building_Button" + utils::UIConsts::MOBILE_VAR;

    // Two buttons of the first popup lead to the accommodation popup: this one through NextClick,
    // which closes first and plays the click, and Next_Button straight through ShowPopupPart2,
    // which plays no sound itself.
    Wire(backPart1Button.Get(), this, &MissionLocationSelectionView::NextClick);
    Wire(detailsButton.Get(), this, &MissionLocationSelectionView::DetailsClick);
    Wire(exploreButton.Get(), this, &MissionLocationSelectionView::ZoomOnLocation);
    Wire(nextButton.Get(), this, &MissionLocationSelectionView::ShowPopupPart2);
    for (eng::Button* close : {closeButton.Get(), closePart2Button.Get(), closePart3Button.Get()}) {
        Wire(close, this, &MissionLocationSelectionView::ClosePopup);
        // A second handler on the same button. Wire removes just the handler it is about to add,
        // so ClosePopup stays attached.
        Wire(close, this, &MissionLocationSelectionView::LeaveLocation);
    }
    Wire(startMissionButton.Get(), this, &MissionLocationSelectionView::ClickStartMission);
    for (eng::Button* back : {backPart2Button.Get(), back2Part2Button.Get(), backPart3Button.Get()}) {
        Wire(back, this, &MissionLocationSelectionView::PrevClick);
    }
    if (eng::Image* overlay = overlayImage.Get()) {
        eng::SceneObject& object = overlay->Object();
        auto* touch = object.GetComponent<utils::InteractionTouch>();
        // An existing touch component is reused, so binding again does not stack a second one on
        // the overlay.
        if (touch == nullptr) touch = &object.AddComponent<utils::InteractionTouch>();
        touch->OnTouch.Remove(this, &MissionLocationSelectionView::ClickOnOverlay);
        touch->OnTouch.Add(this, &MissionLocationSelectionView::ClickOnOverlay);
        object.SetActive(false);
    }
    SetActive(backPart1Button.Get(), false);
    SetActive(exploreButton.Get(), false);
    SetActive(backPart2Button.Get(), false);
    SetInteractable(startMissionButton.Get(), false);

    videoListContainer = hierarchy.GetSceneObject(VIDEOS, true);
    maskTransform = hierarchy.GetComponent<eng::RectTransform>(VIDEOS + "/VideoBtn_Mask", true);
    videoBtnContainer = hierarchy.GetSceneObject(VIDEOS + "/VideoBtn_Mask/VideoBtnContainer", true);
    if (eng::SceneObject* strip = videoBtnContainer.Get()) {
        // BuildVideos measures its shift from this position, so it has to be recorded before a
        // location is loaded.
        videoBtnContainerInitialPosition = eng::RectTransform::Of(*strip).GetLocalPosition();
    }
    videoIndicatorContainer = hierarchy.GetSceneObject(VIDEOS + "/Video_indicator", true);
    videoNextButton = hierarchy.GetComponent<eng::Button>(VIDEOS + "/Next_Button", true);
    videoPreviousButton = hierarchy.GetComponent<eng::Button>(VIDEOS + "/Previous_Button", true);
    Wire(videoNextButton.Get(), this, &MissionLocationSelectionView::OnNextVideoClicked);
    Wire(videoPreviousButton.Get(), this, &MissionLocationSelectionView::OnPreviousVideoClicked);
    videoIndicators.clear();
}

// The view stored here is handed to the later SetLocalisedText calls, so this belongs before
// SetLocation and the naming of pins, and after Bind, which finds the explore button.
void MissionLocationSelectionView::InitLocalisation(LocalisationView* view, const LocString& loc_explore) {
    localisationView = view;
    if (eng::Button* explore = exploreButton.Get()) {
        SetLocalisedText(localisationView, explore->Object().GetComponentInChildren<eng::Text>(true), loc_explore);
    }
}

// --- Map and pins ---------------------------------------------------------------

std::vector<eng::SceneObject*> MissionLocationSelectionView::Pins() const {
    eng::Animator* container = locationsPinsContainerAnimator.Get();
    // Pins are the direct children of the animated container, and their object names are the
    // location ids that the methods below compare against.
    return container ? container->Object().GetChildren() : std::vector<eng::SceneObject*>{};
}

void MissionLocationSelectionView::SetVisibilityMapSelection(bool visibility) {
    eng::Animator* animator = mapSelectionAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "LocationsSelectionAnimator is empty");
        return;
    }
    animator->SetTrigger(visibility ? "ON" : "OFF");
}

void MissionLocationSelectionView::SetVisibilityLocationPins(bool visibility) {
    SetTrigger(locationsPinsContainerAnimator.Get(), visibility ? "Show" : "Hide");
}

// Prepares the pins for choosing a location. Pins outside the list get the same animation but
// cannot be used. A repeated call replaces the listeners and hover callbacks instead of adding to
// them.
void MissionLocationSelectionView::InitPinLocations(const std::vector<std::string>& locationIDs) {
    if (!locationsPinsContainerAnimator) {
        utils::JLog::Error(*this, "locationsPinsContainerAnimator is empty");
        return;
    }
    for (eng::SceneObject* pin : Pins()) {
        const std::string id = pin->Name();
        if (auto* toggle = pin->GetComponent<utils::TwoStepsToggle>()) {
            toggle->SetInteractable(Contains(locationIDs, id));
            // The pin may carry the zoom map's listeners: the mission's own replace them all.
            toggle->onValueChanged.RemoveAllListeners();
            // This has to follow the removal, which would drop the listeners the helper puts on
            // the same event.
            if (auto* helpers = pin->GetComponent<ToggleHelpers>()) helpers->AddListeners();
            toggle->onValueChanged.Add(eng::HandlerKey::Explicit(this), *this,
                                       [this, id, pinToggle = eng::Ref<eng::Toggle>(toggle)](bool value) {
                                           // The event goes out first and the toggle is looked at
                                           // afterwards, so the click sounds only if the pin still
                                           // exists, is usable and is on once the handlers have
                                           // run.
                                           ClickOnLocation(value, id);
                                           eng::Toggle* shown = pinToggle.Get();
                                           if (shown && shown->IsInteractable() && shown->IsOn()) PlayClick();
                                       });
            InteractionHover* hover = pin->GetComponent<InteractionHover>();
            if (hover == nullptr) hover = &pin->AddComponent<InteractionHover>();
            // The hover component sits on the pin, not on this view, so its callbacks hold a Ref
            // and test it before calling in.
            const eng::Ref<MissionLocationSelectionView> self(this);
            hover->OnEnterName = [self](const std::string& name) {
                if (self) self->EnterOnLocation(name);
            };
            hover->OnExitName = [self](const std::string& name) {
                if (self) self->ExitOnLocation(name);
            };
            // Enter and exit arrive from two sources, the hover component and the toggle itself.
            // Clearing first keeps the toggle's handlers from being added twice.
            toggle->OnEnterName.Clear();
            toggle->OnEnterName.Add(this, &MissionLocationSelectionView::EnterOnLocation);
            toggle->OnExitName.Clear();
            toggle->OnExitName.Add(this, &MissionLocationSelectionView::ExitOnLocation);
        } else {
            utils::JLog::Error(*this, "Component button is missing on pin " + id);
        }
        if (eng::Animator* animator = pin->GetComponent<eng::Animator>()) {
            animator->SetTrigger("Type_Accomodation");
            animator->SetTrigger("Show");
        } else {
            utils::JLog::Error(*this, "Component animator is missing on pin " + id);
        }
    }
}

// Changes which pins can be used and nothing else; the listeners from InitPinLocations stay in
// place.
void MissionLocationSelectionView::ReInitPinLocations(const std::vector<std::string>& locationIDs) {
    for (eng::SceneObject* pin : Pins()) {
        if (auto* toggle = pin->GetComponent<utils::TwoStepsToggle>()) {
            toggle->SetInteractable(Contains(locationIDs, pin->Name()));
        } else {
            utils::JLog::Error(*this, "Component button is missing on pin " + pin->Name());
        }
    }
}

void MissionLocationSelectionView::ShowAllPinLocations() {
    for (eng::SceneObject* pin : Pins()) {
        if (eng::Animator* animator = pin->GetComponent<eng::Animator>()) {
            animator->SetTrigger("Type_Accomodation");
            animator->SetTrigger("Show");
        } else {
            utils::JLog::Error(*this, "Component animator is missing on pin " + pin->Name());
        }
        auto* toggle = pin->GetComponent<eng::Toggle>();
        if (toggle != nullptr && toggle->IsOn()) {
            // As if tapped: the toggle's own click handling decides what the tap does.
            eng::PointerEventData click;
            eng::ExecuteEvents::Execute(pin, click, &eng::IPointerClickHandler::OnPointerClick);
        }
    }
}

// Nothing is hidden here: the other pins stop being interactable, and the named pin keeps the
// state it has. ReInitPinLocations makes pins usable again.
void MissionLocationSelectionView::HideAllPinLocationsButOne(const std::string& locationID) {
    for (eng::SceneObject* pin : Pins()) {
        if (pin->Name() == locationID) continue;
        if (auto* toggle = pin->GetComponent<utils::TwoStepsToggle>()) {
            toggle->SetInteractable(false);
        } else {
            utils::JLog::Error(*this, "Component button is missing on pin " + pin->Name());
        }
    }
}

// Takes the hover components off the pins, and with them their callbacks into this view. The
// toggles keep their listeners.
void MissionLocationSelectionView::CleanPinLocations() {
    for (eng::SceneObject* pin : Pins()) {
        if (auto* hover = pin->GetComponent<InteractionHover>()) eng::Destroy(*hover);
    }
}

// Writes the localised name on the pin with this id. No popup is opened; that is the overload
// without parameters.
void MissionLocationSelectionView::ShowPopup(const std::string& name, const LocString& loc_name) {
    eng::Animator* container = locationsPinsContainerAnimator.Get();
    eng::SceneObject* pin = nullptr;
    if (container != nullptr) {
        for (eng::SceneObject* child : container->Object().GetChildren()) {
            if (child->Name() == name) {
                pin = child;
                break;
            }
        }
    }
    if (pin == nullptr) {
        utils::JLog::Error(*this, "The pin for " + name + " does not exist !");
        return;
    }
    SetLocalisedText(localisationView, pin->GetComponentInChildren<eng::Text>(true), loc_name);
}

// Zero offsets make the pin container and the areas fill the rectangle of their anchors exactly. A
// missing one is skipped.
void MissionLocationSelectionView::ResizeScreen() {
    for (eng::RectTransform* rect :
         {locationsPinsContainerAnimator ? &eng::RectTransform::Of(locationsPinsContainerAnimator->Object()) : nullptr,
          areas.Get()}) {
        if (rect == nullptr) continue;
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
}

// --- Popups -----------------------------------------------------------------------

void MissionLocationSelectionView::SetLocation(MissionLeftPanelView* missionLeftPanelView,
                                               std::shared_ptr<model::Location> location, const LocString& loc_title,
                                               const LocString& loc_description, bool isZoomView) {
    // A null location leaves the previous one fully in place.
    if (!location) return;
    leftPanelView = missionLeftPanelView;
    accomodationSelectedID.clear();
    // Cleared before the pin search, so that for a location without a pin the popups keep their
    // position instead of moving to the previous pin.
    dummmyOfSelectedLocation = nullptr;
    SetActive(detailsButton.Get(), false);
    // In the zoom view the explore button is left as it is. Elsewhere it is hidden and the back
    // button, which leads to the accommodation popup, is shown.
    if (isZoomView) {
        SetActive(backPart1Button.Get(), false);
    } else {
        SetActive(exploreButton.Get(), false);
        SetActive(backPart1Button.Get(), true);
    }
    SetLocalisedText(localisationView, title.Get(), loc_title);
    SetLocalisedText(localisationView, titlePart2.Get(), loc_title);
    SetLocalisedText(localisationView, description.Get(), loc_description);

    BuildAccomodations(*location);

    if (eng::Animator* container = locationsPinsContainerAnimator.Get()) {
        eng::SceneObject* pin = nullptr;
        for (eng::SceneObject* child : container->Object().GetChildren()) {
            if (child->Name() == location->id) {
                pin = child;
                break;
            }
        }
        if (pin != nullptr) {
            dummmyOfSelectedLocation = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(pin, POPUP_ANCHOR, false);
        } else {
            utils::JLog::Error(*this, "SetLocation - There is no pin with name " + location->id + " in pinContainer");
        }
    }

    BuildVideos(*location);
    // No toggle of the new list is on yet; OnAccomodationToggle enables the button once one is.
    SetInteractable(startMissionButton.Get(), false);
    SetLocalisedText(localisationView, titlePart3.Get(), loc_title);
    BuildBuildings(*location);

    if (missionLeftPanelView != nullptr) {
        // Removing first keeps a panel that is passed in again from being cleared several times on
        // leaving.
        OnLeaveLocation.Remove(missionLeftPanelView, &MissionLeftPanelView::ClearLocation);
        OnLeaveLocation.Add(missionLeftPanelView, &MissionLeftPanelView::ClearLocation);
    }
}

// Copies the anchor's position to a popup. In the phone layout, or when SetLocation found no
// anchor, the popup stays where it is.
void MissionLocationSelectionView::PlaceAtAnchor(eng::SceneObject* target) const {
    eng::SceneObject* anchor = dummmyOfSelectedLocation.Get();
    if (isPhoneLayout || anchor == nullptr || target == nullptr) return;
    eng::RectTransform::Of(*target).SetPosition(eng::RectTransform::Of(*anchor).GetPosition());
}

void MissionLocationSelectionView::ReturnProfilePopup() {
    if (!isPhoneLayout || leftPanelView == nullptr) return;
    leftPanelView->setParent(leftPanelObject.Get(), true, -1);
}

// The accommodation popup goes and, in the phone layout, gives the traveller
// profile popup back to the panel.
void MissionLocationSelectionView::HideAccomodationPopup() {
    // Without this animator ShowPopupPart2 does not move the profile popup either, so there is
    // nothing to give back.
    eng::Animator* animator = popupPart2Animator.Get();
    if (animator == nullptr) return;
    ShowOrHide(animator, false);
    ReturnProfilePopup();
}

void MissionLocationSelectionView::ShowPopup() {
    if (eng::Image* overlay = overlayImage.Get()) overlay->Object().SetActive(true);
    // The anchor is tested here as well as in PlaceAtAnchor, because without it the lift below
    // would be added to the old position on each opening and the popup would creep upwards.
    if (eng::SceneObject* hood = popup.Get(); hood != nullptr && !isPhoneLayout && dummmyOfSelectedLocation) {
        PlaceAtAnchor(hood);
        eng::RectTransform& rect = eng::RectTransform::Of(*hood);
        // The lift is added to the position just copied from the anchor: a height of 250 becomes
        // 340, while 150 becomes 280. Exactly 200 takes the larger lift and becomes 330.
        glm::vec3 local = rect.GetLocalPosition();
        // A popup low on the screen is raised further so it clears the pin.
        local.y += local.y > 200.0f ? 90.0f : 130.0f;
        rect.SetLocalPosition(local);
    }
    HideAccomodationPopup();
    ShowOrHide(popupAnimator.Get(), true);
    ShowOrHide(popupPart3Animator.Get(), false);
}

// Swaps to the accommodation popup and, in the phone layout, brings the profile popup along. It
// also permits the mission start, which closing withdraws again.
void MissionLocationSelectionView::ShowPopupPart2() {
    if (eng::Image* overlay = overlayImage.Get()) overlay->Object().SetActive(true);
    PlaceAtAnchor(popupPart2.Get());
    ShowOrHide(popupAnimator.Get(), false);
    eng::Animator* animator = popupPart2Animator.Get();
    if (animator != nullptr) {
        if (isPhoneLayout && leftPanelView != nullptr) {
            // The left panel's close button is switched off while the profile popup is here;
            // ShowPopupPart3 and ClosePopupNoSFX switch it on again.
            leftPanelView->setParent(profilePopupContainer.Get(), false, -1);
            leftPanelView->SetVisilityLeftPopup(true, false);
            leftPanelView->setCloseLeftPanelButtonActive(false);
        }
        ShowOrHide(animator, true);
    }
    ShowOrHide(popupPart3Animator.Get(), false);
    // The first popup, now on its way out, takes the second one's position. For a location without
    // an anchor it keeps this place when PrevClick reopens it, since ShowPopup then does not move
    // it.
    if (!isPhoneLayout && popup && popupPart2) {
        eng::RectTransform::Of(*popup).SetPosition(eng::RectTransform::Of(*popupPart2).GetPosition());
    }
    if (animator != nullptr) {
        if (auto* end = animator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
            // Emptied first, because the popup can be opened many times and a handler left from an
            // earlier opening would make the tutorial call run twice.
            end->ResetEventOnAnimationEnd();
            end->OnAnimationEnd.Add(this, &MissionLocationSelectionView::callTutorial);
        } else {
            utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + animator->Object().Name());
            // Without the end of the animation to wait for, a waiting tutorial step goes on at once.
            callTutorial();
        }
    }
    // Must come after the ClosePopup in NextClick, which clears it. ClickStartMission raises its
    // event only while this is true.
    canStartMission = true;
}

// Swaps to the buildings popup. The refresh reads the saved states again, so the unlocked flags
// reflect the profile at the moment of opening, not when SetLocation built the buttons.
void MissionLocationSelectionView::ShowPopupPart3() {
    if (eng::Image* overlay = overlayImage.Get()) overlay->Object().SetActive(true);
    PlaceAtAnchor(popupPart3.Get());
    if (popupPart2Animator) {
        HideAccomodationPopup();
        if (isPhoneLayout && leftPanelView != nullptr) leftPanelView->setCloseLeftPanelButtonActive(true);
    }
    ShowOrHide(popupAnimator.Get(), false);
    ShowOrHide(popupPart3Animator.Get(), true);
    RefreshBuildings();
}

// Hides the left panel's popup and plays the click, then does the actual closing in
// ClosePopupNoSFX. NextClick, DetailsClick and PrevClick also pass through here before opening a
// popup; in the reverse order the closing would undo the opening.
void MissionLocationSelectionView::ClosePopup() {
    if (leftPanelView != nullptr) leftPanelView->SetVisilityLeftPopup(false, false);
    PlayClick();
    ClosePopupNoSFX();
}

// Sends Hide to all three popups, so it does not matter which one is open. The selected location
// and its anchor are kept, and a popup can be opened again without another SetLocation.
void MissionLocationSelectionView::ClosePopupNoSFX() {
    ShowOrHide(popupAnimator.Get(), false);
    if (popupPart2Animator) {
        HideAccomodationPopup();
        if (isPhoneLayout && leftPanelView != nullptr) leftPanelView->setCloseLeftPanelButtonActive(true);
    }
    ShowOrHide(popupPart3Animator.Get(), false);
    if (eng::Image* overlay = overlayImage.Get()) overlay->Object().SetActive(false);
    canStartMission = false;
}

// --- Handlers ---------------------------------------------------------------------

void MissionLocationSelectionView::PlayClick() {
    if (PlayFX) PlayFX(managers::Sounds::clic, false);
}

void MissionLocationSelectionView::NextClick() {
    ClosePopup();
    ShowPopupPart2();
}

void MissionLocationSelectionView::DetailsClick() {
    ClosePopup();
    ShowPopupPart3();
}

void MissionLocationSelectionView::ZoomOnLocation() { OnZoomOnLocation.Invoke(); }

void MissionLocationSelectionView::LeaveLocation() { OnLeaveLocation.Invoke(); }

void MissionLocationSelectionView::ClickStartMission() {
    // Must come before ClosePopup, which resets canStartMission. The button is enabled only with a
    // choice, so the id sent is that of the toggle that is on.
    if (canStartMission) OnAccomodationSelected.Invoke(accomodationSelectedID);
    ClosePopup();
}

// Returns to the first popup for the same location. OnLeaveLocation is not raised, unlike with the
// close buttons and the overlay, and the accommodation choice stays.
void MissionLocationSelectionView::PrevClick() {
    if (leftPanelView != nullptr) leftPanelView->SetVisilityLeftPopup(false, false);
    ClosePopup();
    ShowPopup();
}

// Has the same effect as the close buttons, which run ClosePopup and LeaveLocation as two
// handlers.
void MissionLocationSelectionView::ClickOnOverlay() {
    ClosePopup();
    OnLeaveLocation.Invoke();
}

// A change to off is dropped, so deselecting a pin raises no location event.
void MissionLocationSelectionView::ClickOnLocation(bool value, const std::string& locationID) {
    if (value) OnClickOnLocation.Invoke(locationID);
}

void MissionLocationSelectionView::EnterOnLocation(const std::string& locationID) {
    OnEnterOnLocation.Invoke(locationID);
}

void MissionLocationSelectionView::ExitOnLocation(const std::string& /*locationID*/) { OnExitOnLocation.Invoke(); }

void MissionLocationSelectionView::ClickOnBuilding(const std::string& buildingID) {
    OnClickOnBuilding.Invoke(buildingID);
}

// Runs for each toggle that changes, so switching from one accommodation to another can call it
// twice. Each call works out the choice afresh from the toggles' present state, which makes the
// order of the calls unimportant.
void MissionLocationSelectionView::OnAccomodationToggle(const std::string& /*id*/, bool value) {
    eng::ToggleGroup* group = toggleGroup.Get();
    // With the whole group off, the tap was a deselection and sounds here. A selection sounds
    // further down, where the call with value true plays and the one for the toggle going off
    // stays silent.
    if (PlayFX && (group == nullptr || !group->AnyTogglesOn())) PlayClick();
    SetInteractable(startMissionButton.Get(), false);
    accomodationSelectedID.clear();
    if (group == nullptr) return;
    eng::SceneObject* chosen = nullptr;
    // The group sits on the accommodation container itself, so its children are the toggles made
    // by BuildAccomodations.
    for (eng::SceneObject* child : group->Object().GetChildren()) {
        // Toggles of the previous location stay among the children until the frame ends and could
        // still be on.
        if (child->IsDestroyPending()) continue;
        auto* toggle = child->GetComponent<eng::Toggle>();
        if (toggle != nullptr && toggle->IsOn()) {
            chosen = child;
            break;
        }
    }
    if (chosen == nullptr) return;
    if (PlayFX && value) PlayClick();
    SetInteractable(startMissionButton.Get(), true);
    // The toggle that is on names the choice, not the one whose change is
    // reported: a group may report the old toggle's change to off last.
    accomodationSelectedID = chosen->Name();
    // Comes last, when the id and the button are already set, so that a tutorial step reacting to
    // the choice finds them ready.
    RaiseTutorialHook(&managers::TutorialManager::OnAccommodationSelected);
}

// Reached on each opening of the accommodation popup, but it does nothing once the waiting step
// has been taken off the hook.
void MissionLocationSelectionView::callTutorial() {
    RaiseTutorialHook(&managers::TutorialManager::OnAccommodationPopupShown);
}

}  // namespace jyr::views
