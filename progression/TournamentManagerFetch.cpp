/*
 * Fetches the tournaments in two chained requests: the list first, then the player's rankings,
 * which are asked for only if a tournament survives the filters. The fetch clears the old data and
 * disables the tournament button; the rankings' arrival draws the held missions and enables it
 * with its badge. Both callbacks check the manager's lifetime and the fetch number, so a late
 * answer cannot mix with newer data.
 */
#include <algorithm>

#include "backend/BackendManager.h"
#include "core/log/JLog.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "data/views/LocalisationView.h"
#include "mission/MissionDevices.h"
#include "mission_screens/MissionSelectionView.h"
#include "progression/TournamentManager.h"

namespace jyr::managers {

using utils::JLog;

namespace {
// Returns a reference, so the fallback is static and outlives the call; otherwise the reference is
// valid as long as the tournament's id is.
const std::string& IdOf(const std::shared_ptr<TournamentManager::Tournament>& tournament) {
    static const std::string none;
    return tournament && tournament->id ? *tournament->id : none;
}
}  // namespace

void TournamentManager::GetTournaments() {
    // Clearing comes before the checks, so a player who may not see tournaments does not keep
    // those of an earlier fetch.
    ClearTournamentData();
    // NOTE: counted before the checks below, so that the answers of a fetch
    // made before a switch to discovery mode are ignored too.
    const std::uint64_t fetch = ++fetchNumber;
    BackendManager* backend = backendManager();
    TrackingManager* tracking = trackingManager();
    if (backend == nullptr || !backend->IsGameInGameMode()) return;
    if (tracking == nullptr || !tracking->IsPlayerVandrel()) return;

    dateLastUpdate = MIN_DATE;
    SetTournamentButton(false, 0);
    const std::string language = localisationView ? localisationView->GetLangInISOFormat() : "";
    std::weak_ptr<const int> alive = lifetime;
    // Each fetch listens to its own request only: a newer fetch makes the
    // answers of this one stale, and they are ignored.
    backend->GetTournaments("", language, [this, alive, fetch](const std::optional<TournamentList>& answer) {
        // The lifetime is tested first because fetchNumber is a member and must not be read once
        // the manager is gone.
        if (alive.expired() || fetch != fetchNumber) return;
        // No value means that the request failed; an empty list is a success with nothing to show.
        if (answer) {
            GetTournaments_Success(*answer);
        } else {
            GetTournaments_Failure();
        }
    });
}

void TournamentManager::GetTournaments_Success(const TournamentList& tournaments) {
    if (tournaments.empty()) return;
    std::vector<std::string> keptIds;
    for (const std::shared_ptr<Tournament>& tournament : tournaments) {
        if (!tournament) continue;
        // An unreadable publication date counts as none, as an empty one does.
        if (!tournament->pub_date || !ParseDate(*tournament->pub_date)) {
            if (tournament->pub_date && !tournament->pub_date->empty()) {
                JLog::Error(*this, UnreadableDateMessage(*tournament->pub_date));
            }
            // This changes the shared record itself, so later readers of the publication date see
            // the end date.
            tournament->pub_date = tournament->end_date;
        }
        // Kept only between its start and achieve dates. A missing start date drops the
        // tournament, a missing achieve date does not.
        if (!IsDatePassedUtcNow(tournament->start_date.value_or("")) ||
            IsDatePassedUtcNow(tournament->achieve_date.value_or(""))) {
            continue;
        }
        VerifyMissionsExistDeleteOtherwise(*tournament);
        // Guarantees that each kept tournament has a mission; DrawHeldMissions dereferences the
        // list and draws from it without checking again.
        if (!tournament->missions || tournament->missions->empty()) {
            JLog::Error(*this, "Tournament " + IdOf(tournament) + " doesn't have missions");
            continue;
        }
        currentTournaments.push_back(tournament);
        keptIds.push_back(IdOf(tournament));
    }
    if (currentTournaments.empty()) return;

    DropTexturesOfUnlistedTournaments(keptIds);
    BackendManager* backend = backendManager();
    if (backend == nullptr) return;
    // The number is read, not raised: the rankings belong to the same fetch as the tournaments,
    // and a newer fetch outdates both.
    const std::uint64_t fetch = fetchNumber;
    std::weak_ptr<const int> alive = lifetime;
    backend->GetRanking([this, alive, fetch](const std::optional<RankList>& answer) {
        if (alive.expired() || fetch != fetchNumber) return;
        if (answer) {
            GetRanking_Success(*answer);
        } else {
            GetRanking_Failure();
        }
    });
}

// The button stays as the fetch left it: not interactable, badge 0.
void TournamentManager::GetTournaments_Failure() {}

void TournamentManager::VerifyMissionsExistDeleteOtherwise(Tournament& tournament) {
    if (!tournament.missions) return;
    DataManager* data = dataManager();
    // Without a data manager the list is empty, so each mission is removed and the tournament is
    // then dropped.
    const std::vector<std::string> gameMissions = data != nullptr ? data->GetAllMissionIDs() : std::vector<std::string>{};
    std::vector<std::shared_ptr<Mission>>& missions = *tournament.missions;
    std::erase_if(missions, [&](const std::shared_ptr<Mission>& mission) {
        const std::string name = mission ? mission->name.value_or("") : "";
        // Null missions are removed as well, which lets later code dereference the remaining ones.
        if (mission && std::find(gameMissions.begin(), gameMissions.end(), name) != gameMissions.end()) return false;
        JLog::Error(*this, "Mission " + name + " doensn't exist in this game");
        return true;
    });
}

void TournamentManager::DropTexturesOfUnlistedTournaments(const std::vector<std::string>& keptIds) {
    // Runs from the back, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = textures.size(); i-- > 0;) {
        if (std::find(keptIds.begin(), keptIds.end(), textures[i].tournamentID) == keptIds.end()) {
            textures.erase(textures.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void TournamentManager::GetRanking_Success(const RankList& ranks) {
    for (const std::shared_ptr<Rank>& rank : ranks) {
        if (!rank) continue;
        // Ranks of tournaments that were filtered out are skipped; GetTournament logs an error for
        // each.
        if (GetTournament(rank->tournament.value_or(""))) currentRanks.push_back(rank);
    }
    dateLastUpdate = NowMilliseconds();
    DrawHeldMissions();
    SetTournamentButton(true, GetNumberNewTournaments());
}

// The button stays as the fetch left it, also when the tournaments arrived.
void TournamentManager::GetRanking_Failure() {}

// Makes sure that each kept tournament has one saved mission the player can play. If "M2" is held
// but the tournament now lists only "M1" and "M3", the saved entry is removed and one of those two
// is drawn. A held mission that is still listed stays, so fetching again does not change the
// player's mission.
void TournamentManager::DrawHeldMissions() {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (profile == nullptr) return;
    for (const std::shared_ptr<Tournament>& tournament : currentTournaments) {
        const std::string& id = IdOf(tournament);
        const std::vector<std::shared_ptr<Mission>>& missions = *tournament->missions;
        const std::string held = profile->GetSavedMissionIDOnHoldForTournament(id);
        // A held mission the tournament no longer lists could never be
        // played: it is drawn again among the kept ones.
        const bool stillListed = std::any_of(missions.begin(), missions.end(), [&](const auto& mission) {
            return mission->name.value_or("") == held;
        });
        if (!held.empty() && stillListed) continue;
        if (!held.empty()) profile->RemoveSavedMissionsOnHoldForTournament(id);
        // The size is at least 1 here, and the drawn index has to lie from 0 to size - 1.
        const int drawn = RandomIndex(static_cast<int>(missions.size()));
        profile->UpdateSavedMissionsOnHoldForTournament(id, missions[static_cast<std::size_t>(drawn)]->name.value_or(""));
    }
}

// Needs currentRanks to be filled first. With three kept tournaments and a rank in one of them the
// result is 2.
int TournamentManager::GetNumberNewTournaments() {
    int count = 0;
    for (const std::shared_ptr<Tournament>& tournament : currentTournaments) {
        if (!GetRank(IdOf(tournament))) ++count;
    }
    return count;
}

void TournamentManager::SetTournamentButton(bool interactable, int badge) {
    views::MissionSelectionView* selection = missionSelectionView.Get();
    if (selection == nullptr) return;
    selection->SetInteractableTournamentButton(interactable);
    selection->SetValuePastilleTournament(badge);
}

// Changes the badge alone and leaves the button's interactable state as it is.
void TournamentManager::SetTournamentButtonBadge(int badge) {
    if (views::MissionSelectionView* selection = missionSelectionView.Get()) selection->SetValuePastilleTournament(badge);
}

}  // namespace jyr::managers
