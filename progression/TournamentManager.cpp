/*
 * Connects the tournament popups to their handlers, hands them their texts, and answers questions
 * about the fetched tournaments, ranks and the current mission. InitData takes the views first,
 * because both the click handlers and Localize work on them. The lookups search the lists that a
 * fetch fills, while the getters of the current tournament and mission read separate pointers that
 * are null outside a tournament. The date checks at the end compare service dates with a reference
 * on the same local clock.
 */
#include "progression/TournamentManager.h"

#include <algorithm>

#include "core/log/JLog.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/views/PopupView.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "mission/MissionDevices.h"
#include "mission_screens/MissionPopupView.h"
#include "mission_screens/MissionSelectionView.h"
#include "progression/ServiceDate.h"
#include "progression/TournamentPopupView.h"
#include "progression/TournamentSelectionPopupView.h"

namespace jyr::managers {

using utils::JLog;
using Selection = model::LocMarevoConsts::Loc_Tournament_Selection;
using Selected = model::LocMarevoConsts::Loc_Tournament_Selected;
using Service = model::LocMarevoConsts::Loc_Tournament_Service;

void TournamentManager::InitData() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    // Without the registry the view references keep what they held, and the null checks below skip
    // the views that are not there.
    if (views != nullptr) {
        tournamentPopupView = views->tournamentPopupView.Get();
        tournamentSelectionPopupView = views->tournamentSelectionPopupView.Get();
        missionSelectionView = views->missionSelectionView.Get();
        missionPopupView = views->missionPopupView.Get();
        popupView = views->popupView.Get();
        localisationView = views->localisationView.Get();
    }
    if (views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get()) {
        // Each handler is removed before it is added, so that running InitData again does not make
        // one click call it twice.
        list->OnClickOnPrevious.Remove(this, &TournamentManager::PreviousPopupSelection);
        list->OnClickOnPrevious.Add(this, &TournamentManager::PreviousPopupSelection);
        list->OnClickOnNext.Remove(this, &TournamentManager::NextPopupSelection);
        list->OnClickOnNext.Add(this, &TournamentManager::NextPopupSelection);
        list->OnClickOnStart.Remove(this, &TournamentManager::OpenPopupTournament);
        list->OnClickOnStart.Add(this, &TournamentManager::OpenPopupTournament);
        list->OnClickOnPage.Remove(this, &TournamentManager::ChangeDirectlyPopupSelection);
        list->OnClickOnPage.Add(this, &TournamentManager::ChangeDirectlyPopupSelection);
    }
    if (views::TournamentPopupView* popup = tournamentPopupView.Get()) {
        popup->OnClickOnClose.Remove(this, &TournamentManager::ClosePopupTournament);
        popup->OnClickOnClose.Add(this, &TournamentManager::ClosePopupTournament);
    }
    // The text lookup asks this manager for the mission texts of tournament mode.
    if (LocalisationManager* loc = localisationManager()) loc->SetTournamentMissionTexts(this);
    // ClearTournamentData leaves the cached pictures alone, so that they can outlive a fetch; a
    // fresh start drops them here.
    textures.clear();
    ClearTournamentData();
    Localize();
}

