#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/wire/records/Rank.h"
#include "backend/wire/records/tournament/Tournament.h"
#include "core/managers/BaseManager.h"
#include "data/managers/ITournamentMissionTexts.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "engine/runtime/WallClock.h"
#include "progression/TournamentRecords.h"

namespace jyr::model {
class Reward;
}

namespace jyr::views {
class LocalisationView;
class MissionPopupView;
class MissionSelectionView;
class PopupView;
class TournamentPopupView;
class TournamentSelectionPopupView;
}  // namespace jyr::views

namespace jyr::managers {

// The timed tournaments of the game service, offered to certified players in
// game mode. Each arrival at the mission list throws the tournaments away
// and fetches them again with the player's rankings; the tournaments that can
// be shown now are kept, one mission of each is held for the player, and the
// mission selection screen's tournament button shows how many the player has
// not entered yet. While the held mission of a tournament is current the game
// is in tournament mode: the mission rules and the text lookup ask this
// manager which tournament and mission are played.
class TournamentManager : public BaseManager, public ITournamentMissionTexts {
public:
    using Tournament = Assets::Scripts::Backend::Tournament::Tournament;
    using Mission = Assets::Scripts::Backend::Tournament::Mission;
    using Rank = Assets::Scripts::Backend::Rank;
    using TournamentList = std::vector<std::shared_ptr<Tournament>>;
    using RankList = std::vector<std::shared_ptr<Rank>>;

    TournamentManager() = default;

    // Start-up calls it once after login; virtual so start-up tests can stand in for it.
    virtual void InitData();
    void Localize();

    // --- Fetch -------------------------------------------------------------------------------
    // Clears every tournament datum and, for a certified player in game mode,
    // asks the service for the tournaments and then the rankings. A fetch
    // started while an earlier one is still waiting replaces it: the earlier
    // answers are ignored when they come.
    virtual void GetTournaments();
    void GetTournaments_Success(const TournamentList& tournaments);
    void GetTournaments_Failure();
    void GetRanking_Success(const RankList& ranks);
    void GetRanking_Failure();
    // Keeps the missions that the game has, in their order.
    void VerifyMissionsExistDeleteOtherwise(Tournament& tournament);
    // The kept tournaments the player has no rank for.
    int GetNumberNewTournaments();

    // --- Lookups -----------------------------------------------------------------------------
    std::shared_ptr<Tournament> GetTournament(const std::string& tournamentId);
    std::shared_ptr<Rank> GetRank(const std::string& tournamentId);
    std::shared_ptr<Mission> GetMission(const std::string& missionId);

    // --- Dates -------------------------------------------------------------------------------
    // A date of the form "yyyy-MM-dd HH:mm:ss" on the local wall clock has
    // passed when less than one whole second of it is left. An empty date
    // has not passed; an unreadable one counts as empty.
    virtual bool IsDatePassedUtcNow(const std::string& date);
    bool IsDatePassedDateLastUpdate(const std::string& date);
    // Reads the exact form; none for any other text (never throws).
    static std::optional<eng::LocalDateTime> ParseDate(const std::string& date);
    // The error line of a date that cannot be read.
    static std::string UnreadableDateMessage(const std::string& date);

    // --- The list ----------------------------------------------------------------------------
    virtual void OpenPopupSelection();
    void ShowPopupSelection(int index);
    void PreviousPopupSelection();
    void NextPopupSelection();
    void ChangeDirectlyPopupSelection(int page);
    void ClosePopupSelection();
    // Pages of three tournaments; 0 for an empty list.
    int GetPageCount();
    // The page a request for `index` shows: the first one when `index` is not a page of the list.
    int GetPageShown(int index);
    // The cards of one page, as the list shows them.
    std::vector<views::sTournament> GetCardsOfPage(int page);
    // The card texts of one tournament while it runs, awaits validation or is published.
    views::LocString GetLocStringByTournamentFinished(const std::string& endDate, const std::string& publicationDate);

    // --- The mission popup and tournament mode -----------------------------------------------
    void OpenMissionPopup();
    void ShowMissionPopup();
    void ClickOnStartMission(const std::string& missionId);
    void CloseMissionPopup();
    void ShowObsoletePopup();

    bool IsInTournamentMode() const override { return currentMission != nullptr; }
    virtual std::string GetCurrentTournament_ID();
    virtual std::string GetCurrentMission_IDInBackend();
    std::string GetCurrentMission_IDInGame();
    views::LocString GetCurrentMission_Name() const override;
    views::LocString GetCurrentMission_Description() const override;
    virtual int GetCurrentTournament_MissionCost();
    virtual void EndMission();

