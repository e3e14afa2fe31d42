#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentPopupView.h"
#include "progression/TournamentSelectionPopupView.h"
#include "tests/backend/manager/BackendFixture.h"

namespace tournamentviewstest {

using jyr::managers::TournamentManager;
using jyr::model::TournamentDivision;
using Tournament = TournamentManager::Tournament;
using Rank = TournamentManager::Rank;
using Reward = TournamentManager::TournamentReward;

// A division entry of a tournament's leaderboards.
struct Board {
    int division = 1;
    std::vector<std::pair<std::string, int>> rows;
};

// The shipped scenes booted against the local game service on loopback, a
// signed-in player with a fresh profile and the sample content, and the
// registry's tournament manager set up on the shipped list and popup views as
// the game start sets it up; a test lists its tournaments and ranks directly,
// as a fetch would, on the local clock of 2024-01-01 12:00:00.
class TournamentViewsTest : public backendtest::BackendFixture {
protected:
    static inline const std::string PAST = "2024-01-01 10:00:00";
    static inline const std::string FUTURE = "2024-06-30 18:00:00";
    static inline const std::string PLAYER_NAME = "ana_travels";

    void SetUp() override;

    // A listed tournament; results published when `published`.
    std::shared_ptr<Tournament> AddTournament(const std::string& id, bool published);
    static std::shared_ptr<Reward> MakeReward(const std::string& id, const std::string& type, int division,
                                              int fromPlace, int toPlace, const std::string& image = "",
                                              const std::string& description = "");
    // The player's rank in a tournament: placed when `place` is 0 or more.
    std::shared_ptr<Rank> AddRank(const std::string& tournamentID, int place, int division, int score,
                                  const std::vector<Board>& boards = {});
    // The rankings as fetched now, or before the results were published.
    void RankingsFetched(bool afterPublication);

    // The popup's parts.
    std::vector<std::string> Rows(eng::SceneObject* grid, const std::string& part) const;
    std::string StartCaption() const;
    bool StartInteractable() const;
    // The one active picture under the prize pictures, or "" when none or several are.
    std::string ShownPicture() const;
    bool Active(const eng::SceneObject* object) const { return object != nullptr && object->IsActiveSelf(); }
    void ClickStart();
    // The shared big popup shows the obsolete-data texts.
    bool ObsoletePopupShown() const;

    jyr::managers::GlobalManager* registry = nullptr;
    TournamentManager* rules = nullptr;
    jyr::views::TournamentPopupView* popup = nullptr;
    jyr::views::TournamentSelectionPopupView* list = nullptr;
    jyr::managers::PlayerProfilBackupManager* profile = nullptr;
};

}  // namespace tournamentviewstest
