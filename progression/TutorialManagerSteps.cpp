// The steps of a tutorial: installing them on their hooks, showing the next
// one when a hook fires, and closing the step panel.
#include <algorithm>
#include <utility>

#include "core/log/JLog.h"
#include "core/managers/SoundManager.h"
#include "core/views/LocalisedText.h"
#include "data/managers/LocalisationManager.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mission/EffectManager.h"
#include "progression/TutorialManager.h"
#include "progression/TutorialSceneObjects.h"

namespace jyr::managers {

using utils::JLog;

using LocTutoStep = model::LocMarevoConsts::Loc_Tuto_Step;

void TutorialManager::InitSteps(const Steps& steps, const std::string& missionId) {
    currentMissionID = missionId;
    std::vector<std::shared_ptr<model::TutorialStep>> queue;
    if (steps) {
        for (const auto& step : *steps) {
            if (step) queue.push_back(step);
        }
    }
    std::stable_sort(queue.begin(), queue.end(),
                     [](const auto& left, const auto& right) { return left->CompareTo(*right) < 0; });
    tutorialStepFIFO = std::move(queue);
    for (const auto& step : tutorialStepFIFO) {
        OnNextTutorialStep* hook = FindHook(step->eventId);
        if (hook == nullptr) {
            JLog::Error(*this, "InitSteps - the step " + step->id + " waits for no hook named '" + step->eventId + "'");
            continue;
        }
        *hook = GetByName(this, "NextTutorialStep");
    }
}

void TutorialManager::NextTutorialStep(std::function<void()> NextFunc, std::vector<std::any> args) {
    // Whatever goes wrong below, the caller's continuation runs: the game must go on.
    auto goOn = [&NextFunc] {
        if (NextFunc) NextFunc();
    };
    if (tutoStepContainer) OnNextClicked();
    if (tutorialStepFIFO.empty()) {
        JLog::Warning(*this, "NextTutorialStep - a hook fired while no tutorial step waits");
        goOn();
        return;
    }
    const std::shared_ptr<model::TutorialStep> step = tutorialStepFIFO.front();
    const std::size_t waiting = tutorialStepFIFO.size();
    if (FindHook(step->eventId) == nullptr) {
        JLog::Error(*this, "NextTutorialStep - the step " + step->id + " waits for no hook named '" + step->eventId +
                               "'; it is skipped");
        RemoveShownStep(step);
        goOn();
        return;
    }

    eng::SceneObject* containerGO = container.Get();
    eng::SceneObject* panel = containerGO ? containerGO->FindChild(step->id) : nullptr;
    eng::SceneObject* textGO = panel ? panel->FindChild(TUTORIAL_STEP_TEXT) : nullptr;
    eng::Text* text = textGO ? textGO->GetComponent<eng::Text>() : nullptr;
    eng::SceneObject* nextButton = panel ? panel->FindChild(TUTORIAL_NEXT_BUTTON) : nullptr;
    // A Next button that cannot be pressed would hold the game for good.
    if (panel == nullptr || text == nullptr || nextButton == nullptr || nextButton->GetComponent<eng::Button>() == nullptr) {
        JLog::Error(*this, "NextTutorialStep - the step " + step->id + " has no panel with a 'Text' and a 'NextButton' under '" +
                               std::string(TUTORIAL_CONTAINER) + "'; it is skipped");
        RemoveShownStep(step);
        goOn();
        return;
    }

    SetOverlayVisible(step->isOverlayActive);
    tutoStepContainer = panel;
    tutoText = text;
    ShowStepText(*step);
    panel->SetActive(true);
    tutoButton = nextButton;

    const bool hasElement = !step->clickableLement.empty();
    const bool nextStepSameHook = waiting > 1 && tutorialStepFIFO[1]->eventId == step->eventId;
    if (nextStepSameHook) {
        // The following step answers the same firing: Next shows it, and the
        // continuation waits for the last of them.
        ShowNextButton([this, step, NextFunc, args] {
            if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
            OnNextClicked();
            NextTutorialStep(NextFunc, args);
            ApplyStepEffects(*step);
        });
    } else if (!hasElement && step->isOverlayActive) {
        ShowNextButton([this, step, NextFunc] {
            if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
            OnNextClicked();
            if (NextFunc) NextFunc();
            ApplyStepEffects(*step);
        });
    } else if (hasElement) {
        SetNextButtonVisible(false);
        if (!LayInvisibleButton(step, NextFunc, args)) {
            // Nothing to press: the step cannot hold the game, so it goes at once.
            OnNextClicked();
            RemoveShownStep(step);
            goOn();
            return;
        }
    } else {
        // Nothing to press and nothing covered: the panel stays up while the game goes on.
        SetOverlayVisible(false);
        SetNextButtonVisible(false);
        // NOTE: the step leaves the queue before the continuation runs, so a
        // hook the continuation fires shows the next step rather than this one
        // again (which would lose the next step, or empty the queue twice).
        RemoveShownStep(step);
        goOn();
    }

    if (eng::Animator* animator = panel->GetComponent<eng::Animator>()) animator->SetTrigger(TRIGGER_SHOW);
    RemoveShownStep(step);
}

void TutorialManager::RemoveShownStep(const std::shared_ptr<model::TutorialStep>& step) {
    // Only the shown step goes, and only once: a re-entered call may have moved the queue on.
    if (!tutorialStepFIFO.empty() && tutorialStepFIFO.front() == step) tutorialStepFIFO.erase(tutorialStepFIFO.begin());
}

void TutorialManager::ShowStepText(const model::TutorialStep& step) {
    LocalisationManager* loc = localisationManager();
    if (loc == nullptr) return;
    const bool mapTutorial = currentMissionID.empty();
    auto lookUp = [&](LocTutoStep value) {
        return mapTutorial ? loc->GetMapLoc_Value(step.id, value)
                           : loc->GetMissionLoc_Value(currentMissionID, value, step.id);
    };
    views::LocString shown = lookUp(LocTutoStep::TutoTextMobile);
    if (shown.content == "ERROR") shown = lookUp(LocTutoStep::TutoText);
    views::SetLocalisedText(localisationView.Get(), tutoText.Get(), shown);
}

void TutorialManager::ShowNextButton(std::function<void()> onClick) {
    eng::SceneObject* buttonGO = tutoButton.Get();
    eng::Button* button = buttonGO ? buttonGO->GetComponent<eng::Button>() : nullptr;
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.Add(eng::HandlerKey::Explicit(this), *this, std::move(onClick));
    SetNextButtonVisible(true);
}

void TutorialManager::SetNextButtonVisible(bool visible) {
    if (eng::SceneObject* buttonGO = tutoButton.Get()) buttonGO->SetActive(visible);
}

void TutorialManager::SetOverlayVisible(bool visible) {
    if (eng::SceneObject* overlayGO = overlay.Get()) overlayGO->SetActive(visible);
}

void TutorialManager::OnNextClicked() {
    SetNextButtonVisible(false);
    eng::SceneObject* panel = tutoStepContainer.Get();
    if (panel != nullptr) {
        eng::Animator* animator = panel->GetComponent<eng::Animator>();
        if (animator != nullptr && animator->IsInitialized()) animator->SetTrigger(TRIGGER_HIDE);
        // The panel goes before the overlay, so it disappears at once.
        panel->SetActive(false);
    }
    SetOverlayVisible(false);
}

void TutorialManager::CloseTutoPopups() {
    if (tutoStepContainer) OnNextClicked();
}

void TutorialManager::ApplyEffect(const std::vector<std::string>& effectsIds) {
    EffectManager* effects = effectManager();
    if (effects == nullptr) return;
    for (const std::string& id : effectsIds) effects->ApplyEffect(id);
}

void TutorialManager::ApplyStepEffects(const model::TutorialStep& step) {
    if (step.effectsIds) ApplyEffect(*step.effectsIds);
}

}  // namespace jyr::managers
