#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/runtime/WallClock.h"
#include "mission_screens/MissionSelectionView.h"
#include "progression/TournamentManager.h"

namespace tournamentstest {

using jyr::managers::TournamentManager;
using Tournament = TournamentManager::Tournament;
using TournamentMission = TournamentManager::Mission;
using Rank = TournamentManager::Rank;

// The local clock of every test: 2024-01-01 12:00:00.
inline const eng::LocalDateTime NOW{2024, 1, 1, 12, 0, 0, 0};

// A tournament mission: the service's id and the game mission it plays.
struct MissionEntry {
    std::string id;
    std::string name;
    std::string title = "";
    std::string pitch = "";
};

// A tournament's dates; an absent one is sent as null.
struct Dates {
    std::optional<std::string> start = "2023-12-01 00:00:00";
    std::optional<std::string> end = "2024-02-01 00:00:00";
    std::optional<std::string> publication = "2024-02-02 00:00:00";
    std::optional<std::string> achieve = "2024-03-01 00:00:00";
};

std::shared_ptr<Tournament> MakeTournament(const std::string& id, const std::vector<MissionEntry>& missions,
                                           const Dates& dates = {}, int cost = 0);
// A rank of the player; without a place when `place` is none.
std::shared_ptr<Rank> MakeRank(const std::string& tournamentId, std::optional<int> place = std::nullopt,
                               int division = 1, int score = 0);

// Reads the tournament button of the mission selection screen.
struct TournamentButton {
    bool interactable = false;
    std::string badge;
};
TournamentButton ReadTournamentButton();

// Gives the player the certified level (or takes it away) on a fresh tracking record.
void SetCertified(jyr::managers::GlobalManager& registry, bool certified);

}  // namespace tournamentstest
