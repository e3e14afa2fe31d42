/*
 * Drives the mission's side panel by finding its scene objects once and then changing their texts,
 * pictures and animator triggers on request. Bind fills the references and must run first;
 * InitLocalisation stores the view and the turn wordings that InitLeftPanel needs to write a
 * mission's texts and compute the gauge limits. After that the setters act on whichever widgets
 * were found. Counter animations report back through a FeedbackEndStateMachine callback or a timed
 * coroutine, while a running score lerp is advanced one step a frame by Update, and their ends are
 * raised as events.
 */
#include "mission_views/MissionLeftPanelView.h"

#include <charconv>
#include <cmath>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/HotkeysConsts.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "core/views/ViewText.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mission_screens/MissionSelectionPictures.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "mission_views/InteractionSingleClick.h"
#include "progression/TutorialManager.h"

namespace jyr::views {

using utils::SceneObjectUtils;

namespace {

// Children named with this prefix and a number are the turn pictures: the number is the mission
// length they stand for.
const std::string PICTO_PREFIX = "Picto_x";

// Replaces each occurrence of from, which must not be empty: an empty string is found at each
// position, so the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The whole text as a decimal integer, or false.
bool ParseInt(const std::string& text, int& value) {
    // from_chars stops at the first character it can't use, so comparing its stop position with
    // the end rejects "8b" although 8 was read. On such a partial match value has already been
    // written, so callers must look at the result first.
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

// An unknown picture leaves the sprite that is already there, so a mission without artwork keeps
// the previous image rather than an empty one.
void SetPicture(eng::Image* image, const std::string& picture) {
    if (image != nullptr && MissionPictureExists(picture)) image->sprite = picture;
}

// A sibling position of -1 (or any position past the end) is the last one.
void PlaceAmongSiblings(eng::SceneObject& object, int index) {
    eng::SceneObject* parent = object.Parent();
    // The object already counts among its parent's children here, so the last valid position is
    // the count minus one. With 4 children, -1 and 9 both give 3, while 1 stays 1; without a
    // parent the position is 0.
    const std::size_t last = parent != nullptr && parent->ChildCount() > 0 ? parent->ChildCount() - 1 : 0;
    const std::size_t wanted = index < 0 ? last : std::min(static_cast<std::size_t>(index), last);
    object.SetSiblingIndex(wanted);
}

InteractionSingleClick* SingleClickOf(eng::SceneObject* object) {
    return object != nullptr ? object->GetComponent<InteractionSingleClick>() : nullptr;
}

}  // namespace

// Looks up each widget by its path and stores the result, then prepares what depends on the found
// objects. It can run again on another hierarchy: the map is rebuilt and the overlay handler is
// replaced, not doubled.
void MissionLeftPanelView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    leftPanelAnimator = hierarchy.GetComponent<eng::Animator>(PANEL, true);
    overlayGO = hierarchy.GetSceneObject(OVERLAY, true);
    cardsOverlayGO = hierarchy.GetSceneObject(CARDS_OVERLAY, true);
    travellerProfileButton = hierarchy.GetComponent<eng::Button>(PROFILE_BUTTON, true);
    travellerProfileImage = hierarchy.GetComponent<eng::Image>(PROFILE_BUTTON + "/Picto", true);
    travellerProfilPopupAnimator = hierarchy.GetComponent<eng::Animator>(FEEDBACK_POPUP, true);
    travellerProfilPopupOverlay = hierarchy.GetSceneObject(FEEDBACK_POPUP + "/Overlay", true);
    travellerProfilPopupText = hierarchy.GetComponent<eng::Text>(FEEDBACK_POPUP + "/Popup/Text", true);
    travellerProfilePopupButton =
        hierarchy.GetComponent<eng::Button>(FEEDBACK_POPUP + "/Popup/Profil_Background", true);
    travellerProfilePopupImage =
        hierarchy.GetComponent<eng::Image>(FEEDBACK_POPUP + "/Popup/Profil_Background/Picto", true);
    travellerProfilPopup = hierarchy.GetSceneObject(PROFILE_POPUP, true);
    turnAnimator = hierarchy.GetComponent<eng::Animator>(TURN_INDICATOR, true);
    pictoTurnGO = hierarchy.GetSceneObject(TURN_PICTO, true);
    turnText = hierarchy.GetComponent<eng::Text>(TURN_PICTO + "/Text", true);
    lengthOfStayLogoText = hierarchy.GetComponent<eng::Text>(INDICATORS + "/Turn_Indicator/Value", true);
    budgetAnimator = hierarchy.GetComponent<eng::Animator>(INDICATORS + "/Diamond_Indicator", true);
    budgetText = hierarchy.GetComponent<eng::Text>(INDICATORS + "/Diamond_Indicator/Value", true);
    satisfactionAnimator = hierarchy.GetComponent<eng::Animator>(HAPPY_INDICATOR, true);
    satisfactionGaugeSlider = hierarchy.GetComponent<eng::Slider>(GAUGE, true);
    satisfactionColorImage = hierarchy.GetComponent<eng::Image>(GAUGE_FILL, true);
    satisfactionGaugeValue = hierarchy.GetComponent<eng::Text>(GAUGE_FILL + "/Value/Text", true);
    satisfactionThresholdBonusRect = hierarchy.GetComponent<eng::RectTransform>(GAUGE + "/Max", true);
    satisfactionGaugeSmiley = {hierarchy.GetComponent<eng::Image>(HAPPY_INDICATOR + "/Smiley/Sad", true),
                               hierarchy.GetComponent<eng::Image>(HAPPY_INDICATOR + "/Smiley/Neutral", true),
                               hierarchy.GetComponent<eng::Image>(HAPPY_INDICATOR + "/Smiley/Happy", true)};
    blockMinusImage = hierarchy.GetComponent<eng::Image>(GAUGE_FILL + "/Block_minus", true);
    blockMinusRect = hierarchy.GetComponent<eng::RectTransform>(GAUGE_FILL + "/Block_minus", true);
    blockPlusImage = hierarchy.GetComponent<eng::Image>(GAUGE_FILL + "/Block_plus", true);
    blockPlusRect = hierarchy.GetComponent<eng::RectTransform>(GAUGE_FILL + "/Block_plus", true);
    scoreAnimator = hierarchy.GetComponent<eng::Animator>(INDICATORS + "/Target_Indicator", true);
    scoreText = hierarchy.GetComponent<eng::Text>(INDICATORS + "/Target_Indicator/Value", true);
    scoreTurnGO = hierarchy.GetSceneObject(SCORE_TURN, true);
    scoreTurnText = hierarchy.GetComponent<eng::Text>(SCORE_TURN + "/Content/Value", true);
    backgroundImage = hierarchy.GetComponent<eng::Image>(PROFILE_POPUP + "/Bandeau/Background", true);
    travellerProfileImageForPanel =
        hierarchy.GetComponent<eng::Image>(PROFILE_POPUP + "/Bandeau/Background/Profil_image", true);
    closeLeftPanelButton = hierarchy.GetComponent<eng::Button>(PROFILE_POPUP + "/Close_Button", true);
    titletext = hierarchy.GetComponent<eng::Text>(PROFILE_POPUP + "/Title_Text", true);
    travellerProfileText = hierarchy.GetComponent<eng::Text>(PROFILE_POPUP + "/Info_Profil/Text", true);
    motivationText = hierarchy.GetComponent<eng::Text>(PROFILE_POPUP + "/Info_Purpose/Text", true);
    budgetTextForPanel = hierarchy.GetComponent<eng::Text>(PROFILE_POPUP + "/Info_Budget/Text", true);
    appetenceToTravelText = hierarchy.GetComponent<eng::Text>(PROFILE_POPUP + "/Info_Travel/Text", true);
    lengthOfStayText = hierarchy.GetComponent<eng::Text>(PROFILE_POPUP + "/Info_Stopover/Text", true);
    locationText = hierarchy.GetComponent<eng::Text>(PROFILE_POPUP + "/Info_Hotel/Text", true);
    locationGO = hierarchy.GetSceneObject(PROFILE_POPUP + "/Info_Hotel", true);
    consigneText = hierarchy.GetComponent<eng::Text>(PROFILE_POPUP + "/Consigne/Consigne_Text", true);
    consigneAnimator = hierarchy.GetComponent<eng::Animator>(CONSIGNE, true);
    infoText = hierarchy.GetComponent<eng::Text>(PROFILE_POPUP + "/Info_Text", true);
    satisfactionFeedbackGoodPathAnimations =
        hierarchy.GetComponent<ParticlePathAnimation>(FEEDBACKS + "/Happiness_FeedbackGood", true);
    satisfactionFeedbackBadPathAnimations =
        hierarchy.GetComponent<ParticlePathAnimation>(FEEDBACKS + "/Happiness_FeedbackBad", true);
    budgetFeedbackDiamondPathAnimations =
        hierarchy.GetComponent<ParticlePathAnimation>(FEEDBACKS + "/Diamond_FeedbackGood", true);
    BindFlights();

