// The evaluation's frame: the validation of the turn, the walk over the
// board's positions, the hand-over between two positions and the end of the
// evaluation, where the traveller's satisfaction joins the score.
#include <algorithm>
#include <string>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "engine/object/SceneObject.h"
#include "mission/CardManager.h"
#include "mission/ComboManager.h"
#include "mission/EffectManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/QTEPhaseManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"
#include "progression/TutorialManager.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// Drives the evaluation of a turn as a chain of short steps, one board card at a time.
// EvaluateCards_Start validates the turn at position 0, then hands the card at
// positionForEvaluation to the item card or bonus card steps, which come back through
// EvaluateCards_Clean. That method moves the position on, and EvaluateCards_WaitBeforeNext chooses
// between the combos and the next card. Past the last card, the satisfaction is turned into points
// and the turn's score joins the mission's. The steps share turnScore, turnSatisfaction, the card
// values and currentDetailledTurn, and wait for one another through screen events and OnWaitTime.
TurnScreens* Screens() { return GetMissionLinks().turnScreens; }

}  // namespace

// Puts a pause between two steps: the step is attached to OnWaitTime before the wait starts. A
// step passed here has to remove itself from OnWaitTime when it runs, or the next pause would run
// it again along with the step then due.
void GamePhaseManager::ContinueAfter(void (GamePhaseManager::*step)(), float seconds) {
    OnWaitTime.Add(this, step);
    if (GlobalManager* registry = globalManager()) registry->StartCoroutine(WaitACertainTime(seconds));
}

// The turn's points are not in the mission's score until the evaluation ends, so the display adds
// both: 300 in the mission and 40 in the turn show 340. Used after that transfer, while turnScore
// still holds the points, it would count them twice.
void GamePhaseManager::ShowTurnScore() {
    MissionGameManager* game = missionGameManager();
    if (TurnScreens* screens = Screens()) screens->SetScore(turnScore + (game ? game->GetCurrentScore() : 0), true);
}

// Card objects carry the card's id as their name, which is how the object under evaluation leads
// back to its card. The result is null without a card manager or when the object is gone.
std::shared_ptr<model::ItemCard> GamePhaseManager::EvaluatedItemCard() {
    CardManager* cards = cardManager();
    if (cards == nullptr || !cardEvaluatedGO) return nullptr;
    return cards->GetItemCard(cardEvaluatedGO->Name(), false);
}

// Entered once for each position and once more past the end, by OnWaitTime, from the end of the
// combos or by its own call for a skipped card.
void GamePhaseManager::EvaluateCards_Start() {
    OnWaitTime.Remove(this, &GamePhaseManager::EvaluateCards_Start);
    TurnScreens* screens = Screens();
    if (screens != nullptr) {
        screens->HideConsigne();
        screens->SetVisibilityDeck(false);
        screens->SetVisibilityMapToggle(false);
    }
    if (TutorialManager* tutorial = tutorialManager(); tutorial != nullptr && !tutorial->OnTurnValidated.IsEmpty()) {
        tutorial->OnTurnValidated.Invoke([] {}, {});
        // The method comes back for every position of the turn, so the tutorial step is taken off
        // after its call; otherwise the next card would trigger it again.
        tutorial->OnTurnValidated.Remove(tutorial, &TutorialManager::NextTutorialStep);
    }
    // Position 0 stands for a turn not yet validated. ValidateTurn builds the list that the bounds
    // check below relies on, so it has to run first, and an empty board then goes straight to
    // EndEvaluation.
    if (positionForEvaluation == 0) ValidateTurn();
    if (positionForEvaluation >= static_cast<int>(cardGOsSortedByPosition.size())) {
        EndEvaluation();
        return;
    }
    cardEvaluatedGO = cardGOsSortedByPosition[static_cast<std::size_t>(positionForEvaluation)];
    // The card values start from zero for each card, since the later steps add them to the turn's
    // totals and a leftover would be counted again.
    cardScore = cardSatisfaction = cardBudget = 0;
    card_TargetCardsToClean.clear();
    CardManager* cards = cardManager();
    const std::string name = cardEvaluatedGO ? cardEvaluatedGO->Name() : std::string();
    if (cards != nullptr && cardEvaluatedGO) {
        if (cards->GetItemCard(name, false)) {
            EvaluateItemCard();
            return;
        }
        if (auto bonus = cards->GetBonusCard(name, false)) {
            // Both kinds of bonus card are recorded here, including the target-card ones that are
            // then skipped.
            currentDetailledTurn.bonusCards->push_back(bonus->id);
            if (!cards->IsBonusCardTargetType(bonus)) {
                EvaluateTurnWideBonusCard();
                return;
            }
        }
    }
    // A target-card bonus card was applied with its item card; a vanished object has nothing to evaluate.
    ++positionForEvaluation;
    // No pause is needed for a skipped card. The position has already moved, so the calls stop at
    // the list's end at the latest, and the turn is not validated a second time.
    EvaluateCards_Start();
}

