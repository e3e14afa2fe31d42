// The results screen's rows: one per played turn with its indicators, the
// extra-points row, their unlocking and the tutorial hook of the first row.
#include <string>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "mission_screens/MissionBilanView.h"
#include "progression/TutorialManager.h"

namespace jyr::views {

using managers::Sounds;
using utils::UIConsts;

namespace {

// This prefix is a contract between methods: AddTurnToPopup names a row with it plus the turn
// number, so turn 3 becomes "Turn3". AddExtraPointsToPopup rebuilds that name to find the last
// turn, and SetInteractabilityAllTurnElement recognises turn rows by it.
const std::string TURN_PREFIX = "Turn";
// Must not contain TURN_PREFIX, or SetInteractabilityAllTurnElement would take the extra-points
// row for a turn row.
const std::string EXTRA_POINT_NAME = "ExtraPoint";
// From here on the names are looked up as children of the instantiated templates, so they have to
// match the templates letter for letter. A wrong name is not logged; the part is simply skipped.
const std::string ICONS = "Icons";
const std::string ICON_TURN = "IconTurn";
const std::string ICON_EXTRA = "IconExtra";
const std::string TURN_NUMBER = "Turn number";
const std::string VALUE = "Value";
const std::string ROW_CONTENT = "Content";
const std::string SEARCH = "Search";
const std::string TARGET = "Target";
// Serves as the indicator's object name, as the name of its icon, and as the test in
// AddTurnIndicator that hides the value text.
const std::string QTE_INDICATOR = "Qte";

// Only the child of `parent` named `name` stays active.
void ShowOnlyChild(eng::SceneObject* parent, const std::string& name) {
    if (parent == nullptr) return;
    // If no child bears the name, every child ends up hidden, so an indicator type without a
    // matching icon shows no icon at all.
    for (eng::SceneObject* child : parent->GetChildren()) child->SetActive(child->Name() == name);
}

// Gives null both when the child is missing and when it has no text component, so callers that
// write to the result test it first.
eng::Text* TextOf(eng::SceneObject& row, const std::string& name) {
    eng::SceneObject* child = row.FindChild(name);
    return child != nullptr ? child->GetComponent<eng::Text>() : nullptr;
}

// The row's template: the phone variant on phones.
std::string TurnTemplate() { return UIConsts::BILAN_TURN_TEMPLATE; }

}  // namespace

// Builds one row from the template and leaves its search button locked until
// SetInteractabilityAllTurnElement releases it. A missing template or toggle group ends the method
// early with an error logged, while a missing toggle is logged and the rest of the row is still
// filled.
void MissionBilanView::AddTurnToPopup(const LocString& loc_turn, int turnID, int score, bool hasQte,
                                      int nbCardsSelected, int nbCardsUnselected, int nbCombos,
                                      int satisfactionAddedToScore, bool victory) {
    eng::ToggleGroup* group = turnContentToggleGroup.Get();
    eng::SceneObject* row = eng::Instantiate(TurnTemplate(), group != nullptr ? &group->Object() : nullptr);
    if (row == nullptr) {
        utils::JLog::Error(*this, "AddTurnToPopup - Error when instantiate prefab " + TurnTemplate());
        return;
    }
    if (group == nullptr) {
        utils::JLog::Error(*this, "AddTurnToPopup - turnContentToggleGroup is empty");
        // A row with no screen to go to is not left lying at the scene's root.
        eng::Destroy(*row);
        return;
    }
    row->SetName(TURN_PREFIX + std::to_string(turnID));
    eng::RectTransform::Of(*row).localScale = glm::vec3(1.0f);
    if (auto* toggle = row->GetComponent<eng::Toggle>()) {
        toggle->SetGroup(group);
        toggle->SetIsOn(true);
        // Added after SetIsOn(true), so opening the row while it is being built does not reach the
        // tutorial. Later changes of the first row do, and CallTutorial itself ignores them until
        // the screen is unlocked.
        if (turnID == 1) toggle->onValueChanged.Add(this, &MissionBilanView::CallTutorial);
    } else {
        utils::JLog::Error(*this, "AddTurnToPopup - turnGO doesn't have a component toggle");
    }
    SetStateVictorySceneObject(row, victory);
    ShowOnlyChild(row->FindChild(ICONS), ICON_TURN);
    SetLocalisedText(localisationView, TextOf(*row, TURN_NUMBER), loc_turn);
    if (eng::Text* text = TextOf(*row, VALUE)) text->text = std::to_string(score);
    eng::SceneObject* content = row->FindChild(ROW_CONTENT);
    // The "0" is a placeholder that is not shown. It has to be non-empty, because AddTurnIndicator
    // hides the quiz text inside the branch that handles a non-empty value.
    if (hasQte) AddTurnIndicator(content, QTE_INDICATOR, "0", false);
    AddTurnIndicator(content, "CardSelected", std::to_string(nbCardsSelected), false);
    AddTurnIndicator(content, "Card", std::to_string(nbCardsUnselected), false);
    AddTurnIndicator(content, "Cards", std::to_string(nbCombos), false);
    AddTurnIndicator(content, "Satisfaction", std::to_string(satisfactionAddedToScore), false);
    if (eng::SceneObject* search = row->FindChild(SEARCH)) {
        if (auto* button = search->GetComponent<eng::Button>()) {
            button->SetInteractable(false);
            // The handler is attached while the button is still locked, so unlocking later needs
            // just the interactable flag. The turn number is captured by value because this call
            // has long returned when the click comes.
            button->onClick.Add(eng::HandlerKey::Explicit(this), *row, [this, turnID] { ClickOnSearch(turnID); });
        }
    }
}

// Follows the same steps as AddTurnToPopup with three differences: the toggle is opened and then
// locked, the search button is hidden, and the last turn's row is closed first. Call it after the
// turn rows exist, otherwise there is no row to close.
void MissionBilanView::AddExtraPointsToPopup(const LocString& loc_extraPoint, int score, int turnScore, int videoScore,
                                             int satisfactionScore, int budgetScore, int accomodationScore,
                                             int lastTurnID, bool victory) {
    eng::ToggleGroup* group = turnContentToggleGroup.Get();
    eng::SceneObject* row = eng::Instantiate(TurnTemplate(), group != nullptr ? &group->Object() : nullptr);
    if (row == nullptr) {
        utils::JLog::Error(*this, "AddTurn - Error when instantiate prefab " + TurnTemplate());
        return;
    }
    if (group == nullptr) {
        utils::JLog::Error(*this, "AddTurn - turnContentToggleGroup is empty");
        eng::Destroy(*row);
        return;
    }
    row->SetName(EXTRA_POINT_NAME);
    eng::RectTransform::Of(*row).localScale = glm::vec3(1.0f);
    // This row's toggle is not put into the toggle group here, so opening it does not rely on the
    // group to close the last turn. With lastTurnID 4 the row closed is "Turn4".
    CloseLastToggleTurn(TURN_PREFIX + std::to_string(lastTurnID));
    if (auto* toggle = row->GetComponent<eng::Toggle>()) {
        toggle->SetIsOn(true);
        toggle->SetInteractable(false);
    } else {
        utils::JLog::Error(*this, "turnGO doesn't have a component toggle");
    }
    SetStateVictorySceneObject(row, victory);
    ShowOnlyChild(row->FindChild(ICONS), ICON_EXTRA);
    SetLocalisedText(localisationView, TextOf(*row, TURN_NUMBER), loc_extraPoint);
    if (eng::Text* text = TextOf(*row, VALUE)) text->text = std::to_string(score);
    eng::SceneObject* content = row->FindChild(ROW_CONTENT);
    AddTurnIndicator(content, "Turn", std::to_string(turnScore), false);
    AddTurnIndicator(content, "Video", std::to_string(videoScore), false);
    AddTurnIndicator(content, "Satisfaction", std::to_string(satisfactionScore), false);
    AddTurnIndicator(content, "Cost", std::to_string(budgetScore), false);
    AddTurnIndicator(content, "Area", std::to_string(accomodationScore), false);
    if (eng::SceneObject* search = row->FindChild(SEARCH)) search->SetActive(false);
}

// The type does double duty as the object's name and as the name of the icon to keep visible, so a
// new type needs an icon child of the same name in the indicator template. The last parameter has
// no effect.
void MissionBilanView::AddTurnIndicator(eng::SceneObject* parentGO, const std::string& typeIndicator,
                                        const std::string& value, bool /*showIcon*/) {
    eng::SceneObject* indicator = eng::Instantiate(UIConsts::BILAN_INDICATOR_TEMPLATE, parentGO);
    if (indicator == nullptr) {
        utils::JLog::Error(*this,
                           "CreateTurnIndicator - Error when instantiate prefab " + UIConsts::BILAN_INDICATOR_TEMPLATE);
        return;
    }
    indicator->SetName(typeIndicator);
    eng::RectTransform::Of(*indicator).localScale = glm::vec3(1.0f);
    ShowOnlyChild(indicator->FindChild(ICONS), typeIndicator);
    // An empty value leaves the template's own text in place instead of blanking it.
    if (!value.empty()) {
        if (eng::Text* text = TextOf(*indicator, VALUE)) {
            text->text = value;
            // The quiz indicator tells by its icon alone that the turn had a quiz.
            if (typeIndicator == QTE_INDICATOR) text->Object().SetActive(false);
        }
    }
    if (eng::SceneObject* target = indicator->FindChild(TARGET)) target->SetActive(false);
}

void MissionBilanView::SetStateVictorySceneObject(eng::SceneObject* sceneObject, bool victory) {
    if (sceneObject == nullptr) return;
    if (auto* animator = sceneObject->GetComponent<eng::Animator>()) {
        animator->SetTrigger(victory ? UIConsts::TRIGGER_ANIMATOR_WIN : UIConsts::TRIGGER_ANIMATOR_LOST);
    }
}

// Closes the row by sending it a click, the same path a player's tap takes, rather than by setting
// the toggle. A click flips the state, so this counts on the row being open, as AddTurnToPopup
// leaves it. Without a match nothing happens.
void MissionBilanView::CloseLastToggleTurn(const std::string& name) {
    eng::ToggleGroup* group = turnContentToggleGroup.Get();
    if (group == nullptr) return;
    // The rows of the previous screen may still wait for the frame's end to go.
    for (eng::SceneObject* child : group->Object().GetChildren()) {
        // Row names repeat from one screen to the next, so an old "Turn4" can still sit beside the
        // new one. Without the pending test the click could land on the row that is about to go.
        if (child->Name() != name || child->IsDestroyPending()) continue;
        eng::PointerEventData click;
        eng::ExecuteEvents::Execute(child, click, &eng::IPointerClickHandler::OnPointerClick);
        return;
    }
}

// Works on the rows present at the time of the call, so it belongs after the last row has been
// added. Turn rows get their search button switched, while the click sound goes on each row that
// has a toggle.
void MissionBilanView::SetInteractabilityAllTurnElement(bool interactable) {
    eng::ToggleGroup* group = turnContentToggleGroup.Get();
    if (group == nullptr) return;
    for (eng::SceneObject* row : group->Object().GetChildren()) {
        if (row->IsDestroyPending()) continue;
        if (row->Name().find(TURN_PREFIX) != std::string::npos) {
            if (eng::SceneObject* search = row->FindChild(SEARCH)) {
                if (auto* button = search->GetComponent<eng::Button>()) button->SetInteractable(interactable);
            }
        }
        if (auto* toggle = row->GetComponent<eng::Toggle>()) {
            // The sound is attached here and not when the row is built, which keeps the
            // SetIsOn(true) calls of the building methods silent.
            toggle->onValueChanged.Add(eng::HandlerKey::Explicit(this), *row, [this](bool) {
                if (PlayFX) PlayFX(Sounds::clic, false);
            });
        }
    }
}

void MissionBilanView::CallTutorial(bool value) {
    if (!isUnlocked) return;
    StartCoroutine(CallTutorialEndOfAnim(value));
}

eng::Routine MissionBilanView::CallTutorialEndOfAnim(bool value) {
    co_await eng::WaitForSeconds(0.2);
    // This is the state passed in when the toggle changed, not the state after the wait. Closing
    // the row therefore also starts the coroutine, which ends here without effect.
    if (!value) co_return;
    // The managers are looked up after the wait, so no pointer to them has to stay valid across
    // the suspension.
    managers::GlobalManager* registry = managers::GlobalManager::Instance();
    managers::TutorialManager* tutorial = registry != nullptr ? registry->tutorialManager.get() : nullptr;
    if (tutorial == nullptr || tutorial->OnTurnOneDetailsShown.IsEmpty()) co_return;
    managers::TutorialManager::OnNextTutorialStep& hook = tutorial->OnTurnOneDetailsShown;
    // Listeners receive a callback that takes NextTutorialStep off the hook. Once it has run, and
    // if nothing else is subscribed, the IsEmpty test above ends later openings of the first row.
    hook.Invoke([tutorial, &hook] { hook.Remove(tutorial, &managers::TutorialManager::NextTutorialStep); }, {});
}

}  // namespace jyr::views
