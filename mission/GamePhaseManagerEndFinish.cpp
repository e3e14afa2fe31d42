// The last step of the play: the map's Next button hands the played turns,
// the extra points, the victory and the traveller's feedback to the results.
#include "mission/BilanPhaseManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"
#include "progression/TutorialManager.h"

namespace jyr::managers {

void GamePhaseManager::FinishPhase() {
    // The same event also starts the next turn's popup during play, so this step must leave it or
    // a later click would finish the play again.
    if (PickersOnMapPhaseManager* review = pickersOnMapPhaseManager()) {
        review->OnClickNext.Remove(this, &GamePhaseManager::FinishPhase);
    }
    TurnScreens* screens = GetMissionLinks().turnScreens;
    if (screens != nullptr) {
        screens->OnSwitch.Remove(this, &GamePhaseManager::SetVisibilityPhase);
        screens->SetVisibilityLeftPanel(false);
        screens->SetVisibilityClientPopup(false);
        screens->SetVisibilityConsigne(false);
        screens->SetEnableDebugForTrad(false);
    }
    BilanPhaseManager* results = bilanPhaseManager();
    if (results != nullptr) results->InitData();
    if (TutorialManager* tutorial = tutorialManager()) tutorial->CloseTutoPopups();
    if (screens != nullptr) screens->SetCurrentCardFeedback(nullptr);
    MissionGameManager* game = missionGameManager();
    const bool lost = game != nullptr && game->IsGameLost();
    // One good item card played is enough here, unless the traveller was lost or the cards ran
    // out. Without a game manager the traveller counts as not lost.
    const bool victory = !lost && !allSelectedItemCardPlayed.empty() && !hasGameOverByNoCardsToPlay;
    // Nothing is computed here: the last turn's record, the extra points and the feedback text
    // must be in place before this step runs.
    if (results != nullptr) results->LaunchBilan(allDetailledTurns, extraPoint, victory, loc_feedBack);
}

}  // namespace jyr::managers
