#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/Card.h"
#include "data/model/Combo.h"
#include "data/model/List.h"
#include "data/model/LocMarevoConsts.h"
#include "data/model/Mission.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "mission/BonusCardKinds.h"
#include "mission/ProfilTraveller.h"
#include "mission/records/DetailledTurn.h"
#include "mission/records/ExtraPoint.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

class TurnScreens;

// The turns of a mission: each turn is announced with its budget, its board
// is set up and the player lays cards from the hand onto it; the turn's
// budget folds in what earlier turns left unspent. The play ends without a
// turn when no item card left in the deck is affordable. After each turn the
// board is cleared and the played cards are reviewed on the map; the play
// ends with an optional closing quiz and the traveller's feedback, and hands
// the played turns to the results.
//
// The turn is a chain of steps: a step that follows a delay subscribes its
// successor to OnWaitTime and starts WaitACertainTime; a step that follows a
// view event subscribes to that event. Each step first unsubscribes itself,
// so every subscription fires once.
class GamePhaseManager : public BaseManager {
public:
    using OnWaitTimeEvent = eng::Event<>;

    // Seconds before the no-card game over.
    static constexpr float WAIT_BEFORE_GAME_OVER = 0.5f;
    // Seconds a refused card's warning stays in the instruction bar.
    static constexpr float REFUSAL_WARNING_TIME = 2.0f;

    GamePhaseManager();

    // The budget of a turn: each turn gets an equal share of the start budget
    // plus what the player left unspent; the first turn gets the share alone
    // and the last one also the remainder of the division. A mission without
    // turns has no budget to share out: 0.
    static int GetBudgetForTurn(int turnNumber, int maxTurnNumber, int startBudget, int currentBudget);

    // --- Turn set-up ------------------------------------------------------------
    // Once per mission, when the deck is formed: binds the screens and resets the mission's state.
    virtual void InitData();
    // Announces the turn and its budget; the popup's hiding sets the turn up.
    virtual void PlaceCards_ShowPopup();
    void PlaceCards_InitTurn();
    // The sum of the costs of the cards lying on the turn's board.
    int GetCurrentCostPlayedCards();
    // True when no item card left in the deck costs at most the current budget.
    bool IsNoCardPlayableDuringTurn();
    void Bypass_LaunchGameOverByNoCardsToPlay();
    eng::Routine WaitACertainTime(float timeToWait);
    // The map toggle: true shows the map instead of the board.
    void SetVisibilityPhase(bool visibility);

    // --- Placement ------------------------------------------------------------------
    // Whether the card may be laid now, given the budget left and the board;
    // a refusal shows its warning.
    bool IsValidCard(const std::string& cardID);
    // The shown budget, the playable hand cards and the validate button after a change of the board.
    void ApplyModificationForPositioningCard();
    void EnabledInteractionWithGame(bool enabled);

    // --- The later steps of a turn -----------------------------------------------
    // --- Card evaluation ------------------------------------------------------------
    // Seconds between two steps of the evaluation that follow a delay.
    static constexpr float EVALUATION_PAUSE = 0.5f;
    // The factor by which a bad item card takes satisfaction away.
    static constexpr int BAD_CARD_SATISFACTION_FACTOR = 4;

    // The validate button starts it; it then evaluates one board position per entry.
    virtual void EvaluateCards_Start();
    // A new record for the turn being played.
    virtual void InitCurrentDetailledTurn();
    // The item cards in their order, then the bonus cards in theirs; any other object is left out.
    std::vector<eng::Ref<eng::SceneObject>> SortCardsFirstItemNextBonus(
        const std::vector<eng::SceneObject*>& mixedCards);
    int GetScoreforCurrentTurn() const { return currentDetailledTurn.score; }

    void EvaluateCards_MatchingFeedbacks();
    void EvaluateItemCard_ExecuteSatisfaction();
    void EvaluateItemCard_ExecuteSatisfaction_StartHatching();
    void EvaluateItemCard_ExecuteSatisfaction_Clean();
    void EvaluateItemCard_ExecuteScore();
    void EvaluateItemCard_ExecuteScore_Clean();
    void EvaluateBonusCardPhase_ExecuteScore_Clean();
    void EvaluateBonusCardPhase_ExecuteBudget_Clean();
    void EvaluateBonusCardPhase_ExecuteSatisfaction_Clean();
    void EvaluateCards_Clean();
    void EvaluateCards_WaitBeforeNext();
    void EvaluateCards_PlayCombo();
    void EvaluateCards_PlayCombo_AddScore();
    void EvaluateCards_AddSatisfactionToScore();
    void EvaluateCards_AddSatisfactionToScore_AfterAnimation();

    // --- End of turn and end of play -------------------------------------------------
    // Seconds before the board is cleared, and between two item cards leaving it.
    static constexpr float WAIT_BEFORE_CLEANING = 1.0f;
    static constexpr float WAIT_BETWEEN_ITEM_CARDS = 0.4f;
    // The trigger that takes a bonus card off the board.
    static inline const std::string BONUS_CARD_DESTROY_TRIGGER = "Destroy";

