// One turn-wide bonus card evaluated: it acts on the turn's score, the
// mission's budget or the turn's satisfaction, each with its feedback.
#include <cstdint>
#include <string>

#include "core/log/JLog.h"
#include "core/managers/SoundManager.h"
#include "engine/object/SceneObject.h"
#include "mission/CardManager.h"
#include "mission/EffectManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/Int32Math.h"
#include "mission/MissionGameManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// Applies a bonus card that concerns the whole turn, then waits for its animation before moving
// on. EvaluateTurnWideBonusCard works out the new value and subscribes the matching cleaning step
// before launching the feedback. That step shows the score or passes the change to the mission,
// and leads to EvaluateCards_Clean, directly for score and budget, after the gauge's hatching for
// satisfaction. The item cards must have been evaluated before, because the effects work on the
// totals they have built up.
TurnScreens* Screens() { return GetMissionLinks().turnScreens; }

// The particle counts of a bonus card's gain and loss.
constexpr int BONUS_GAIN_COEFFICIENT = 3;
constexpr int BONUS_LOSS_COEFFICIENT = 2;
constexpr float BONUS_HATCHING_SPEED = 0.1f;

}  // namespace

void GamePhaseManager::EvaluateTurnWideBonusCard() {
    CardManager* cards = cardManager();
    EffectManager* effects = effectManager();
    TurnScreens* screens = Screens();
    SoundManager* sound = soundManager();
    auto bonus = cards && cardEvaluatedGO ? cards->GetBonusCard(cardEvaluatedGO->Name(), false) : nullptr;
    if (!bonus || effects == nullptr || screens == nullptr) return;
    eng::SceneObject* go = cardEvaluatedGO.Get();
    if (sound != nullptr) sound->PlayFX(Sounds::rewardStars, false);
    screens->SetCardInFeedback(go);
    switch (cards->GetBonusCardTargetProperty(bonus)) {
        case BonusCardTargetProperty::Score:
            // The score changes at once but is displayed only in the cleaning step, when the
            // animation has ended. The feedback shows the card's factor, not the points gained.
            turnScore = effects->ApplyOneOperatorEffectOn(bonus->effectsIds, turnScore, model::Target_Property::Score);
            screens->OnEndAnimationScoreTurn.Add(this, &GamePhaseManager::EvaluateBonusCardPhase_ExecuteScore_Clean);
            screens->LaunchScoreTurnFeedback(go, effects->GetOneOperatorFactor(bonus->effectsIds));
            return;
        case BonusCardTargetProperty::Budget:
            // Applied to nothing, so a multiplying card gives no budget.
            cardBudget = effects->ApplyOneOperatorEffectOn(bonus->effectsIds, 0, model::Target_Property::Budget);
            screens->OnEndAnimation.Add(this, &GamePhaseManager::EvaluateBonusCardPhase_ExecuteBudget_Clean);
            screens->LaunchFeedbackDiamond(go, cardBudget);
            return;
        case BonusCardTargetProperty::Satisfaction: {
            // Scales what this turn's cards gained so far, not the traveller's satisfaction.
            const int before = turnSatisfaction;
            turnSatisfaction =
                effects->ApplyOneOperatorEffectOn(bonus->effectsIds, before, model::Target_Property::Satisfaction);
            // Only the difference goes to the traveller. A doubling card on a turn gain of 12
            // gives 24, and cardSatisfaction is 12; on a turn loss of -5 it gives -10, and
            // cardSatisfaction is -5. The subtraction is done in 64 bits because two ints can
            // differ by more than an int holds.
            cardSatisfaction = SaturateToInt32(std::int64_t{turnSatisfaction} - before);
            screens->OnEndAnimation.Add(this, &GamePhaseManager::EvaluateBonusCardPhase_ExecuteSatisfaction_Clean);
            // The sound starts before the flight: a flight without particles ends at once and stops it.
            if (cards->GetBonusCardType(bonus) == BonusCardType::AddValue || turnSatisfaction > 0) {
                if (sound != nullptr) sound->Play(Sounds::happinessGain, false, false);
                screens->LaunchSatisfactionFeedbackGood(go, cardSatisfaction, BONUS_GAIN_COEFFICIENT);
            } else if (turnSatisfaction == 0) {
                // Scaling a total of 0 leaves nothing to fly, so the cleaning step is called
                // directly; it also removes the subscription just made.
                EvaluateBonusCardPhase_ExecuteSatisfaction_Clean();
            } else {
                if (sound != nullptr) sound->Play(Sounds::happinessLoss, false, false);
                screens->LaunchSatisfactionFeedbackBad(cardSatisfaction, BONUS_LOSS_COEFFICIENT);
            }
            return;
        }
        case BonusCardTargetProperty::None: break;
    }
    // Nothing to apply: the evaluation moves on to the next card so that the turn still ends.
    JLog::Warning(*this, "Non supporté");
    EvaluateCards_Clean();
}

void GamePhaseManager::EvaluateBonusCardPhase_ExecuteScore_Clean() {
    if (TurnScreens* screens = Screens()) {
        screens->OnEndAnimationScoreTurn.Remove(this, &GamePhaseManager::EvaluateBonusCardPhase_ExecuteScore_Clean);
    }
    ShowTurnScore();
    EvaluateCards_Clean();
}

// The budget changes here and not at the launch, so the display follows the diamonds.
void GamePhaseManager::EvaluateBonusCardPhase_ExecuteBudget_Clean() {
    if (TurnScreens* screens = Screens()) {
        screens->OnEndAnimation.Remove(this, &GamePhaseManager::EvaluateBonusCardPhase_ExecuteBudget_Clean);
    }
    if (MissionGameManager* game = missionGameManager()) {
        game->SetCurrentBudget(cardBudget, OperationType::Add, true, true);
    }
    EvaluateCards_Clean();
}

// The traveller's satisfaction changes once the particles have ended, unlike for an item card,
// where it changes while they fly.
void GamePhaseManager::EvaluateBonusCardPhase_ExecuteSatisfaction_Clean() {
    TurnScreens* screens = Screens();
    if (screens != nullptr) {
        screens->OnEndAnimation.Remove(this, &GamePhaseManager::EvaluateBonusCardPhase_ExecuteSatisfaction_Clean);
    }
    if (SoundManager* sound = soundManager()) {
        // Both sounds are stopped because this step does not know which of them was started, if
        // any.
        sound->Stop(Sounds::happinessGain, true);
        sound->Stop(Sounds::happinessLoss, true);
    }
    MissionGameManager* game = missionGameManager();
    if (game != nullptr) game->SetCurrentSatisfaction(cardSatisfaction, OperationType::Add, true);
    if (screens == nullptr) return;
    // EvaluateCards_Clean waits for the hatching, so the next card does not start while the gauge
    // is moving.
    screens->OnEndLerpSatisfactionHatching.Add(this, &GamePhaseManager::EvaluateCards_Clean);
    screens->SetGaugeHatchingWithLerp(game ? game->GetCurrentSatisfaction() : 0, BONUS_HATCHING_SPEED);
}

}  // namespace jyr::managers
