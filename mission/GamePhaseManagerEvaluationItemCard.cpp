// One item card evaluated: its stamp, its satisfaction with the bonus cards
// linked to it and the satisfaction particles, then its score with the
// linked bonus cards and the score feedback.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/log/JLog.h"
#include "core/managers/SoundManager.h"
#include "engine/object/SceneObject.h"
#include "mission/CardManager.h"
#include "mission/DragAndDropCardManager.h"
#include "mission/EffectManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/Int32Math.h"
#include "mission/MissionGameManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// Evaluates a single item card in two rounds, satisfaction and then score. EvaluateItemCard judges
// the card and records it, and the stamp follows when the matching feedback has ended. In each
// round the linked bonus cards are applied one by one to cardSatisfaction or cardScore, the
// round's method being called again after each link animation until NextLinkedBonusCard finds
// none. The result then joins the turn's total and plays its feedback. The last step writes the
// score into the record and returns to the walk through EvaluateCards_Clean.
TurnScreens* Screens() { return GetMissionLinks().turnScreens; }

// The particle counts of a gain and of a loss.
constexpr int ITEM_GAIN_COEFFICIENT = 2;
constexpr int ITEM_LOSS_COEFFICIENT = 1;
// The hatching follows a gain faster than it drains an empty gauge.
constexpr float HATCHING_SPEED = 0.1f;
constexpr float HATCHING_SPEED_EMPTY_GAUGE = 0.025f;

}  // namespace

void GamePhaseManager::EvaluateItemCard() {
    std::shared_ptr<model::ItemCard> card = EvaluatedItemCard();
    CardManager* cards = cardManager();
    if (!card || cards == nullptr) return;
    bool location = false, categories = false, profile = false, lengthOfStay = false;
    // The call gives the satisfaction and fills the four matching flags, which go both into the
    // record and to the screen.
    const int s = cards->GetSatisfactionItemCard(*card, profil, location, categories, profile, lengthOfStay);
    const bool good = s >= 1;
    auto record = std::make_shared<DetailledCard>(card, good, location, categories, profile, lengthOfStay);
    currentDetailledTurn.detailledCards->push_back(record);
    if (good) {
        // Provisional values: the linked bonus cards can still change both before they join the
        // turn's totals.
        cardScore = card->score;
        allSelectedItemCardPlayed.push_back(card);
        ++currentDetailledTurn.nbSelectedCards;
        // The product is cut towards zero, so 1.5 times 3 gives 4. The clamp to the int range
        // comes before the cast, because converting a double that does not fit the target type is
        // undefined.
        const float coefficient = mission ? mission->satisfactionCoefficient : 0.0f;
        cardSatisfaction = SaturateToInt32(static_cast<std::int64_t>(
            std::trunc(std::clamp(static_cast<double>(coefficient) * s, -2147483648.0, 2147483647.0))));
    } else {
        cardScore = 0;
        allUnselectedItemCardPlayed.push_back(card);
        ++currentDetailledTurn.nbUnselectedCards;
        // A satisfaction of 0 also lands here and stays 0, which
        // EvaluateItemCard_ExecuteSatisfaction handles without particles.
        cardSatisfaction = SaturateToInt32(std::int64_t{BAD_CARD_SATISFACTION_FACTOR} * s);
    }
    TurnScreens* screens = Screens();
    if (screens == nullptr) return;
    eng::SceneObject* go = cardEvaluatedGO.Get();
    screens->SetCardMatchingFeedbacks(go, s > 0, location, categories, profile, lengthOfStay);
    screens->OnAnimationMatchingFeedbacksEnded.Add(this, &GamePhaseManager::EvaluateCards_MatchingFeedbacks);
    screens->SetCardInFeedback(go);
}

void GamePhaseManager::EvaluateCards_MatchingFeedbacks() {
    TurnScreens* screens = Screens();
    if (screens != nullptr) {
        screens->OnAnimationMatchingFeedbacksEnded.Remove(this, &GamePhaseManager::EvaluateCards_MatchingFeedbacks);
    }
    const std::string name = cardEvaluatedGO ? cardEvaluatedGO->Name() : std::string();
    std::shared_ptr<DetailledCard> record;
    // The record is found by the card's id, and its isSelected decides between the good and the
    // bad stamp. If none is found the error is logged and the evaluation goes on without a stamp.
    for (const std::shared_ptr<DetailledCard>& entry : *currentDetailledTurn.detailledCards) {
        if (entry && entry->card && entry->card->id == name) {
            record = entry;
            break;
        }
    }
    SoundManager* sound = soundManager();
    if (!record) {
        JLog::Error(*this, "DetailledCard not found for id " + name);
    } else if (record->isSelected) {
        if (sound != nullptr) sound->PlayFX(Sounds::feedbackGood, false);
        if (screens != nullptr) screens->SetCardWithStampGood(cardEvaluatedGO.Get());
    } else {
        if (sound != nullptr) sound->PlayFX(Sounds::feedbackBad, false);
        if (screens != nullptr) screens->SetCardWithStampBad(cardEvaluatedGO.Get());
    }
    ContinueAfter(&GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction, EVALUATION_PAUSE);
}

