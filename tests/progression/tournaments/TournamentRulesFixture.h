#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "mission/RewardsPhaseManager.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/SampleContent.h"
#include "tests/progression/tournaments/TournamentsKit.h"

namespace tournamentstest {

// The shipped game booted with its views bound, the sample game data with
// its five missions, a fresh profile of a certified player in game mode and
// the tournament manager set up as a launch sets it up. The service's
// answers are handed to the manager's handlers by the test.
class TournamentRulesTest : public testing_support::MarevoFixture {
protected:
    void SetUp() override {
        registry = BootShippedGame();
        ASSERT_NE(registry, nullptr);
        kit.Clock().Set(NOW);
        datatest::LoadSampleGameData(*registry->dataManager);
        datatest::LoadSampleMissions(*registry->dataManager, {"Mission1", "Mission2", "Mission3", "Mission4", "Mission5"});
        profile().CreateProfilPlayer(nullptr, false);
        ASSERT_TRUE(profile().IsPlayerProfilBackupExist());
        registry->backendManager->SetGameInGameMode();
        SetCertified(*registry, true);
        manager = registry->tournamentManager.get();
        ASSERT_NE(manager, nullptr);
        manager->InitData();
    }

    jyr::managers::PlayerProfilBackupManager& profile() { return *registry->playerProfilBackupManager; }
    // The mission the profile holds for a tournament, replacing any held before.
    void Hold(const std::string& tournamentId, const std::string& missionId) {
        profile().RemoveSavedMissionsOnHoldForTournament(tournamentId);
        profile().UpdateSavedMissionsOnHoldForTournament(tournamentId, missionId);
    }

    // The tournaments answered to the fetch, then the ranks, as the service's answers would.
    void Answer(const std::vector<std::shared_ptr<Tournament>>& tournaments,
                const std::vector<std::shared_ptr<Rank>>& ranks = {}) {
        manager->GetTournaments_Success(tournaments);
        manager->GetRanking_Success(ranks);
    }
    std::vector<std::string> KeptIds() const {
        std::vector<std::string> ids;
        for (const auto& tournament : manager->currentTournaments) ids.push_back(tournament->id.value_or(""));
        return ids;
    }
    static std::vector<std::string> MissionNames(const Tournament& tournament) {
        std::vector<std::string> names;
        for (const auto& mission : *tournament.missions) names.push_back(mission->name.value_or(""));
        return names;
    }

    jyr::managers::GlobalManager* registry = nullptr;
    TournamentManager* manager = nullptr;
    kit::LogCapture log;
};

}  // namespace tournamentstest
