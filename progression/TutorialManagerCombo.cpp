// The one-off explanation of combos, shown for the first combo of a run.
#include "core/views/LocalisedText.h"
#include "data/managers/LocalisationManager.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/log/JLog.h"
#include "progression/TutorialManager.h"
#include "progression/TutorialSceneObjects.h"

namespace jyr::managers {

using utils::JLog;

void TutorialManager::ShowTutoComboPopup(std::function<void()> NextFunc, std::vector<std::any> /*args*/) {
    eng::SceneObject* containerGO = container.Get();
    eng::SceneObject* combo = containerGO ? containerGO->FindChild(TUTORIAL_COMBO) : nullptr;
    eng::SceneObject* nextGO = combo ? combo->FindChild(TUTORIAL_NEXT_BUTTON) : nullptr;
    eng::Button* next = nextGO ? nextGO->GetComponent<eng::Button>() : nullptr;
    tutoCombo = combo;
    if (next == nullptr) {
        // Without its Next button the popup could never give the combo back.
        JLog::Error(*this, "ShowTutoComboPopup - no '" + std::string(TUTORIAL_COMBO) + "' with a 'NextButton' under '" +
                               std::string(TUTORIAL_CONTAINER) + "'");
        if (NextFunc) NextFunc();
        return;
    }
    if (LocalisationManager* loc = localisationManager()) {
        views::SetLocalisedText(localisationView.Get(), combo->GetComponentInChildren<eng::Text>(true),
                                loc->GetUIGameLoc_Value(model::LocMarevoConsts::Loc_Tuto::COMBO));
    }
    const eng::Ref<eng::SceneObject> comboRef(combo);
    const eng::Ref<eng::Button> nextRef(next);
    const eng::HandlerKey key = eng::HandlerKey::Explicit(this, 1);
    // Added beside the scene's own handlers. NOTE: ours goes after its one
    // run, and one left by a run that ended before Next is replaced, so a
    // combo explained later never replays an earlier run's combo.
    next->onClick.Remove(key);
    next->onClick.Add(key, *this, [NextFunc, comboRef, nextRef, key] {
        if (eng::Button* button = nextRef.Get()) button->onClick.Remove(key);
        if (NextFunc) NextFunc();
        eng::SceneObject* shown = comboRef.Get();
        if (eng::Animator* animator = shown ? shown->GetComponent<eng::Animator>() : nullptr) {
            animator->SetTrigger(TRIGGER_HIDE);
        }
    });
    if (eng::Animator* animator = combo->GetComponent<eng::Animator>()) animator->SetTrigger(TRIGGER_SHOW);
}

}  // namespace jyr::managers
