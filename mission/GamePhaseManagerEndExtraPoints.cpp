// The end-of-mission extra points and the score of the finished turns.
#include <algorithm>
#include <string>

#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/Location.h"
#include "data/model/Media.h"
#include "mission/CardManager.h"
#include "mission/EffectManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/Int32Math.h"
#include "mission/LocationPhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"

namespace jyr::managers {

// Without an effect manager the answer is 0, so the callers add nothing.
int GamePhaseManager::EffectOnZero(const std::string& effectID) {
    EffectManager* effects = effectManager();
    return effects != nullptr ? effects->ApplyOneOperatorEffectOnScore(effectID, 0) : 0;
}

// Starts from a fresh record, so a second call recounts instead of adding to the first. A part
// whose condition fails keeps the fresh record's value.
void GamePhaseManager::CalculateExtraPoints() {
    extraPoint = ExtraPoint{};
    extraPoint.pointsForVideos = CalculateExtraPoints_ForVideosViewed();
    // An adding effect of 15 with turnNumber at 4 gives 60; a multiplying effect gives 0 however
    // many turns were played.
    if (mission) {
        // turnNumber counts the turns whose board was cleared: a turn ended by the no-card game over does not.
        extraPoint.pointsForTurns =
            WrapToInt32(std::int64_t{EffectOnZero(mission->extraPointsByTurnPlayedID)} * turnNumber);
        MissionGameManager* game = missionGameManager();
        if (game != nullptr && game->IsGameWinWithBonus()) {
            extraPoint.pointsForSatisfaction = EffectOnZero(mission->extraPointsAboveSatisfactionThrsholdID);
        }
        // The budget must be exactly 0: a remainder of 1 earns nothing.
        if (game != nullptr && game->GetCurrentBudget() == 0) {
            extraPoint.pointForBudget = EffectOnZero(mission->extraPointsForBudgetID);
        }
    }
    LocationPhaseManager* location = locationPhaseManager();
    std::shared_ptr<model::Accomodation> accomodation = location != nullptr ? location->GetAccomodation() : nullptr;
    // This part does not depend on the mission. It goes through the list overload, so the
    // accomodation must name exactly one effect to earn its points.
    if (accomodation) {
        if (EffectManager* effects = effectManager()) {
            extraPoint.pointForAccomodation =
                effects->ApplyOneOperatorEffectOn(accomodation->effectsIds, 0, model::Target_Property::Score);
        }
    }
    // The parts are summed in 64 bits and narrowed once, so no intermediate int addition can
    // overflow.
    std::int64_t sum = 0;
    for (int points : {extraPoint.pointsForTurns, extraPoint.pointsForVideos, extraPoint.pointsForSatisfaction,
                       extraPoint.pointForBudget, extraPoint.pointForAccomodation}) {
        sum += points;
    }
    extraPoint.score = WrapToInt32(sum);
}

// Looks each saved video up in the data and adds its own effect's points. An id the data does not
// know is skipped, and an id saved twice counts twice.
int GamePhaseManager::CalculateExtraPoints_ForVideosViewed() {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    DataManager* data = dataManager();
    if (profile == nullptr || data == nullptr) return 0;
    PlayerProfilBackupManager::SavedList viewed = profile->GetViewedVideo();
    if (!viewed) return 0;
    std::int64_t points = 0;
    for (const std::shared_ptr<model::SavedData>& saved : *viewed) {
        if (!saved) continue;
        if (std::shared_ptr<model::MediaVideo> video = data->GetVideo(saved->id)) {
            points += EffectOnZero(video->extraPointsForVideos);
        }
    }
    return WrapToInt32(points);
}

// Sums only the records already in allDetailledTurns. The running turn is left out, and so is the
// last one until its record, held back for the closing quiz, is added.
int GamePhaseManager::GetCurrentScore() const {
    std::int64_t total = 0;
    for (const DetailledTurn& record : allDetailledTurns) total += record.score;
    return WrapToInt32(total);
}

// The start value also caps the result: three cards costing 350, 400 and 500 give 300, while 250,
// 400 and 120 give 120. An empty board gives 0. An id without a card is skipped but still raises
// the start value.
int GamePhaseManager::GetMininalCostPlayedCards() {
    TurnScreens* screens = GetMissionLinks().turnScreens;
    const std::vector<std::string> ids =
        screens != nullptr ? screens->GetSelectedCardIDs(SlotCount(), false) : std::vector<std::string>{};
    int minimal = WrapToInt32(std::int64_t{100} * static_cast<std::int64_t>(ids.size()));
    CardManager* cards = cardManager();
    if (cards == nullptr) return minimal;
    for (const std::string& id : ids) {
        if (std::shared_ptr<model::Card> card = cards->GetCard(id)) minimal = std::min(minimal, card->cost);
    }
    return minimal;
}

}  // namespace jyr::managers
