/*
 * Opens and closes the detail page of one turn, swapping it with the main results popup. The page
 * is filled from detailledTurnExpandedView, where AddTurnToPopup stores each turn as its row is
 * added, so a turn can be opened only after its row has been processed. Texts and cards are looked
 * up at opening time, and missing managers leave them empty.
 */
#include "core/log/JLog.h"
#include "core/managers/SoundManager.h"
#include "data/managers/LocalisationManager.h"
#include "mission/BilanPhaseManager.h"
#include "mission/TutorialHooks.h"
#include "mission/records/QTELocalization.h"
#include "mission/records/comboInfo.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/ResultsScreens.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// The combo's card at that position, none when the combo has fewer cards.
std::string ComboCardId(const model::Combo& combo, std::size_t index) {
    // An index equal to the size is already out of range: a combo of one card gives its id for 0
    // and an empty string for 1.
    if (!combo.cardsIds || combo.cardsIds->size() <= index) return {};
    return (*combo.cardsIds)[index];
}

}  // namespace

void BilanPhaseManager::OpenDetailledView(int turnID) {
    RaiseTutorialHook(&TutorialManager::OnClickOnTurnDetails, tutorialManager());
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    ResultsScreens* results = screens();
    if (results != nullptr) {
        results->SetActiveParticles(false);
        results->SetVisibilityBilanPopup(false);
    }

    // The list is kept across missions: the last record of the turn is the current mission's.
    const DetailledTurn* found = nullptr;
    // Searching from the back finds the newest record. With stored turns 1, 2, 3, 1, 2, a request
    // for turn 2 takes the fifth entry. The pointer refers into the vector, so nothing may be
    // appended while it is in use.
    for (auto turn = detailledTurnExpandedView.rbegin(); turn != detailledTurnExpandedView.rend(); ++turn) {
        if (turn->turnNumber == turnID) {
            found = &*turn;
            break;
        }
    }
    if (found == nullptr) {
        JLog::Error(*this, " - OpenDetailledView() - missionBilanExpandedView doesn't have turn ID");
    } else {
        QTELocalization qteTexts;
        // Only the first quiz of a turn has a page.
        if (found->qte && !found->qte->empty()) {
            const std::shared_ptr<model::Qte>& first = found->qte->front();
            qteTexts.QTEQuestion = GetQTEQuestion(first);
            // Fills the answer texts and, through the second argument, their ids in the same
            // order.
            qteTexts.QTEAnswers = GetQTEAnswers(first, qteTexts.QTEAnswersId);
        }
        std::vector<comboInfo> combos;
        if (found->combos) {
            for (const std::shared_ptr<model::Combo>& combo : *found->combos) {
                if (!combo) continue;
                // A page shows the combo's first two cards; a shorter combo leaves the missing one empty.
                const std::string first = ComboCardId(*combo, 0);
                const std::string second = ComboCardId(*combo, 1);
                combos.push_back(
                    {-1, first.empty() ? nullptr : GetCard(first), second.empty() ? nullptr : GetCard(second)});
            }
        }
        const std::string missionId = mission ? mission->id : std::string();
        views::LocString title, description;
        if (LocalisationManager* localisation = localisationManager()) {
            title = localisation->GetLoc_MissionName(missionId);
            description = localisation->GetLoc_MissionDescription(missionId);
        }
        if (results != nullptr) {
            results->InitExpandedView(missionId, turnID, title, description, maxTurnCount, *found, qteTexts, combos);
        }
    }

    // Runs even when the turn was not found: the main popup is already hidden, so the expanded one
    // is shown in either case.
    if (results != nullptr) {
        results->SetVisibilityExpandedBilanPopup(true);
        results->SetStateVictoryExpandedBilan(victory);
    }
    currentViewedTurn = turnID;
}

// Undoes the swap made on opening. The particles come back only after a victory, as at launch.
void BilanPhaseManager::CloseDetailledView() {
    RaiseTutorialHook(&TutorialManager::OnTurnDetailsClosed, tutorialManager());
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    if (ResultsScreens* results = screens()) {
        results->SetVisibilityExpandedBilanPopup(false);
        results->SetVisibilityBilanPopup(true);
        results->SetActiveParticles(victory);
    }
}

}  // namespace jyr::managers
