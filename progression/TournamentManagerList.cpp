/*
 * Drives the paged tournament list: it cuts currentTournaments into pages, turns the tournaments
 * of one page into cards and hands them to the selection popup view. Opening, stepping and
 * choosing a page set indexCurrentPageSelectionTournaments, then go through ShowPopupSelection,
 * which rebuilds the cards from the current data. Opening freezes the zoom map and closing
 * releases it, so the two belong together.
 */
#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/log/JLog.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentSelectionPopupView.h"
#include "world/ZoomMapManager.h"

namespace jyr::managers {

namespace {
// Page size used while no view is there to give its own, so the page arithmetic still works.
constexpr int TOURNAMENTS_BY_PAGE = 3;
}

// Restarts at the first page, whatever page the last visit ended on.
void TournamentManager::OpenPopupSelection() {
    indexCurrentPageSelectionTournaments = 0;
    SetZoomMapMoves(false);
    ShowPopupSelection(indexCurrentPageSelectionTournaments);
}

void TournamentManager::SetZoomMapMoves(bool enabled) {
    if (ZoomMapManager* zoomMap = zoomMapManager()) {
        zoomMap->canPan = enabled;
        zoomMap->canZoom = enabled;
    }
}

// Runs on opening and on every page change. The badge is refreshed even when there is no view to
// draw the cards.
void TournamentManager::ShowPopupSelection(int index) {
    views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get();
    if (list != nullptr) {
        list->SetVisibility(true);
        list->SetActiveOverlay(true);
        // Removed before it is added because this runs again at each page change; otherwise one
        // click on close would call the handler several times.
        list->OnClickOnClose.Remove(this, &TournamentManager::ClosePopupSelection);
        list->OnClickOnClose.Add(this, &TournamentManager::ClosePopupSelection);
    }
    const int page = GetPageShown(index);
    std::vector<views::sTournament> cards = GetCardsOfPage(page);
    SetTournamentButtonBadge(GetNumberNewTournaments());
    if (list != nullptr) list->SetPopup(cards, page, GetPageCount());
}

// A page exists when its first card falls inside the list. With 7 tournaments and 3 per page, page
// 2 starts at 6 and is kept, while page 3 would start at 9 and becomes 0. A negative index or an
// empty list also gives 0.
int TournamentManager::GetPageShown(int index) {
    const int count = static_cast<int>(currentTournaments.size());
    return index >= 0 && index * TournamentsByPage() < count ? index : 0;
}

int TournamentManager::TournamentsByPage() {
    views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get();
    return list != nullptr ? list->GetNumberTournamentByPage() : TOURNAMENTS_BY_PAGE;
}

std::vector<views::sTournament> TournamentManager::GetCardsOfPage(int page) {
    const int byPage = TournamentsByPage();
    const int count = static_cast<int>(currentTournaments.size());
    std::vector<views::sTournament> cards;
    // The upper bound is clipped to the list: page 2 of 7 tournaments, 3 per page, runs from 6 up
    // to min(9, 7), so it yields one card.
    for (int i = page * byPage; i < std::min(page * byPage + byPage, count); ++i) {
        const Tournament& tournament = *currentTournaments[static_cast<std::size_t>(i)];
        const std::string id = tournament.id.value_or("");
        views::sTournament card;
        card.loc_title = tournament.name.value_or("");
        card.tournamentID = id;
        std::shared_ptr<Rank> rank = GetRank(id);
        // Without a rank or a position the card gets division None, which makes the view show its
        // default message instead of the position block.
        if (rank && rank->position) {
            card.division = model::ToTournamentDivision(rank->position->division);
            card.loc_positionNumber = "#" + std::to_string(rank->position->position);
            card.score = std::to_string(rank->position->score);
        } else {
            card.division = model::TournamentDivision::None;
            card.loc_positionNumber = "--";
            card.score = "--";
        }
        // The two dates give three phases: running, ended but unpublished, and published. Only the
        // middle one makes the card inactive.
        const std::string endDate = tournament.end_date.value_or("");
        const std::string publication = tournament.pub_date.value_or("");
        card.loc_tournamentEnd = GetLocStringByTournamentFinished(endDate, publication).content;
        // Results awaiting validation cannot be opened.
        card.active = !(IsDatePassedUtcNow(endDate) && !IsDatePassedUtcNow(publication));
        cards.push_back(std::move(card));
    }
    return cards;
}

// Rounds up: 7 tournaments by 3 give (7 + 2) / 3 = 3 pages, 6 give 2, and an empty list gives 0.
// The test on byPage avoids a division by zero.
int TournamentManager::GetPageCount() {
    const int count = static_cast<int>(currentTournaments.size());
    const int byPage = TournamentsByPage();
    return byPage > 0 ? (count + byPage - 1) / byPage : 0;
}

void TournamentManager::PreviousPopupSelection() {
    --indexCurrentPageSelectionTournaments;
    // Wraps from the first page to the last: with 3 pages, 0 becomes -1 and then 2.
    if (indexCurrentPageSelectionTournaments < 0) indexCurrentPageSelectionTournaments = GetPageCount() - 1;
    ShowPopupSelection(indexCurrentPageSelectionTournaments);
}

void TournamentManager::NextPopupSelection() {
    ++indexCurrentPageSelectionTournaments;
    // Comparing with >= also brings back an index left beyond the end by a list that has become
    // shorter.
    if (indexCurrentPageSelectionTournaments >= GetPageCount()) indexCurrentPageSelectionTournaments = 0;
    ShowPopupSelection(indexCurrentPageSelectionTournaments);
}

// The page is not checked here; GetPageShown falls back to the first page when it does not exist.
void TournamentManager::ChangeDirectlyPopupSelection(int page) {
    indexCurrentPageSelectionTournaments = page;
    ShowPopupSelection(indexCurrentPageSelectionTournaments);
}

void TournamentManager::ClosePopupSelection() {
    if (views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get()) {
        list->SetActiveOverlay(false);
        list->SetVisibility(false);
    }
    // Outside the view test, so the map can be moved again even if the view is gone.
    SetZoomMapMoves(true);
}

views::LocString TournamentManager::GetLocStringByTournamentFinished(const std::string& endDate,
                                                                    const std::string& publicationDate) {
    if (IsDatePassedUtcNow(endDate)) {
        return IsDatePassedUtcNow(publicationDate) ? loc_tournamentFinishedAfterValidation
                                                   : loc_tournamentFinishedWaitingValidation;
    }
    // The date is appended to a local copy, so it does not pile up in loc_tournamentEnd from card
    // to card.
    views::LocString text = loc_tournamentEnd;
    std::optional<eng::LocalDateTime> end = ParseDate(endDate);
    // A date that cannot be parsed leaves the plain text, without a second line.
    if (!end) return text;
    char line[32];
    // Day first, padded to two digits: 5 March 2031 at 9:07 gives "05/03/2031 09:07". That is 16
    // characters, and snprintf would cut anything longer than the buffer.
    std::snprintf(line, sizeof line, "%02d/%02d/%d %02d:%02d", end->day, end->month, end->year, end->hour,
                  end->minute);
    text.content += "\n";
    text.content += line;
    return text;
}

}  // namespace jyr::managers