    // Emptied first, otherwise a second binding would report each picture as a duplicate and keep
    // the entries of the earlier scene.
    turnGOBynumberMaxTurn.clear();
    if (eng::SceneObject* pictos = pictoTurnGO.Get()) {
        for (eng::SceneObject* child : pictos->GetChildren()) {
            const std::string& name = child->Name();
            if (name.find(PICTO_PREFIX) == std::string::npos) continue;
            int turns = 0;
            // The name without its prefix must be a whole number: "Picto_x8" gives the key 8,
            // while "Picto_x8_old" leaves "8_old" and is skipped without an error.
            if (!ParseInt(ReplaceAll(name, PICTO_PREFIX, ""), turns)) continue;
            // Of two children with the same number, the first in child order is kept and the later
            // one is only logged.
            if (turnGOBynumberMaxTurn.contains(turns)) {
                utils::JLog::Error(*this, "Bind - " + name + " already exist");
                continue;
            }
            turnGOBynumberMaxTurn[turns] = child;
        }
    }
    if (eng::Slider* slider = satisfactionGaugeSlider.Get()) {
        // Measured from the slider's own rectangle, so the slider must be found before this point.
        satisfactionGaugeHeight = eng::RectTransform::Of(slider->Object()).GetSize().y;
    }
    if (eng::SceneObject* scoreTurn = scoreTurnGO.Get()) {
        if (auto* title = scoreTurn->GetComponentInChildren<eng::Text>(true)) title->text = SCORE_TURN_TITLE;
    }
    if (eng::Text* text = consigneText.Get()) text->text = FIRST_CONSIGNE;
    if (InteractionSingleClick* click = SingleClickOf(overlayGO.Get())) {
        // Removing before adding keeps a single subscription when Bind runs more than once, so one
        // tap closes the popup once.
        click->OnClick.Remove(this, &MissionLeftPanelView::HandleOverlayClick);
        click->OnClick.Add(this, &MissionLeftPanelView::HandleOverlayClick);
    }
}

// Must run before InitLeftPanel, which writes its texts through this view and builds the length of
// stay from these two wordings. The view is kept as a plain pointer, so it has to outlive its use
// here.
void MissionLeftPanelView::InitLocalisation(LocalisationView* view, const LocString& turn, const LocString& turns,
                                            const LocString& missionProfile) {
    localisationView = view;
    loc_turn = turn;
    loc_turns = turns;
    SetLocalisedText(localisationView, infoText.Get(), missionProfile);
}

// Resets the panel for a new mission: button handlers, pictures, texts, gauge bounds and limits,
// and counters. The limits arrive in the same units as the satisfaction bounds and are stored as
// fractions of the range between them.
void MissionLeftPanelView::InitLeftPanel(const std::string& missionID, const LocString& loc_title, int numberOfTurnMax,
                                         const LocString& loc_lengthOfStay, const std::string& budget,
                                         const LocString& loc_travellerProfile,
                                         const std::vector<LocString>& loc_motivations,
                                         const LocString& loc_appetenceToTravel, int satisfactionMinimum,
                                         int satisfactionMaximum, int limitLose, int limitWin) {
    // A popup left open by the previous mission would otherwise make the first opening of this one
    // be ignored.
    isAlreadyOpenLeftPopup = false;
    // Replaced, not added again: after any number of missions one tap opens or closes once.
    const auto listen = [this](eng::Button* button, int slot, bool open) {
        if (button == nullptr) return;
        // Each button gets its own slot number, and the same view and slot form the same key on
        // the next mission, which is how Remove finds the earlier lambda.
        const eng::HandlerKey key = eng::HandlerKey::Explicit(this, slot);
        button->onClick.Remove(key);
        button->onClick.Add(key, *this, [this, open] { SetVisilityLeftPopup(open, false); });
    };
    listen(closeLeftPanelButton.Get(), 0, false);
    listen(travellerProfileButton.Get(), 1, true);
    listen(travellerProfilePopupButton.Get(), 2, true);

    const std::string masked = PROFILE_PICTURES + missionID + "_masked";
    SetPicture(travellerProfileImage.Get(), masked);
    SetPicture(travellerProfilePopupImage.Get(), masked);

    // With a maximum of 8, a plural wording "XXX turns" becomes "8 turns". A maximum of 1 or less
    // takes the singular wording as it stands, with no number put in.
    const std::string turnsText =
        numberOfTurnMax > 1 ? ReplaceAll(loc_turns.content, "XXX", std::to_string(numberOfTurnMax)) : loc_turn.content;
    // Only the content is extended with the turns; the identifier stays that of the length of
    // stay.
    SetLocalisedText(localisationView, lengthOfStayText.Get(),
                     LocString{loc_lengthOfStay.content + " - " + turnsText, loc_lengthOfStay.id});

    // The budget is shown here as the ready-made text of the mission; a later SetBudget replaces
    // it with a plain number.
    if (eng::Text* text = budgetText.Get()) text->text = budget;
    satisfactionMin = satisfactionMinimum;
    satisfactionMax = satisfactionMaximum;
    const int range = satisfactionMax - satisfactionMin;
    // Equal bounds would mean dividing by zero below, so both limits take a fixed 0 instead.
    if (range == 0) {
        // Nothing to place the limits on: they sit at the start of the gauge.
        utils::JLog::Error(*this, "InitLeftPanel - mission " + missionID +
                                      " has the same satisfaction minimum and maximum (" +
                                      std::to_string(satisfactionMin) + ")");
        satisfactionLimitLose = 0.0f;
        satisfactionLimitWin = 0.0f;
    } else {
        // With bounds 0 and 200, a defeat limit of 50 gives 0.25 and a bonus threshold of 150
        // gives 0.75. The casts come before the division because an integer division would turn
        // both into 0. Nothing is clamped: a limit outside the bounds gives a fraction below 0 or
        // above 1.
        satisfactionLimitLose = static_cast<float>(limitLose - satisfactionMin) / static_cast<float>(range);
        satisfactionLimitWin = static_cast<float>(limitWin - satisfactionMin) / static_cast<float>(range);
    }
    if (eng::RectTransform* marker = satisfactionThresholdBonusRect.Get()) {
        constexpr float min = utils::UIConsts::MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MIN;
        // Interpolates between the two end positions: a fraction of 0 puts the marker at the
        // minimum, 1 at the maximum, and 0.75 three quarters of the way along.
        marker->anchoredPosition.x =
            min + satisfactionLimitWin * (utils::UIConsts::MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MAX - min);
    }

    SetActiveSatisfactionGauge(false);
    InitGaugeHatching();
    // Called once the mission's bounds are stored, since the gauge is laid out over that range;
    // the starting value is the maximum.
    SetSatisfactionGauge(satisfactionMax);
    // The text has to be a plain integer, because SetScoreWithLerp reads its starting value back
    // from it.
    if (eng::Text* text = scoreText.Get()) text->text = "0";
    if (eng::SceneObject* scoreTurn = scoreTurnGO.Get()) scoreTurn->SetActive(false);
    if (eng::Text* text = scoreTurnText.Get()) text->text = "0";

    // The popup takes the plain portrait, whereas the two buttons above take the one with the
    // "_masked" suffix.
    SetPicture(travellerProfileImageForPanel.Get(), PROFILE_PICTURES + missionID);
    SetLocalisedText(localisationView, titletext.Get(), loc_title);
    SetLocalisedText(localisationView, travellerProfileText.Get(), loc_travellerProfile);
    SetLocalisedText(localisationView, appetenceToTravelText.Get(), loc_appetenceToTravel);
    // Contents and identifiers are joined in step with the same separator, so that both list the
    // motivations in the same order. Two motivations give "A, B"; an empty list gives two empty
    // strings.
    LocString joined{"", ""};
    for (std::size_t i = 0; i < loc_motivations.size(); ++i) {
        if (i > 0) {
            joined.content += ", ";
            joined.id += ", ";
        }
        joined.content += loc_motivations[i].content;
        joined.id += loc_motivations[i].id;
    }
    SetLocalisedText(localisationView, motivationText.Get(), joined);
    if (eng::Text* text = budgetTextForPanel.Get()) text->text = budget;
    // The hotel line stays hidden until SetLocation has something to write in it.
    if (eng::SceneObject* line = locationGO.Get()) line->SetActive(false);
}

// Unlike SetVisibilityLeftPanel(true), this also fires the trigger that turns the popup off. It
// sets triggers only and leaves isAlreadyOpenLeftPopup as it was.
void MissionLeftPanelView::ShowWithoutPopup() {
    if (eng::Animator* animator = leftPanelAnimator.Get()) {
        animator->SetTrigger("PopupOFF");
        animator->SetTrigger("Show");
    }
}

void MissionLeftPanelView::SetVisibilityLeftPanel(bool visibility) {
    if (eng::Animator* animator = leftPanelAnimator.Get()) animator->SetTrigger(visibility ? "Show" : "Hide");
}

// Opens or closes the profile popup and tells the tutorial about it. A second opening is ignored,
// so the tutorial hook doesn't fire twice for it; a closing goes through even if the popup is
// already closed. Without the panel's animator nothing happens and the flag keeps its value.
void MissionLeftPanelView::SetVisilityLeftPopup(bool visibility, bool isZoomView) {
    eng::Animator* animator = leftPanelAnimator.Get();
    if (animator == nullptr) return;
    if (visibility && isAlreadyOpenLeftPopup) return;
    // A trigger can stay pending in the animator until a transition uses it. Clearing the opposite
    // one keeps a quick close and reopen from playing the stale request afterwards.
    animator->ResetTrigger(visibility ? "PopupHide" : "PopupShow");
    animator->SetTrigger(visibility ? "PopupShow" : "PopupHide");
    isAlreadyOpenLeftPopup = visibility;
    // In the zoom view the popup moves in the same way, but the tutorial is not told.
    if (isZoomView) return;
    managers::GlobalManager* registry = managers::GlobalManager::Instance();
    managers::TutorialManager* tutorial = registry != nullptr ? registry->tutorialManager.get() : nullptr;
    if (tutorial == nullptr) return;
    managers::TutorialManager::OnNextTutorialStep& hook =
        visibility ? tutorial->OnCharacsShown : tutorial->OnCharacsClosed;
    // The hook is handed an action that unsubscribes NextTutorialStep from this same hook, so
    // whoever runs it stops this popup from advancing the tutorial again. It captures the hook by
    // reference, which is a member of the tutorial manager and not a local copy.
    hook.Invoke([tutorial, &hook] { hook.Remove(tutorial, &managers::TutorialManager::NextTutorialStep); }, {});
}

// Turns the closing tap on the overlay on or off. Repeated calls with the same value change
// nothing, because the handler is removed first in both cases.
void MissionLeftPanelView::EnableOverlayInteraction(bool enable) {
    // The overlay reference may be empty, for instance when nothing was found while binding, so it
    // is looked up again in the UI scene's hierarchy.
    if (!overlayGO) {
        if (auto* views = managers::GlobalViewsManager::Instance()) {
            if (auto hierarchy = views->GetSceneObjectHierarchyFromUIScene()) {
                overlayGO = hierarchy->GetSceneObject(OVERLAY, true);
            }
        }
    }
    InteractionSingleClick* click = SingleClickOf(overlayGO.Get());
    if (click == nullptr) return;
    click->OnClick.Remove(this, &MissionLeftPanelView::HandleOverlayClick);
    if (enable) click->OnClick.Add(this, &MissionLeftPanelView::HandleOverlayClick);
}

// Lends the profile popup to another parent (isreplaced false) or brings it back (true). Lending
// at position 3 with a requested index of -1 puts it last under the borrower; the return puts it
// back at 3 and ignores the index passed in. Each lending should be followed by its return, since
// a second lending overwrites the saved place.
void MissionLeftPanelView::setParent(eng::SceneObject* parent, bool isreplaced, int locIndexInSiblings) {
    eng::SceneObject* popup = travellerProfilPopup.Get();
    if (popup == nullptr || parent == nullptr) return;
    eng::RectTransform& rect = eng::RectTransform::Of(*popup);
    if (!isreplaced) {
        // Read before the parent changes: afterwards the position and anchoring would be relative
        // to the borrower.
        indexInSiblings = static_cast<int>(popup->GetSiblingIndex());
        homePlacement = HomePlacement{rect.Anchoring(), rect.localScale};
    }
    rect.SetParent(parent, true);
    // Lent while its new parent may still be opening (scaled 0), the popup comes
    // back to the place it had in the panel rather than to where the lending left it.
    if (isreplaced && homePlacement) {
        rect.SetAnchoring(homePlacement->anchoring);
        rect.localScale = homePlacement->scale;
        // The saved placement serves for one return only, so a repeated return doesn't move the
        // popup back to an old position.
        homePlacement.reset();
    }
    PlaceAmongSiblings(*popup, isreplaced ? indexInSiblings : locIndexInSiblings);
}

void MissionLeftPanelView::setCloseLeftPanelButtonActive(bool active) {
    if (eng::Button* button = closeLeftPanelButton.Get()) button->Object().SetActive(active);
}

void MissionLeftPanelView::SetActiveOverlay(bool active) {
    if (eng::SceneObject* overlay = overlayGO.Get()) overlay->SetActive(active);
}

// Shows the hotel line hidden by InitLeftPanel or ClearLocation and fills it. If the text widget
// is absent the line isn't shown at all, so no empty row appears.
void MissionLeftPanelView::SetLocation(const LocString& location) {
    eng::Text* text = locationText.Get();
    if (text == nullptr) return;
    if (eng::SceneObject* line = locationGO.Get()) line->SetActive(true);
    SetLocalisedText(localisationView, text, location);
}

// Hides the row but leaves its text, which the next SetLocation overwrites.
void MissionLeftPanelView::ClearLocation() {
    if (eng::SceneObject* line = locationGO.Get()) line->SetActive(false);
}

void MissionLeftPanelView::SetContentClientPopup(const LocString& content) {
    SetLocalisedText(localisationView, travellerProfilPopupText.Get(), content);
}

void MissionLeftPanelView::SetVisibilityClientPopup(bool visibility) {
    if (eng::Animator* animator = travellerProfilPopupAnimator.Get()) {
        animator->SetTrigger(visibility ? "Show" : "Hide");
    }
}

void MissionLeftPanelView::SetVisibilityClientPopupOverlay(bool visibility) {
    if (eng::SceneObject* overlay = travellerProfilPopupOverlay.Get()) overlay->SetActive(visibility);
}

void MissionLeftPanelView::SetInterractibilityProfileButton(bool interactable) {
    if (eng::Button* button = travellerProfileButton.Get()) button->SetInteractable(interactable);
}

void MissionLeftPanelView::SetInterractibilityTravellerProfileButton(bool interactable) {
    if (eng::Button* button = travellerProfilePopupButton.Get()) button->SetInteractable(interactable);
}

void MissionLeftPanelView::SetVisibilityConsigne(bool visibility) {
    if (eng::Animator* animator = consigneAnimator.Get()) animator->SetTrigger(visibility ? "Show" : "Hide");
}

void MissionLeftPanelView::SetVisibilityTurns(bool visibility) {
    eng::Animator* animator = turnAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "Turn Animator is empty");
        return;
    }
    animator->SetTrigger(visibility ? "Show" : "Hide");
}

