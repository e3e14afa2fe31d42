// The combos the turn's good item cards complete, played once between the
// last item card and the first bonus card, smallest first.
#include <cstdint>
#include <string>

#include "core/log/JLog.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/object/SceneObject.h"
#include "mission/EffectManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/Int32Math.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"
#include "progression/TutorialManager.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// Plays the turn's combos one after another, with EvaluateCards_PlayCombo as a loop that events
// bring back to its start. A combo of two cards has its own animation, during which
// EvaluateCards_PlayCombo_AddScore counts the points; other sizes are highlighted and counted at
// once, followed by a pause. positionForCombo is the loop's counter, and whichever path counts the
// points also moves it on. When it passes the last combo, the evaluation of the cards resumes.
TurnScreens* Screens() { return GetMissionLinks().turnScreens; }

// The board card of that id among the evaluated cards; logs when it is missing.
eng::SceneObject* FindComboCard(const GamePhaseManager& phase, const std::string& id) {
    for (const eng::Ref<eng::SceneObject>& card : phase.cardGOsSortedByPosition) {
        if (card && card->Name() == id) return card.Get();
    }
    JLog::Error(phase, "PlayCombo - cardGO not found with id " + id);
    return nullptr;
}

int ComboScore(EffectManager* effects, const model::Combo& combo) {
    return effects ? effects->ApplyOneOperatorEffectOn(combo.effectsIds, 0, model::Target_Property::Score) : 0;
}

}  // namespace

void GamePhaseManager::EvaluateCards_PlayCombo() {
    TurnScreens* screens = Screens();
    // The loop is entered from a pause or from the end of an animation, so it leaves both events
    // first; a subscription left behind would start the next combo twice.
    OnWaitTime.Remove(this, &GamePhaseManager::EvaluateCards_PlayCombo);
    if (screens == nullptr) return;
    screens->OnAnimationComboEnded.Remove(this, &GamePhaseManager::EvaluateCards_PlayCombo);
    // Puts every card back on the board, which undoes the highlighting of the previous combo.
    for (const eng::Ref<eng::SceneObject>& card : cardGOsSortedByPosition) {
        if (card) screens->SetCardInGameBoard(card.Get());
    }
    // With two combos the method is entered three times, at positions 0, 1 and 2, and the third
    // entry ends the loop. Clearing the list is what keeps EvaluateCards_WaitBeforeNext from
    // playing the combos again after each bonus card.
    if (positionForCombo >= static_cast<int>(combos.size())) {
        positionForCombo = 0;
        combos.clear();
        EvaluateCards_Start();
        return;
    }
    const std::shared_ptr<model::Combo> combo = combos[static_cast<std::size_t>(positionForCombo)];
    currentDetailledTurn.combos->push_back(combo);
    const std::vector<std::string> ids = combo && combo->cardsIds ? *combo->cardsIds : std::vector<std::string>{};
    if (ids.size() == 2) {
        eng::Ref<eng::SceneObject> first(FindComboCard(*this, ids[0]));
        eng::Ref<eng::SceneObject> second(FindComboCard(*this, ids[1]));
        screens->OnAddScoreDuringCombo.Add(this, &GamePhaseManager::EvaluateCards_PlayCombo_AddScore);
        screens->OnAnimationComboEnded.Add(this, &GamePhaseManager::EvaluateCards_PlayCombo);
        // The popup may run this later, so the two references are captured by value and the
        // screens are fetched again at that moment.
        auto play = [first, second] {
            if (TurnScreens* shown = Screens()) shown->PlayCombo(first.Get(), second.Get());
        };
        PlayerProfilBackupManager* backup = playerProfilBackupManager();
        // A missing backup or a missing list counts as owning no combo. The popup then comes
        // before the first two-card combo, and firstComboPopupAppeared keeps it from returning for
        // the next one.
        const bool ownsNoCombo =
            backup == nullptr || !backup->GetSavedCombos(1, true) || backup->GetSavedCombos(1, true)->empty();
        TutorialManager* tutorial = tutorialManager();
        if (ownsNoCombo && !firstComboPopupAppeared && tutorial != nullptr) {
            firstComboPopupAppeared = true;
            tutorial->ShowTutoComboPopup(play, {});
        } else {
            play();
        }
        return;
    }
    for (const std::string& id : ids) {
        if (eng::SceneObject* card = FindComboCard(*this, id)) screens->SetCardInCombo(card);
    }
    // The sum is made in 64 bits, as overflow of a plain int addition is undefined in C++.
    turnScore = WrapToInt32(std::int64_t{turnScore} + (combo ? ComboScore(effectManager(), *combo) : 0));
    ShowTurnScore();
    ++positionForCombo;
    ContinueAfter(&GamePhaseManager::EvaluateCards_PlayCombo, EVALUATION_PAUSE);
}

// Has to run before OnAnimationComboEnded is raised: it moves the position on, and the loop would
// otherwise find the same combo again and record it twice.
void GamePhaseManager::EvaluateCards_PlayCombo_AddScore() {
    if (TurnScreens* screens = Screens()) {
        screens->OnAddScoreDuringCombo.Remove(this, &GamePhaseManager::EvaluateCards_PlayCombo_AddScore);
    }
    if (positionForCombo < static_cast<int>(combos.size())) {
        const std::shared_ptr<model::Combo>& combo = combos[static_cast<std::size_t>(positionForCombo)];
        if (combo) turnScore = WrapToInt32(std::int64_t{turnScore} + ComboScore(effectManager(), *combo));
    }
    ShowTurnScore();
    ++positionForCombo;
}

}  // namespace jyr::managers
