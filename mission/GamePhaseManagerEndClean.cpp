// The end of a turn: the turn's score joins its record, the board is cleared
// (bonus cards destroyed, item cards leaving one by one) and the played item
// cards go to the review on the map, after which the next turn starts or,
// after the last turn or a lost traveller, the play ends.
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/LocalisationManager.h"
#include "engine/object/SceneObject.h"
#include "mission/BilanPhaseManager.h"
#include "mission/CardManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/Int32Math.h"
#include "mission/MissionGameManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/QTEPhaseManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"
#include "progression/AchievementManager.h"
#include "progression/TournamentManager.h"
#include "progression/TutorialManager.h"

namespace jyr::managers {

using model::LocMarevoConsts;

namespace {

TurnScreens* Screens() { return GetMissionLinks().turnScreens; }

}  // namespace

void GamePhaseManager::EndTurn_Start() {
    OnWaitTime.Remove(this, &GamePhaseManager::EndTurn_Start);
    positionForEvaluation = 0;
    EnabledInteractionWithGame(true);
    if (TurnScreens* screens = Screens()) screens->EnableToggleOnAllCard(true);
    currentDetailledTurn.score = WrapToInt32(std::int64_t{currentDetailledTurn.score} + turnScore);
    TournamentManager* tournament = tournamentManager();
    if (tournament == nullptr || !tournament->IsInTournamentMode()) {
        AchievementManager* achievements = achievementManager();
        GlobalManager* registry = globalManager();
        if (achievements != nullptr && registry != nullptr) {
            registry->StartCoroutine(achievements->CheckForAchievement({model::AchievementType::ScoreTurn}));
        }
    }
    if (BilanPhaseManager* results = bilanPhaseManager()) results->SetVisibilityBackground(false);
    ContinueAfter(&GamePhaseManager::EndTurn_CleanGameBoards_BonusCards, WAIT_BEFORE_CLEANING);

    TutorialManager* tutorial = tutorialManager();
    if (tutorial != nullptr && !tutorial->OnTurnFeedbackAnimationOver.IsEmpty()) {
        // Set before the hook runs, so that a continuation run at once still finds the play waiting for its quiz.
        hasFeedBackAnimationTutorial = true;
        tutorial->OnTurnFeedbackAnimationOver.Invoke(
            [this, tutorial] {
                tutorial->OnTurnFeedbackAnimationOver.Remove(tutorial, &TutorialManager::NextTutorialStep);
                LaunchTutorialClosingQuiz();
            },
            {});
    }
}

void GamePhaseManager::EndTurn_CleanGameBoards_BonusCards() {
    OnWaitTime.Remove(this, &GamePhaseManager::EndTurn_CleanGameBoards_BonusCards);
    itemCardGOsInGameBoard.clear();
    TurnScreens* screens = Screens();
    CardManager* cards = cardManager();
    bool destroyed = false;
    for (const eng::Ref<eng::SceneObject>& card : cardGOsSortedByPosition) {
        if (!card) continue;
        if (cards != nullptr && cards->IsItemCard(card->Name())) {
            if (screens != nullptr) screens->RemoveAllBonusLinkIndicator(card.Get());
            itemCardGOsInGameBoard.push_back(card);
        } else {
            if (screens != nullptr) screens->SetCardTrigger(card.Get(), BONUS_CARD_DESTROY_TRIGGER);
            destroyed = true;
        }
    }
    posItemCardGOsInGameBoard = 0;
    if (!destroyed) {
        EndTurn_CleanGameBoards_ItemCards();
        return;
    }
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::cardBonusDestruction, false);
    ContinueAfter(&GamePhaseManager::EndTurn_CleanGameBoards_ItemCards, EVALUATION_PAUSE);
}

void GamePhaseManager::EndTurn_CleanGameBoards_ItemCards() {
    OnWaitTime.Remove(this, &GamePhaseManager::EndTurn_CleanGameBoards_ItemCards);
    TurnScreens* screens = Screens();
    if (posItemCardGOsInGameBoard < static_cast<int>(itemCardGOsInGameBoard.size())) {
        eng::SceneObject* card = itemCardGOsInGameBoard[static_cast<std::size_t>(posItemCardGOsInGameBoard)].Get();
        if (screens != nullptr && card != nullptr) screens->SetCardDisappear(card);
        ++posItemCardGOsInGameBoard;
        ContinueAfter(&GamePhaseManager::EndTurn_CleanGameBoards_ItemCards, WAIT_BETWEEN_ITEM_CARDS);
        return;
    }
    if (screens != nullptr) {
        screens->SetVisibilityGameBoard(false, 0);
        screens->SetVisibilityMapToggle(false);
    }
    ++turnNumber;
    MissionGameManager* game = missionGameManager();
    PickersOnMapPhaseManager* review = pickersOnMapPhaseManager();
    const bool playEnds = turnNumber == NumberOfTurns() || (game != nullptr && game->IsGameLost());
    if (playEnds) {
        // The last record waits for the closing quiz, which it holds.
        if (review != nullptr) review->OnEndAnimationPicker.Add(this, &GamePhaseManager::EndTurn_StartQte);
    } else {
        allDetailledTurns.push_back(currentDetailledTurn);
        if (review != nullptr) review->OnClickNext.Add(this, &GamePhaseManager::PlaceCards_ShowPopup);
        LocalisationManager* loc = localisationManager();
        if (screens != nullptr && loc != nullptr) {
            screens->ShowConsigne(loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::REVIEW_AREA), 0);
        }
    }
    if (screens != nullptr) screens->SetVisibilityCardsOverlay(false);
    // The review takes the cards out of this very list as it places them.
    if (review != nullptr) review->LaunchPhase(itemCardGOsInGameBoard, currentDetailledTurn.detailledCards);
}

}  // namespace jyr::managers
