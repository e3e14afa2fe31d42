// The tournament manager's popup of one tournament: the player's place, the
// leaderboards, the state and action button, the prize and its picture.
#include "core/log/JLog.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "mission/PlayerManager.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentPopupView.h"
#include "progression/TournamentSelectionPopupView.h"
#include "world/ZoomMapManager.h"

namespace jyr::managers {

namespace {
std::string TextOf(const Assets::Scripts::Backend::OptString& text) { return text.value_or(""); }
}  // namespace

// One blank row with score 0, used when the player has no rank or position, when the leaders are
// missing, or when no leader entry exists for the division asked for.
std::vector<views::sLeaderboard> TournamentManager::FallbackLeaderboard() {
    return {views::sLeaderboard{views::LocString("", ""), 0}};
}

// Moves from the list to one tournament. The list's OnClickOnClose event serves both screens, so
// ClosePopupSelection is unbound here and ShowPopupTournament binds ClosePopupTournament in its
// place; with both bound, one click would run both. Panning and zooming of the map are switched
// off before the popup is composed.
void TournamentManager::OpenPopupTournament(const std::string& tournamentID) {
    ClosePopupSelection();
    if (views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get()) {
        list->OnClickOnClose.Remove(this, &TournamentManager::ClosePopupSelection);
    }
    if (ZoomMapManager* zoom = zoomMapManager()) {
        zoom->CanPan(false);
        zoom->CanZoom(false);
    }
    ShowPopupTournament(tournamentID);
}

// Composes the popup from scratch each time it is called: on opening from the list and again after
// the rewards phase. It refreshes currentTournament, currentRank and currentImageRewardPath, which
// the claim and the picture download read later, so those must not be taken from an earlier call.
void TournamentManager::ShowPopupTournament(const std::string& tournamentID) {
    views::TournamentPopupView* popup = tournamentPopupView.Get();
    views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get();
    // Composing the popup ends tournament mode.
    currentMission = nullptr;
    currentTournament = GetTournament(tournamentID);
    if (popup != nullptr) {
        // The same next button either claims prizes or opens the missions. Both handlers are
        // dropped first because at most one is added below, and one left from the previous
        // composition would run beside it.
        popup->OnClickOnNext.Remove(this, &TournamentManager::OpenRewardsPopup);
        popup->OnClickOnNext.Remove(this, &TournamentManager::OpenMissionPopup);
    }
    // NOTE: a tournament no longer listed (the data changed since the list was
    // shown) has no record to show: the data are fetched again instead.
    if (!currentTournament) {
        if (list != nullptr) {
            list->SetActiveOverlay(false);
            list->OnClickOnClose.Remove(this, &TournamentManager::ClosePopupTournament);
        }
        if (popup != nullptr) popup->SetVisibility(false);
        ShowObsoletePopup();
        return;
    }
    if (list != nullptr) {
        list->SetActiveOverlay(true);
        // Removed before added, since this method also runs while the popup is already open and a
        // second binding would close it twice.
        list->OnClickOnClose.Remove(this, &TournamentManager::ClosePopupTournament);
        list->OnClickOnClose.Add(this, &TournamentManager::ClosePopupTournament);
    }
    if (popup != nullptr) popup->SetVisibility(true);
    const Tournament& tournament = *currentTournament;

    // -1 stands for no place and no score, and is shown as "--" further down. Zero is a real score
    // and is shown as "0".
    int place = -1;
    int score = -1;
    model::TournamentDivision division = model::TournamentDivision::None;
    std::vector<views::sLeaderboard> leaderboard = FallbackLeaderboard();
    std::vector<views::sLeaderboard> platinumLeaderboard = FallbackLeaderboard();
    currentRank = GetRank(tournamentID);
    // A rank can come without a position. The player's own leaderboard then stays on the fallback
    // row, but the platinum one is still filled, because it does not depend on the player's
    // division.
    if (currentRank) {
        if (const std::shared_ptr<Position>& position = currentRank->position) {
            place = position->position;
            score = position->score;
            division = model::ToTournamentDivision(position->division);
            leaderboard = GetLeaderboard(currentRank->leader, division);
        }
        platinumLeaderboard = GetLeaderboard(currentRank->leader, model::TournamentDivision::Platinum);
    }
    const std::shared_ptr<Position> position = currentRank ? currentRank->position : nullptr;

    // No "tradTest5" mark is written here: it would put a bogus entry into every saved game record.
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    model::TournamentState state = model::TournamentState::Unstarted;
    bool isClaimed = false;
    // The publication date, not the end date, makes a tournament Finished. One whose end_date has
    // gone by but whose pub_date has not still shows as Started or Unstarted, and its next button
    // opens the missions.
    if (IsDatePassedUtcNow(TextOf(tournament.pub_date))) {
        state = model::TournamentState::Finished;
        // Without a profile the prizes count as claimed, so no claim is offered. This also
        // guarantees that profile is not null wherever isClaimed is false, which the update in the
        // next branch relies on.
        isClaimed = profile == nullptr || profile->IsTournamentHasRewardsClaimed(tournamentID);
        if (!isClaimed && place >= 0 && GetRewards(position, tournament.rewards).empty()) {
            // A placed player without an in-game prize has nothing to claim.
            profile->UpdateSavedRewardsClaimedForTournament(tournamentID, true);
            isClaimed = true;
        }
        if (!isClaimed && popup != nullptr) popup->OnClickOnNext.Add(this, &TournamentManager::OpenRewardsPopup);
    } else {
        // A player counts as having started once the rank gives a division; without a position the
        // division is still None and the state is Unstarted.
        state = division != model::TournamentDivision::None ? model::TournamentState::Started
                                                            : model::TournamentState::Unstarted;
        if (popup != nullptr) popup->OnClickOnNext.Add(this, &TournamentManager::OpenMissionPopup);
    }

    views::LocString rewardDescription;
    currentImageRewardPath = "";
    model::TournamentRewardImage image = model::TournamentRewardImage::Tournament;
    // The tournament's logo is the first choice of picture. For a placed player of a finished
    // tournament, a matching reward with an image of its own replaces both the path and the kind
    // below.
    if (!TextOf(tournament.logo).empty()) {
        currentImageRewardPath = TextOf(tournament.logo);
        image = model::TournamentRewardImage::Specific;
    }
    if (state == model::TournamentState::Finished && place >= 0) {
        // GetRewardImage also considers real prizes, unlike GetRewards, so a description can be
        // shown even where there is nothing to claim in the game.
        if (std::shared_ptr<TournamentReward> reward = GetRewardImage(position, tournament.rewards)) {
            rewardDescription = views::LocString(TextOf(reward->description));
            if (!TextOf(reward->image).empty()) {
                currentImageRewardPath = TextOf(reward->image);
                image = model::TournamentRewardImage::Specific;
            } else if (reward->type == model::TournamentRewardTypeName(model::TournamentRewardType::in_game)) {
                image = model::TournamentRewardImage::InGame;
            } else if (reward->type == model::TournamentRewardTypeName(model::TournamentRewardType::real)) {
                image = model::TournamentRewardImage::Real;
            }
        }
    }

    std::vector<std::string> divisions;
    if (tournament.divisions) {
        for (const auto& offered : *tournament.divisions) {
            // Each offered type is converted to the enumeration and back to its name, so the view
            // receives the same names the rest of the code uses. Null entries are skipped.
            if (offered) divisions.push_back(model::TournamentDivisionName(model::ToTournamentDivision(offered->type)));
        }
    }

    std::string playerName;
    if (PlayerManager* player = playerManager(); player != nullptr && player->player) {
        playerName = TextOf(player->player->username);
    }
    // A missing popup ends the work only here: the current tournament, rank and picture path are
    // already updated by now, and a finished tournament without an in-game prize is already marked
    // as claimed.
    if (popup == nullptr) return;
    // A place of 3 is shown as "#3" and a place of -1 as "--". The date text is built from both
    // the end date and the publication date.
    popup->SetPopup(tournamentID, views::LocString(TextOf(tournament.name)),
                    GetLocStringByTournamentFinished(TextOf(tournament.end_date), TextOf(tournament.pub_date)),
                    views::LocString(TextOf(tournament.description)),
                    views::LocString(place == -1 ? std::string("--") : "#" + std::to_string(place)),
                    views::LocString(playerName), score == -1 ? std::string("--") : std::to_string(score), division,
                    state, divisions, leaderboard, platinumLeaderboard, isClaimed, rewardDescription, image,
                    currentImageRewardPath);

    // Shown after the composition, so that a cached picture is not hidden by it.
    if (!currentImageRewardPath.empty()) {
        // A picture already kept is shown at once. Otherwise the download's answer shows it later,
        // and only if the popup still shows this tournament and currentImageRewardPath is still
        // the same path.
        if (IsTextureExist(currentImageRewardPath)) {
            popup->SetSpecificImage(GetTexture(currentImageRewardPath));
        } else {
            DownloadTournamentImage(tournamentID, currentImageRewardPath);
        }
    }
}

// Goes back to the list on the page the player left. The handler unbinds itself before
// ShowPopupSelection runs, so the close button no longer acts for the tournament popup once the
// list is back.
void TournamentManager::ClosePopupTournament() {
    if (views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get()) {
        list->SetActiveOverlay(false);
        list->OnClickOnClose.Remove(this, &TournamentManager::ClosePopupTournament);
    }
    if (views::TournamentPopupView* popup = tournamentPopupView.Get()) popup->SetVisibility(false);
    ShowPopupSelection(indexCurrentPageSelectionTournaments);
}

}  // namespace jyr::managers