// For turn 3 of 8 this writes "3/8", shows the picture stored under 8 and fires the trigger
// "Turn3", so the animator needs a trigger for each turn number that is passed in.
void MissionLeftPanelView::SetVisualNumberOfTurns(int turn, int maxTurn) {
    if (eng::Text* text = turnText.Get()) text->text = std::to_string(turn) + "/" + std::to_string(maxTurn);
    // All pictures are hidden first, since the previous mission may have had another length and
    // left its own picture on.
    for (auto& [turns, picto] : turnGOBynumberMaxTurn) {
        if (eng::SceneObject* object = picto.Get()) object->SetActive(false);
    }
    const auto found = turnGOBynumberMaxTurn.find(maxTurn);
    // Without a picture for this length the counter text is already updated, but no picture is
    // shown and no turn animation starts.
    if (found == turnGOBynumberMaxTurn.end() || !found->second) {
        utils::JLog::Error(*this, "SetVisualNumberOfTurns - Number of turn max " + std::to_string(maxTurn) +
                                      " doesn't exist in turnGOBynumberMaxTurn");
        return;
    }
    found->second->SetActive(true);
    if (eng::SceneObject* pictos = pictoTurnGO.Get()) {
        // The animator sits on the parent of the pictures, not on the picture that was just shown.
        if (auto* animator = pictos->GetComponent<eng::Animator>()) animator->SetTrigger("Turn" + std::to_string(turn));
    }
}