// Without a localisation manager the earlier texts stay. A missing popup is skipped, but the texts
// kept in this manager are still updated.
void TournamentManager::Localize() {
    const LocalisationManager* loc = localisationManager();
    if (loc == nullptr) return;
    loc_tournamentEnd = loc->GetUIGameLoc_Value(Selection::END_IN);
    loc_tournamentFinishedWaitingValidation = loc->GetUIGameLoc_Value(Selection::OVER_WAIT_FOR_VALIDATION);
    loc_tournamentFinishedAfterValidation = loc->GetUIGameLoc_Value(Selection::OVER_FINAL_RESULTS);
    loc_title_DataObsolete = loc->GetUIGameLoc_Value(Service::DATA_OBSOLETE_TITLE);
    loc_description_DataObsolete = loc->GetUIGameLoc_Value(Service::DATA_OBSOLETE_CONTENT);
    loc_consigne_WaitPopupClose = loc->GetUIGameLoc_Value(Service::DATA_OBSOLETE_CONSIGNE);
    if (views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get()) {
        list->InitLocalisation(localisationView.Get(), loc->GetUIGameLoc_Value(Selection::TITLE),
                               loc->GetUIGameLoc_Value(Selection::NOT_PLAYED_YET));
    }
    if (views::TournamentPopupView* popup = tournamentPopupView.Get()) {
        popup->InitLocalisation(localisationView.Get(), loc->GetUIGameLoc_Value(Selected::YOUR_RANK),
                                loc->GetUIGameLoc_Value(Selected::YOUR_FINAL_RANK),
                                loc->GetUIGameLoc_Value(Selected::MESSAGE_NO_PARTICIPATION),
                                loc->GetUIGameLoc_Value(Selected::TOP_PLATINUM),
                                loc->GetUIGameLoc_Value(Selected::LEADERBOARD),
                                loc->GetUIGameLoc_Value(Selected::BUTTON_PLAY),
                                loc->GetUIGameLoc_Value(Selected::BUTTON_CLAIM),
                                loc->GetUIGameLoc_Value(Selected::BUTTON_CLAIMED));
    }
}

// Resetting the current mission also ends tournament mode, since IsInTournamentMode tests only
// that pointer. The cached pictures and dateLastUpdate are not touched.
void TournamentManager::ClearTournamentData() {
    indexCurrentPageSelectionTournaments = 0;
    currentTournaments.clear();
    currentRanks.clear();
    currentTournament.reset();
    currentMission.reset();
    currentRank.reset();
}

// --- Lookups ---------------------------------------------------------------------------------

std::shared_ptr<TournamentManager::Tournament> TournamentManager::GetTournament(const std::string& tournamentId) {
    // An empty id is refused before the search because a record without an id reads as "" below
    // and would match it.
    if (tournamentId.empty()) {
        JLog::Error(*this, "TournamentID is empty");
        return nullptr;
    }
    for (const std::shared_ptr<Tournament>& tournament : currentTournaments) {
        // With duplicate ids the first tournament in the list wins.
        if (tournament && tournament->id.value_or("") == tournamentId) return tournament;
    }
    JLog::Error(*this, "There is no tournament with id " + tournamentId + " in currentTournaments");
    return nullptr;
}

// Null is an ordinary answer here: GetNumberNewTournaments counts it as a tournament not yet
// entered. That is why a missing rank is logged as a warning, whereas a missing tournament is an
// error.
std::shared_ptr<TournamentManager::Rank> TournamentManager::GetRank(const std::string& tournamentId) {
    if (tournamentId.empty()) {
        JLog::Error(*this, "TournamentID is empty");
        return nullptr;
    }
    for (const std::shared_ptr<Rank>& rank : currentRanks) {
        if (rank && rank->tournament.value_or("") == tournamentId) return rank;
    }
    JLog::Warning(*this, "There is no rank for tournament " + tournamentId);
    return nullptr;
}

// Matches the mission's name, not its backend id, and searches only the current tournament, so
// currentTournament has to be set before the call.
std::shared_ptr<TournamentManager::Mission> TournamentManager::GetMission(const std::string& missionId) {
    if (missionId.empty()) {
        JLog::Error(*this, "MissionID is empty");
        return nullptr;
    }
    if (currentTournament && currentTournament->missions) {
        for (const std::shared_ptr<Mission>& mission : *currentTournament->missions) {
            if (mission && mission->name.value_or("") == missionId) return mission;
        }
    }
    JLog::Error(*this, "MissionID " + missionId + " doesn't exist");
    return nullptr;
}

// --- The current tournament ------------------------------------------------------------------

std::string TournamentManager::GetCurrentTournament_ID() {
    // An empty result can also come from a tournament that has no id; only the lack of a current
    // tournament is logged.
    if (!currentTournament) {
        JLog::Error(*this, "CurrentTournament is empty");
        return "";
    }
    return currentTournament->id.value_or("");
}

