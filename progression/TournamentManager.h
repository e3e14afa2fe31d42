#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/wire/records/Rank.h"
#include "backend/wire/records/tournament/Tournament.h"
#include "core/managers/BaseManager.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "engine/runtime/WallClock.h"
#include "progression/TournamentRecords.h"

namespace jyr::model {
struct Reward;
}

namespace jyr::views {
class TournamentPopupView;
class TournamentSelectionPopupView;
}  // namespace jyr::views

namespace jyr::managers {

// Tournaments with divisions and leaderboards.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class TournamentManager : public BaseManager {
public:
    using Tournament = Assets::Scripts::Backend::Tournament::Tournament;
    using TournamentMission = Assets::Scripts::Backend::Tournament::Mission;
    using TournamentReward = Assets::Scripts::Backend::Tournament::Reward;
    using Rank = Assets::Scripts::Backend::Rank;
    using Position = Assets::Scripts::Backend::Position;
    using Leader = Assets::Scripts::Backend::Leader;
    using RewardPtr = std::shared_ptr<model::Reward>;
    using Bytes = std::vector<std::uint8_t>;

    virtual void InitData() {}

    // filled in by the tournaments
    virtual bool IsInTournamentMode() const { return false; }
    virtual int GetCurrentTournament_MissionCost() { return 0; }
    virtual std::string GetCurrentTournament_ID() { return ""; }
    virtual void GetTournaments() {}
    virtual void OpenPopupSelection() {}
    virtual void EndMission() {}
    // filled in by the tournaments: the service id of the current tournament mission
    virtual std::string GetCurrentMission_IDInBackend() { return ""; }

    // filled in by the tournament rules: the state the popup works on
    eng::Ref<views::TournamentPopupView> tournamentPopupView;
    eng::Ref<views::TournamentSelectionPopupView> tournamentSelectionPopupView;
    eng::LocalDateTime dateLastUpdate{1, 1, 1, 0, 0, 0, 0};
    int indexCurrentPageSelectionTournaments = 0;
    std::vector<std::shared_ptr<Tournament>> currentTournaments;
    std::vector<std::shared_ptr<Rank>> currentRanks;
    std::shared_ptr<Tournament> currentTournament;
    std::shared_ptr<TournamentMission> currentMission;
    std::shared_ptr<Rank> currentRank;
    views::LocString loc_tournamentEnd;
    views::LocString loc_tournamentFinishedWaitingValidation;
    views::LocString loc_tournamentFinishedAfterValidation;
    // filled in by the tournament rules: what the popup calls of the list and the fetch
    virtual std::shared_ptr<Tournament> GetTournament(const std::string& /*tournamentID*/) { return nullptr; }
    virtual std::shared_ptr<Rank> GetRank(const std::string& /*tournamentID*/) { return nullptr; }
    virtual void ShowPopupSelection(int /*index*/) {}
    virtual void ClosePopupSelection() {}
    virtual void OpenMissionPopup() {}
    virtual void ShowObsoletePopup() {}
    virtual bool IsDatePassedUtcNow(const std::string& /*date*/) { return false; }
    virtual bool IsDatePassedDateLastUpdate(const std::string& /*date*/) { return false; }
    virtual views::LocString GetLocStringByTournamentFinished(const std::string& /*end*/,
                                                              const std::string& /*publication*/) {
        return {};
    }

    // The tournament popup, its leaderboards, prizes, pictures and claim.
    std::string currentImageRewardPath;
    std::vector<sTournamentTexture> textures;

    void OpenPopupTournament(const std::string& tournamentID);
    void ShowPopupTournament(const std::string& tournamentID);
    void ClosePopupTournament();
    void OpenRewardsPopup();
    void ShowRewardsPopup();
    void CloseRewardsPopup();
    // The answers of the one picture download pending.
    void DownloadTournamentImage_Success(const Bytes& bytes);
    void DownloadTournamentImage_Failure();

    std::vector<sLeaderboard> GetLeaderboard(const Assets::Scripts::Backend::List<Leader>& leaders,
                                             TournamentDivision division);
    std::vector<RewardPtr> GetRewards(const std::shared_ptr<Position>& position,
                                      const Assets::Scripts::Backend::List<TournamentReward>& rewards);
    std::shared_ptr<TournamentReward> GetRewardImage(
        const std::shared_ptr<Position>& position, const Assets::Scripts::Backend::List<TournamentReward>& rewards);
    bool IsTextureExist(const std::string& path) const;
    // The cached picture of an address, or none.
    std::shared_ptr<const eng::PixelImage> GetTexture(const std::string& path) const;
    // One row, an empty name and 0: what a leaderboard shows without data.
    static std::vector<sLeaderboard> FallbackLeaderboard();

private:
    // The picture download waiting for its answer: the answer of any other is not taken.
    struct PendingPicture {
        int request = 0;
        std::string tournamentID;
        std::string path;
    };
    std::optional<PendingPicture> pendingPicture;
    int pictureRequests = 0;

    void DownloadTournamentImage(const std::string& tournamentID, const std::string& path);
    void OnPictureAnswer(int request, const std::optional<Bytes>& bytes);
};

}  // namespace jyr::managers