// Prepares everything the walk over the cards needs: it locks the board, sorts the cards, finds
// the combos, resets the turn's totals and record, and takes the cost of the played cards from the
// budget. It must run once per turn, as a second run would charge the cards again.
void GamePhaseManager::ValidateTurn() {
    EnabledInteractionWithGame(false);
    TurnScreens* screens = Screens();
    std::vector<eng::SceneObject*> boardCards;
    if (screens != nullptr) {
        screens->EnableToggleOnAllCard(false);
        screens->SetVisibilityDeck(false);
        screens->SetVisibilityGameBoardsButKeepCardsVisible(false);
        screens->SetVisibilityValidateGameboardButton(false);
        screens->SetVisibilityTurns(false);
        screens->SetVisibilityCardsOverlay(true);
        boardCards = screens->GetSelectedCardGOs(SlotCount(), true);
    }
    cardGOsSortedByPosition = SortCardsFirstItemNextBonus(boardCards);

    // Only cards with a satisfaction above 0 can complete a combo. The test is made ahead of the
    // evaluation because the combos must be known before the first bonus card; the four matching
    // flags are needed by the call but not used here.
    std::vector<std::string> goodCardIds;
    if (CardManager* cards = cardManager()) {
        for (const eng::Ref<eng::SceneObject>& go : cardGOsSortedByPosition) {
            auto item = go ? cards->GetItemCard(go->Name(), false) : nullptr;
            if (!item) continue;
            bool location = false, categories = false, profile = false, lengthOfStay = false;
            if (cards->GetSatisfactionItemCard(*item, profil, location, categories, profile, lengthOfStay) > 0) {
                goodCardIds.push_back(item->id);
            }
        }
    }
    combos.clear();
    if (ComboManager* comboRules = comboManager()) {
        std::vector<std::shared_ptr<model::Combo>> completed = comboRules->GetAllCombos(goodCardIds);
        combos = comboRules->SortComboByNumberOfCards(completed);
    }
    turnScore = turnSatisfaction = 0;
    InitCurrentDetailledTurn();
    if (MissionGameManager* game = missionGameManager()) {
        game->SetCurrentBudget(GetCurrentCostPlayedCards(), OperationType::Substract, true, false);
    }
    if (screens != nullptr) screens->SetInteractabilityValidateGameboardButton(false);
}

// Puts the item cards before the bonus cards and keeps the board's order within each group: bonus
// A, item B, bonus C, item D become B, D, A, C. The combos and the turn-wide bonus cards rely on
// this, as they work on what the item cards have gained. Null entries are dropped silently, and
// unknown cards are logged and dropped.
std::vector<eng::Ref<eng::SceneObject>> GamePhaseManager::SortCardsFirstItemNextBonus(
    const std::vector<eng::SceneObject*>& mixedCards) {
    std::vector<eng::Ref<eng::SceneObject>> items, bonus;
    CardManager* cards = cardManager();
    for (eng::SceneObject* card : mixedCards) {
        if (card == nullptr) continue;
        if (cards != nullptr && cards->IsItemCard(card->Name())) {
            items.emplace_back(card);
        } else if (cards != nullptr && cards->IsBonusCard(card->Name())) {
            bonus.emplace_back(card);
        } else {
            JLog::Error(*this, "ValidateTurn - card " + card->Name() + " is not an item card nor an bonusCard");
        }
    }
    items.insert(items.end(), bonus.begin(), bonus.end());
    return items;
}

// Replaces the whole record, so it has to come after the previous turn was stored. The first turn,
// number 0 in turnNumber and 1 in the record, also takes in the opening quiz, and its gain if the
// answer was good.
void GamePhaseManager::InitCurrentDetailledTurn() {
    currentDetailledTurn = DetailledTurn{};
    currentDetailledTurn.turnNumber = turnNumber + 1;
    if (turnNumber != 0) return;
    QTEPhaseManager* quiz = qtePhaseManager();
    std::shared_ptr<model::Qte> startQuiz = quiz ? quiz->startQteChoosen : nullptr;
    if (!startQuiz) return;
    // The list is used without a null check, here and in the later steps, so a new DetailledTurn
    // has to come with its lists already created.
    currentDetailledTurn.qte->push_back(startQuiz);
    if (startQuiz->goodAnswer) {
        if (EffectManager* effects = effectManager()) {
            currentDetailledTurn.score =
                effects->ApplyOneOperatorEffectOn(startQuiz->listEffectIds, 0, model::Target_Property::Score);
        }
    }
}