void MissionLeftPanelView::SetLengthOfStayLogo(int lengthOfStay) {
    if (eng::Text* text = lengthOfStayLogoText.Get()) text->text = std::to_string(lengthOfStay);
}

// Writes the new amount at once, whether or not the animation runs. With makeAnim the end of the
// animation is reported through OnEndAnimationBudget; without it that event isn't raised here.
void MissionLeftPanelView::SetBudget(int budget, bool makeAnim) {
    if (eng::Animator* animator = budgetAnimator.Get(); makeAnim && animator != nullptr) {
        if (auto* end = animator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
            // Earlier subscriptions are dropped before the new one is added, so one animation
            // raises one end event, and this is done before the trigger so that the end can't be
            // missed.
            end->ResetEventOnAnimationEnd();
            end->OnAnimationEnd.Add(this, &MissionLeftPanelView::AnimationBudgetEnded);
        } else {
            utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + WidgetText(animator));
            // With no behaviour to report the end, the event is raised immediately so that a
            // caller waiting on it can go on. Listeners then run before the new amount is written
            // below.
            OnEndAnimationBudget.Invoke();
        }
        animator->SetTrigger("ValueChanged");
    }
    if (eng::Text* text = budgetText.Get()) {
        text->text = std::to_string(budget);
    } else {
        utils::JLog::Error(*this, "budgetText is empty");
    }
}