std::string TournamentManager::GetCurrentMission_IDInBackend() {
    if (!currentMission) {
        JLog::Error(*this, "CurrentMission is empty");
        return "";
    }
    // This id differs from the name that GetCurrentMission_IDInGame returns; the two are not
    // interchangeable.
    return currentMission->id.value_or("");
}

std::string TournamentManager::GetCurrentMission_IDInGame() {
    if (!currentMission) {
        JLog::Error(*this, "CurrentMission is empty");
        return "";
    }
    // The name is what VerifyMissionsExistDeleteOtherwise compares with the game's own mission
    // ids.
    return currentMission->name.value_or("");
}

// InitData registers this manager as the source of tournament mission texts, so the text lookup
// can reach this method and the next. Both need a current mission; without one they log an error
// and return a default text.
views::LocString TournamentManager::GetCurrentMission_Name() const {
    if (!currentMission) {
        JLog::Error(*this, "CurrentMission is empty");
        return views::LocString();
    }
    return views::LocString(currentMission->title.value_or(""));
}

views::LocString TournamentManager::GetCurrentMission_Description() const {
    if (!currentMission) {
        JLog::Error(*this, "CurrentMission is empty");
        return views::LocString();
    }
    return views::LocString(currentMission->pitch.value_or(""));
}

// A result of 0 means either a cost of 0 or no current tournament; the log tells them apart.
int TournamentManager::GetCurrentTournament_MissionCost() {
    if (!currentTournament) {
        JLog::Error(*this, "CurrentTournament is empty");
        return 0;
    }
    return currentTournament->cost;
}

// The guard looks at the current mission, so a tournament that is current without a mission stays
// so. The fetched lists are kept, and the tournaments can be looked up again without a new fetch.
void TournamentManager::EndMission() {
    if (!IsInTournamentMode()) return;
    currentTournament.reset();
    currentMission.reset();
    currentRank.reset();
}

// --- Dates -----------------------------------------------------------------------------------

std::optional<eng::LocalDateTime> TournamentManager::ParseDate(const std::string& date) {
    return utils::ReadServiceDate(date).date;
}

std::string TournamentManager::UnreadableDateMessage(const std::string& date) {
    // Reads the text a second time to get the reason. For a readable date the reason is empty, so
    // this is meant for a text that ParseDate has refused.
    return "Error parsing date " + utils::ReadServiceDate(date).error;
}

// Counts from the local clock's own fields, because service dates are read as local times too; a
// UTC count would shift each comparison by the time zone offset.
std::int64_t TournamentManager::NowMilliseconds() const {
    const eng::LocalDateTime now = LocalNow();
    return now.SecondsSince1970() * 1000 + now.millisecond;
}

// With a reference of 10:00:00.000, a date of 10:00:01 leaves 1000 ms and has not passed; at
// 10:00:00.001 it leaves 999 ms and has. Because a missing or unreadable date gives false, a
// tournament without a start date counts as not started, and one without an achieve date does not
// expire.
bool TournamentManager::IsDatePassed(const std::string& date, std::int64_t reference) {
    if (date.empty()) {
        JLog::Error(*this, "Date is empty or null");
        return false;
    }
    std::optional<eng::LocalDateTime> parsed = ParseDate(date);
    if (!parsed) {
        // NOTE: the service's dates come from outside; one that cannot be
        // read counts as no date rather than stopping the fetch.
        JLog::Error(*this, UnreadableDateMessage(date));
        return false;
    }
    // Whole seconds left, truncated toward zero: a date less than one second
    // ahead has passed.
    return parsed->SecondsSince1970() * 1000 - reference < 1000;
}

// Despite the name, the reference is the local wall clock.
bool TournamentManager::IsDatePassedUtcNow(const std::string& date) { return IsDatePassed(date, NowMilliseconds()); }

// Measures against the arrival of the rankings, so the answer does not change while the same data
// is held. During a fetch the reference is MIN_DATE, and an ordinary date has then not passed.
bool TournamentManager::IsDatePassedDateLastUpdate(const std::string& date) {
    return IsDatePassed(date, dateLastUpdate);
}

}  // namespace jyr::managers