// Returns the first bonus card still linked to the evaluated item card that acts on the asked
// property, or null when none is left, which ends the round. Any property other than Satisfaction
// is treated as Score. Links to vanished objects or to cards that are not of the target type are
// passed over.
eng::SceneObject* GamePhaseManager::NextLinkedBonusCard(BonusCardTargetProperty property) {
    DragAndDropCardManager* dragAndDrop = dragAndDropCardManager();
    CardManager* cards = cardManager();
    if (dragAndDrop == nullptr || cards == nullptr || !cardEvaluatedGO) return nullptr;
    auto links = dragAndDrop->itemCardIDLinkToListBonusCardGO.find(cardEvaluatedGO->Name());
    if (links == dragAndDrop->itemCardIDLinkToListBonusCardGO.end()) return nullptr;
    for (const eng::Ref<eng::SceneObject>& linked : links->second) {
        if (!linked) continue;
        auto bonus = cards->GetBonusCard(linked->Name(), false);
        if (!bonus || !cards->IsBonusCardTargetType(bonus)) continue;
        // A linked card acting on the budget is never applied.
        const bool acts = property == BonusCardTargetProperty::Satisfaction ? cards->IsBonusCardOnSatisfaction(bonus)
                                                                            : cards->IsBonusCardOnScore(bonus);
        if (acts) return linked.Get();
    }
    return nullptr;
}

// Applies one linked card to the value, which is the member cardSatisfaction or cardScore passed
// by reference, and calls the step again when the link's animation ends. Several cards work on the
// running value in the order of their links: 10 with 5 added and then doubled gives 30, in the
// other order 25. The bonus card must not be null.
void GamePhaseManager::ApplyLinkedBonusCard(eng::SceneObject* bonusCard, int& value, model::Target_Property property,
                                            void (GamePhaseManager::*step)()) {
    CardManager* cards = cardManager();
    EffectManager* effects = effectManager();
    auto bonus = cards ? cards->GetBonusCard(bonusCard->Name(), false) : nullptr;
    if (bonus && effects != nullptr) value = effects->ApplyOneOperatorEffectOn(bonus->effectsIds, value, property);
    // Kept so that PutBackAppliedBonusCards can return the card to the board at the end of the
    // round, when the link no longer exists.
    card_TargetCardsToClean.emplace_back(bonusCard);
    // The link goes, so that the next pass takes the next linked card; the indicator stays for the animation.
    if (DragAndDropCardManager* dragAndDrop = dragAndDropCardManager())
        dragAndDrop->CleanBonusCardLink(bonusCard, false);
    TurnScreens* screens = Screens();
    if (screens == nullptr) return;
    screens->SetCardInFeedback(bonusCard);
    screens->OnAnimationBonusLinkEnded.Add(this, step);
    screens->LaunchBonusLinkIndicatorAnimation(cardEvaluatedGO.Get(), bonusCard->Name());
}

// Called at the end of both rounds. The list is emptied even without screens, so the score round
// does not handle the cards of the satisfaction round again.
void GamePhaseManager::PutBackAppliedBonusCards() {
    if (TurnScreens* screens = Screens()) {
        for (const eng::Ref<eng::SceneObject>& bonusCard : card_TargetCardsToClean) {
            if (bonusCard) screens->SetCardInGameBoard(bonusCard.Get());
        }
    }
    card_TargetCardsToClean.clear();
}