// Works like SetBudget for the score. The lerp and the timed animation call it with makeAnim
// false, because they raise their own end events and a "ValueChanged" animation would add another.
void MissionLeftPanelView::SetScore(int score, bool makeAnim) {
    if (eng::Animator* animator = scoreAnimator.Get(); makeAnim && animator != nullptr) {
        if (auto* end = animator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
            end->ResetEventOnAnimationEnd();
            end->OnAnimationEnd.Add(this, &MissionLeftPanelView::AnimationScoreEnded);
        } else {
            utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + WidgetText(animator));
            OnEndAnimationScore.Invoke();
        }
        animator->SetTrigger("ValueChanged");
    }
    if (eng::Text* text = scoreText.Get()) {
        text->text = std::to_string(score);
    } else {
        utils::JLog::Error(*this, "scoreText is empty");
    }
}

void MissionLeftPanelView::SetScorePosition(ScorePosition position) {
    if (eng::Animator* animator = scoreAnimator.Get()) {
        animator->SetTrigger(position == ScorePosition::Feedback ? "Feedback" : "Normal");
    }
}

// The score changes immediately; only its stay in the feedback position lasts for the given number
// of seconds. OnEndAnimationScore comes from the coroutine here rather than from the animator.
void MissionLeftPanelView::SetScoreWithControlledAnimation(int score, float time) {
    SetScorePosition(ScorePosition::Feedback);
    SetScore(score, false);
    StartCoroutine(ScoreBackToNormalAfter(time));
}