    // --- The popup of one tournament: leaderboards, prizes, pictures and the claim --------------
    using TournamentReward = Assets::Scripts::Backend::Tournament::Reward;
    using Position = Assets::Scripts::Backend::Position;
    using Leader = Assets::Scripts::Backend::Leader;
    using RewardPtr = std::shared_ptr<model::Reward>;
    using Bytes = std::vector<std::uint8_t>;

    void OpenPopupTournament(const std::string& tournamentId);
    void ShowPopupTournament(const std::string& tournamentId);
    void ClosePopupTournament();
    void OpenRewardsPopup();
    void ShowRewardsPopup();
    void CloseRewardsPopup();
    // The answers of the one picture download pending.
    void DownloadTournamentImage_Success(const Bytes& bytes);
    void DownloadTournamentImage_Failure();
    std::vector<views::sLeaderboard> GetLeaderboard(const Assets::Scripts::Backend::List<Leader>& leaders,
                                                    model::TournamentDivision division);
    // The player's in-game prizes.
    std::vector<RewardPtr> GetRewards(const std::shared_ptr<Position>& position,
                                      const Assets::Scripts::Backend::List<TournamentReward>& rewards);
    // The prize whose picture and description the popup shows.
    std::shared_ptr<TournamentReward> GetRewardImage(const std::shared_ptr<Position>& position,
                                                     const Assets::Scripts::Backend::List<TournamentReward>& rewards);
    bool IsTextureExist(const std::string& path) const;
    // The cached picture of an address, or none.
    std::shared_ptr<eng::PixelImage> GetTexture(const std::string& path) const;
    // One row, an empty name and 0: what a leaderboard shows without data.
    static std::vector<views::sLeaderboard> FallbackLeaderboard();

    // Views taken from the view registry by InitData.
    eng::Ref<views::TournamentPopupView> tournamentPopupView;
    eng::Ref<views::TournamentSelectionPopupView> tournamentSelectionPopupView;
    eng::Ref<views::MissionSelectionView> missionSelectionView;
    eng::Ref<views::MissionPopupView> missionPopupView;
    eng::Ref<views::PopupView> popupView;
    eng::Ref<views::LocalisationView> localisationView;

    // When the rankings last arrived, in milliseconds since 1970 on the local
    // wall clock; the minimum date while a fetch waits for them.
    std::int64_t dateLastUpdate = MIN_DATE;
    int indexCurrentPageSelectionTournaments = 0;
    TournamentList currentTournaments;
    RankList currentRanks;
    std::shared_ptr<Tournament> currentTournament;
    std::shared_ptr<Mission> currentMission;
    std::shared_ptr<Rank> currentRank;
    std::string currentImageRewardPath;
    std::vector<views::sTournamentTexture> textures;

    views::LocString loc_tournamentEnd;
    views::LocString loc_tournamentFinishedWaitingValidation;
    views::LocString loc_tournamentFinishedAfterValidation;
    views::LocString loc_title_DataObsolete;
    views::LocString loc_description_DataObsolete;
    views::LocString loc_consigne_WaitPopupClose;
    bool DEBUG_FOR_TRAD = true;

    // The minimum date (0001-01-01 00:00:00) in milliseconds since 1970.
    static constexpr std::int64_t MIN_DATE = -62135596800000;

private:
    // Step one of every fetch: page 0, no tournament, rank or current tournament.
    void ClearTournamentData();
    void SetTournamentButton(bool interactable, int badge);
    void SetTournamentButtonBadge(int badge);
    void DrawHeldMissions();
    void DropTexturesOfUnlistedTournaments(const std::vector<std::string>& keptIds);
    // `reference` in milliseconds since 1970 on the local wall clock.
    bool IsDatePassed(const std::string& date, std::int64_t reference);
    std::int64_t NowMilliseconds() const;
    void SetZoomMapMoves(bool enabled);
    int TournamentsByPage();

    // The picture download waiting for its answer: the answer of any other is not taken.
    struct PendingPicture {
        int request = 0;
        std::string tournamentID;
        std::string path;
    };
    std::optional<PendingPicture> pendingPicture;
    int pictureRequests = 0;
    void DownloadTournamentImage(const std::string& tournamentId, const std::string& path);
    void OnPictureAnswer(int request, const std::optional<Bytes>& bytes);

    // Counts the fetches, so that the answers of a replaced one are told apart.
    std::uint64_t fetchNumber = 0;
    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);
};

}  // namespace jyr::managers