    // Records the turn's score and clears the board after a pause; the played
    // item cards then go to the review on the map. Virtual so that the
    // evaluation's tests can stop there.
    virtual void EndTurn_Start();
    void EndTurn_CleanGameBoards_BonusCards();
    void EndTurn_CleanGameBoards_ItemCards();
    // After the last turn's review (or a lost traveller's): the closing quiz, if any.
    void EndTurn_StartQte();
    void EndTurn_EndQte();
    // The traveller's feedback in the client popup, with the extra points counted.
    virtual void EndTurn_FeedbackClient();
    void CallTutorialQTEClosed();
    // The map's Next button ends the play once the feedback popup has appeared.
    void EndTurn_AuthorizeEndPhaseInteraction();
    // Hands the played turns over to the results.
    void FinishPhase();
    // The translators' aid: shows the next feedback text of every mission in turn.
    virtual void PassFeedback();

    void CalculateExtraPoints();
    int CalculateExtraPoints_ForVideosViewed();
    // The sum of the finished turns' scores.
    int GetCurrentScore() const;
    bool IsGameOverByNoGoodCardsPlayed() const { return allSelectedItemCardPlayed.empty(); }
    // The smallest cost among the cards on the board, starting from 100 times their count.
    int GetMininalCostPlayedCards();

    OnWaitTimeEvent OnWaitTime;

    std::shared_ptr<model::Mission> mission;
    ProfilTraveller profil;
    std::shared_ptr<model::Turn> turn;
    model::List<std::shared_ptr<model::ItemCard>> deckItemCards;
    model::List<std::shared_ptr<model::BonusCard>> deckBonusCards;
    int startBudget = 0;
    int budgetByTurn = 0;
    int turnNumber = 0;
    int turnScore = 0;
    int turnSatisfaction = 0;
    std::vector<eng::Ref<eng::SceneObject>> cardGOsSortedByPosition;
    int positionForEvaluation = 0;
    eng::Ref<eng::SceneObject> cardEvaluatedGO;
    int cardScore = 0, cardSatisfaction = 0, cardBudget = 0;
    std::vector<eng::Ref<eng::SceneObject>> card_TargetCardsToClean;
    std::vector<std::shared_ptr<model::Combo>> combos;
    int positionForCombo = 0;
    bool firstComboPopupAppeared = false;
    int multiplierSatisfaction = 1;
    // The review on the map takes the cards out of this very list as it places them.
    std::vector<eng::Ref<eng::SceneObject>> itemCardGOsInGameBoard;
    int posItemCardGOsInGameBoard = 0;
    bool hasGameOverByNoCardsToPlay = false;
    ExtraPoint extraPoint;
    std::vector<std::shared_ptr<model::ItemCard>> allSelectedItemCardPlayed;
    std::vector<std::shared_ptr<model::ItemCard>> allUnselectedItemCardPlayed;
    std::vector<DetailledTurn> allDetailledTurns;
    DetailledTurn currentDetailledTurn;
    bool hasFeedBackAnimationTutorial = false;
    // A closing quiz launched by the tutorial's continuation is on screen.
    bool tutorialClosingQuizOpen = false;
    views::LocString loc_feedBack;
    std::vector<views::LocString> allFeedbacks;

protected:
    // The number of turns of the running mission.
    int NumberOfTurns() const;
    // The slot count of the current turn's board.
    int SlotCount() const;
    // The mission's current budget less the cost of the cards on the board.
    int BudgetLeft();
    void ShowRefusal(model::LocMarevoConsts::Loc_Consigne text);

    // The card evaluation's parts.
    void ValidateTurn();
    void EvaluateItemCard();
    void EvaluateTurnWideBonusCard();
    void EndEvaluation();
    // Subscribes the step to OnWaitTime and starts the wait.
    void ContinueAfter(void (GamePhaseManager::*step)(), float seconds);
    // The first bonus card linked to the evaluated card that acts on that property, in link order; null when none.
    eng::SceneObject* NextLinkedBonusCard(BonusCardTargetProperty property);
    // Applies the linked bonus card to the value and starts its link animation, which brings the step back.
    void ApplyLinkedBonusCard(eng::SceneObject* bonusCard, int& value, model::Target_Property property,
                              void (GamePhaseManager::*step)());
    // The evaluated item card's applied bonus cards go back on the board.
    void PutBackAppliedBonusCards();
    // The panel's score: this turn's score on top of the mission's.
    void ShowTurnScore();
    // The item card evaluated at the current position, or null.
    std::shared_ptr<model::ItemCard> EvaluatedItemCard();

    // The end of play's parts.
    // The tutorial's continuation at the end of a turn: the closing quiz at once, while the play still waits for it.
    void LaunchTutorialClosingQuiz();
    void TutorialClosingQuizEnded();
    // The feedback text of the way the play ended.
    views::LocString FeedbackText(int totalWithExtraPoints);
    // The effect on 0 of one effect id: an adding effect's factor, 0 for a multiplying one.
    int EffectOnZero(const std::string& effectID);
};

}  // namespace jyr::managers