eng::Routine MissionLeftPanelView::ScoreBackToNormalAfter(float time) {
    co_await eng::WaitForSeconds(time);
    // The counter is sent back to its normal position before the event, so a listener that moves
    // it again has the last word.
    SetScorePosition(ScorePosition::Normal);
    OnEndAnimationScore.Invoke();
}

// Prepares a count from the number on screen to the target, which Update then carries out. Calling
// it during a running count restarts from the value shown at that moment, and a single
// OnEndLerpScore follows for the last target.
void MissionLeftPanelView::SetScoreWithLerp(int targetScore) {
    eng::Text* text = scoreText.Get();
    if (text == nullptr) {
        utils::JLog::Error(*this, "ChangeValueScoreInLerp - scoreText is empty");
        return;
    }
    int shown = 0;
    if (!ParseInt(text->text, shown)) {
        utils::JLog::Error(*this, "ChangeValueScoreInLerp - sScore is not an int");
        return;
    }
    SetScorePosition(ScorePosition::Feedback);
    currentScore = shown;
    deltaLerp_Score = static_cast<float>(shown);
    targetValue_Score = targetScore;
    // If the shown value already equals the target this is false, and the first step ends the
    // count on the target.
    isSuperior_Score = shown < targetScore;
    lerpActive_Score = true;
}