// The common exit of item cards and bonus cards. It can arrive from the hatching event, a wait or
// a direct call, so it leaves both events before going on.
void GamePhaseManager::EvaluateCards_Clean() {
    TurnScreens* screens = Screens();
    if (screens != nullptr) screens->OnEndLerpSatisfactionHatching.Remove(this, &GamePhaseManager::EvaluateCards_Clean);
    OnWaitTime.Remove(this, &GamePhaseManager::EvaluateCards_Clean);
    // The position moves on before the card flies back, so that EvaluateCards_WaitBeforeNext
    // already sees the next card; the card just evaluated is therefore at the position minus one.
    ++positionForEvaluation;
    const int evaluated = positionForEvaluation - 1;
    eng::SceneObject* card = evaluated >= 0 && evaluated < static_cast<int>(cardGOsSortedByPosition.size())
                                 ? cardGOsSortedByPosition[static_cast<std::size_t>(evaluated)].Get()
                                 : nullptr;
    // With no object to move, no animation would end, so the next step is called directly.
    if (card == nullptr || screens == nullptr) {
        EvaluateCards_WaitBeforeNext();
        return;
    }
    screens->OnAnimationOnGameBoardEnded.Add(this, &GamePhaseManager::EvaluateCards_WaitBeforeNext);
    screens->SetCardInGameBoard(card);
}

void GamePhaseManager::EvaluateCards_WaitBeforeNext() {
    if (TurnScreens* screens = Screens()) {
        screens->OnAnimationOnGameBoardEnded.Remove(this, &GamePhaseManager::EvaluateCards_WaitBeforeNext);
    }
    // The end of the list counts as a bonus card coming next, so that combos still play on a board
    // without bonus cards. With two item cards and one bonus card, the position is 2 after the
    // second item card, the next card is a bonus card and the combos start.
    bool nextIsBonus = positionForEvaluation >= static_cast<int>(cardGOsSortedByPosition.size());
    if (!nextIsBonus) {
        const eng::Ref<eng::SceneObject>& next =
            cardGOsSortedByPosition[static_cast<std::size_t>(positionForEvaluation)];
        CardManager* cards = cardManager();
        nextIsBonus = next && cards != nullptr && cards->IsBonusCard(next->Name());
    }
    // The combos play once, between the last item card and the first bonus card.
    ContinueAfter(!combos.empty() && nextIsBonus ? &GamePhaseManager::EvaluateCards_PlayCombo
                                                 : &GamePhaseManager::EvaluateCards_Start,
                  EVALUATION_PAUSE);
}

// The score is not touched before the gauge has reached the traveller's satisfaction; two more
// steps follow, the second after a pause.
void GamePhaseManager::EndEvaluation() {
    MissionGameManager* game = missionGameManager();
    TurnScreens* screens = Screens();
    if (screens == nullptr) return;
    screens->OnEndLerpSatisfactionGauge.Add(this, &GamePhaseManager::EvaluateCards_AddSatisfactionToScore);
    screens->SetSatisfactionGaugeWithLerp(game ? game->GetCurrentSatisfaction() : 0);
}

void GamePhaseManager::EvaluateCards_AddSatisfactionToScore() {
    if (TurnScreens* screens = Screens()) {
        screens->OnEndLerpSatisfactionGauge.Remove(this, &GamePhaseManager::EvaluateCards_AddSatisfactionToScore);
    }
    ContinueAfter(&GamePhaseManager::EvaluateCards_AddSatisfactionToScore_AfterAnimation, EVALUATION_PAUSE);
}

void GamePhaseManager::EvaluateCards_AddSatisfactionToScore_AfterAnimation() {
    OnWaitTime.Remove(this, &GamePhaseManager::EvaluateCards_AddSatisfactionToScore_AfterAnimation);
    MissionGameManager* game = missionGameManager();
    // The traveller's whole satisfaction counts each turn, not this turn's gain.
    const int added = multiplierSatisfaction * (game ? game->GetCurrentSatisfaction() : 0);
    currentDetailledTurn.satisfactionAddedToScore = added;
    turnScore += added;
    if (game != nullptr) {
        game->SetCurrentScore(turnScore, OperationType::Add, false);
        // The mission's score now includes the turn, so it is shown alone instead of through
        // ShowTurnScore.
        if (TurnScreens* screens = Screens()) screens->SetScore(game->GetCurrentScore(), true);
    }
    ContinueAfter(&GamePhaseManager::EndTurn_Start, EVALUATION_PAUSE);
}

}  // namespace jyr::managers