// First entered after the pause that follows the stamp, then once more after each linked bonus
// card, hence the two removals.
void GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction() {
    OnWaitTime.Remove(this, &GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction);
    TurnScreens* screens = Screens();
    if (screens != nullptr) {
        screens->OnAnimationBonusLinkEnded.Remove(this, &GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction);
    }
    if (eng::SceneObject* bonusCard = NextLinkedBonusCard(BonusCardTargetProperty::Satisfaction)) {
        ApplyLinkedBonusCard(bonusCard, cardSatisfaction, model::Target_Property::Satisfaction,
                             &GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction);
        return;
    }
    // Reached once per card, when no linked card is left. Turn-wide bonus cards on satisfaction
    // later work on this total.
    turnSatisfaction = SaturateToInt32(std::int64_t{turnSatisfaction} + cardSatisfaction);
    if (screens == nullptr) return;
    // Subscribed before the launch, because a flight without particles ends at once and its end
    // would be missed.
    screens->OnEndAnimation.Add(this, &GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction_Clean);
    SoundManager* sound = soundManager();
    if (cardSatisfaction > 0) {
        if (sound != nullptr) sound->Play(Sounds::happinessGain, false, false);
        // A gain moves the gauge when the first particle is destroyed, a loss as soon as the
        // animation starts.
        screens->OnFirstDestroyAnimation.Add(this,
                                             &GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction_StartHatching);
        screens->LaunchSatisfactionFeedbackGood(cardEvaluatedGO.Get(), cardSatisfaction, ITEM_GAIN_COEFFICIENT);
    } else if (cardSatisfaction < 0) {
        if (sound != nullptr) sound->Play(Sounds::happinessLoss, false, false);
        screens->OnStartAnimation.Add(this, &GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction_StartHatching);
        screens->LaunchSatisfactionFeedbackBad(cardSatisfaction, ITEM_LOSS_COEFFICIENT);
    } else {
        JLog::Error(*this,
                    "Card " + (cardEvaluatedGO ? cardEvaluatedGO->Name() : std::string()) + " has a satisfaction of 0");
        // With nothing to fly, the cleaning step is called directly and the traveller's
        // satisfaction stays as it is.
        EvaluateItemCard_ExecuteSatisfaction_Clean();
    }
}

void GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction_StartHatching() {
    TurnScreens* screens = Screens();
    if (screens != nullptr) {
        // Either event can have led here, so both are left; a second run would add the card's
        // satisfaction again.
        screens->OnFirstDestroyAnimation.Remove(this,
                                                &GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction_StartHatching);
        screens->OnStartAnimation.Remove(this, &GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction_StartHatching);
    }
    MissionGameManager* game = missionGameManager();
    if (game == nullptr) return;
    game->SetCurrentSatisfaction(cardSatisfaction, OperationType::Add, true);
    // Read back after the change, so that the gauge follows the value the mission really holds.
    const int current = game->GetCurrentSatisfaction();
    if (screens != nullptr) {
        screens->SetGaugeHatchingWithLerp(current, current > 0 ? HATCHING_SPEED : HATCHING_SPEED_EMPTY_GAUGE);
    }
}

// Closes the satisfaction round and opens the score round. The applied cards go back first, since
// card_TargetCardsToClean is filled anew by the next round.
void GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction_Clean() {
    if (TurnScreens* screens = Screens()) {
        screens->OnEndAnimation.Remove(this, &GamePhaseManager::EvaluateItemCard_ExecuteSatisfaction_Clean);
    }
    if (SoundManager* sound = soundManager()) {
        sound->Stop(Sounds::happinessGain, true);
        sound->Stop(Sounds::happinessLoss, true);
    }
    PutBackAppliedBonusCards();
    EvaluateItemCard_ExecuteScore();
}

// The same loop as for satisfaction, on cardScore. A bad card starts from 0 but its linked cards
// still count: adding 5 gives 5, while doubling leaves 0.
void GamePhaseManager::EvaluateItemCard_ExecuteScore() {
    TurnScreens* screens = Screens();
    if (screens != nullptr) {
        screens->OnAnimationBonusLinkEnded.Remove(this, &GamePhaseManager::EvaluateItemCard_ExecuteScore);
    }
    if (eng::SceneObject* bonusCard = NextLinkedBonusCard(BonusCardTargetProperty::Score)) {
        ApplyLinkedBonusCard(bonusCard, cardScore, model::Target_Property::Score,
                             &GamePhaseManager::EvaluateItemCard_ExecuteScore);
        return;
    }
    if (screens == nullptr) return;
    screens->OnEndAnimationScoreTurn.Add(this, &GamePhaseManager::EvaluateItemCard_ExecuteScore_Clean);
    screens->LaunchScoreTurnFeedback(cardEvaluatedGO.Get(), cardScore != 0 ? "+" + std::to_string(cardScore) : "0");
}

void GamePhaseManager::EvaluateItemCard_ExecuteScore_Clean() {
    if (TurnScreens* screens = Screens()) {
        screens->OnEndAnimationScoreTurn.Remove(this, &GamePhaseManager::EvaluateItemCard_ExecuteScore_Clean);
    }
    // The turn's score changes only now, after the feedback, so the display does not run ahead of
    // the animation.
    turnScore = WrapToInt32(std::int64_t{turnScore} + cardScore);
    // The last record is the one EvaluateItemCard added for this card, as no other card is
    // recorded before this step. It receives the score with the linked bonus cards included.
    if (!currentDetailledTurn.detailledCards->empty() && currentDetailledTurn.detailledCards->back()) {
        currentDetailledTurn.detailledCards->back()->SetScore(cardScore);
    }
    ShowTurnScore();
    PutBackAppliedBonusCards();
    EvaluateCards_Clean();
}

}  // namespace jyr::managers