void MissionLeftPanelView::StepScoreLerp() {
    // At 150 points a second a frame of 0.02 s moves the score by 3, so going from 120 to 200
    // takes a little over half a second.
    const float step = deltaSpeed_Score * eng::Runtime::Get().time.deltaTime;
    deltaLerp_Score += isSuperior_Score ? step : -step;
    // The running value keeps its fraction and only the displayed one is cut to a whole number. A
    // step of 0.6 would otherwise be lost on each short frame and the count would never move.
    int shown = static_cast<int>(std::trunc(deltaLerp_Score));
    bool ended = false;
    // The score is never shown below zero: counting from 2 to 0 with a step of 3 reaches -1, which
    // is shown as 0 and ends the count.
    if (shown < 0) {
        shown = 0;
        ended = true;
    } else if ((isSuperior_Score && shown >= targetValue_Score) || (!isSuperior_Score && shown <= targetValue_Score)) {
        // A step can overshoot, for example 201 for a target of 200, so the last value is set to
        // the target exactly.
        shown = targetValue_Score;
        ended = true;
    }
    currentScore = shown;
    SetScore(shown, false);
    if (!ended) return;
    // Cleared before the event is raised, so a listener that starts another count from it is not
    // switched off again.
    lerpActive_Score = false;
    SetScorePosition(ScorePosition::Normal);
    OnEndLerpScore.Invoke();
}

// Plays the score animation that belongs to the card itself: the value is written on the card's
// "ScoreFeedback" child, not on the panel's score counter. The end is reported through
// OnEndAnimationScoreTurn.
void MissionLeftPanelView::LaunchScoreTurnFeedback(eng::SceneObject* cardObject, const std::string& value) {
    if (cardObject == nullptr) {
        utils::JLog::Error(*this, "CardGO is empty");
        return;
    }
    eng::SceneObject* feedback =
        SceneObjectUtils::GetSceneObjectInChildrenRecursivly(cardObject, "ScoreFeedback", false);
    eng::Animator* animator = feedback != nullptr ? feedback->GetComponent<eng::Animator>() : nullptr;
    if (animator == nullptr) {
        utils::JLog::Error(*this, "There are no animator on animator of card " + cardObject->Name());
        return;
    }
    // The end callback and the text are both in place before "GO" is fired, so the animation
    // starts with the right value and its end is caught. Without the behaviour the end is reported
    // at once.
    if (auto* end = animator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
        end->ResetEventOnAnimationEnd();
        end->OnAnimationEnd.Add(this, &MissionLeftPanelView::AnimationScoreTurnEnded);
    } else {
        utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + WidgetText(animator));
        OnEndAnimationScoreTurn.Invoke();
    }
    if (auto* text = SceneObjectUtils::GetComponentInChildren<eng::Text>(feedback, "Value", true, false, false, 0, 0)) {
        text->text = value;
    }
    animator->SetTrigger("GO");
}

void MissionLeftPanelView::SetActiveSatisfactionGauge(bool active) {
    // The gauge is reached through its animator's object, so the whole indicator goes on or off,
    // smileys included.
    if (eng::Animator* gauge = satisfactionAnimator.Get()) gauge->Object().SetActive(active);
}

void MissionLeftPanelView::ReadTranslatorChord() {
    if (!enableDebugForTrad || !utils::HotkeysConsts::localisationCodesEnabled) return;
    const eng::InputState& input = eng::Input::State();
    // Fires when Page Down is released while A and W are held, rather than on each frame the keys
    // are down. Both this view's switch and the global one must be on.
    if (input.GetKey(eng::KeyCode::A) && input.GetKey(eng::KeyCode::W) && input.GetKeyUp(eng::KeyCode::PageDown)) {
        OnPassFeedback.Invoke();
    }
}

// Advances whichever lerps are active by one frame. A lerp started by a setter therefore makes its
// first move in a later pass through here, and a finished one costs only its flag test.
void MissionLeftPanelView::Update() {
    if (lerpActive_SatisfactionHatching) StepHatchingLerp();
    if (lerpActive_SatisfactionGauge) StepGaugeLerp();
    if (lerpActive_Score) StepScoreLerp();
    ReadTranslatorChord();
}

}  // namespace jyr::views
