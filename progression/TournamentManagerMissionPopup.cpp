/*
 * Leads the player from the tournament popup to the mission held for that tournament, and from
 * there into the game or back. OpenMissionPopup checks that the tournament still runs,
 * ShowMissionPopup finds the mission and fills its view, and the view's two events end in
 * ClickOnStartMission or CloseMissionPopup. When the tournament is over or the mission cannot be
 * found, ShowObsoletePopup tells the player and the tournaments are fetched again. The steps share
 * currentTournament, which has to be set before ShowMissionPopup runs.
 */
#include "core/log/JLog.h"
#include "core/views/PopupView.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "mission/BusinessHourManager.h"
#include "mission/MissionGameManager.h"
#include "backend/BackendManager.h"
#include "mission_screens/MissionPopupView.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentPopupView.h"
#include "progression/TournamentSelectionPopupView.h"

namespace jyr::managers {

using utils::JLog;

namespace {
constexpr float OBSOLETE_POPUP_SECONDS = 2.0f;
// A lambda cannot be named when it is to be removed, so this number and the manager together form
// the key that finds it again.
constexpr int OBSOLETE_POPUP_KEY = 1;
}

// The list's overlay and the tournament popup are put away before the checks, so both the mission
// popup and the obsolete message appear without them.
void TournamentManager::OpenMissionPopup() {
    if (views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get()) {
        list->SetActiveOverlay(false);
        list->OnClickOnClose.Remove(this, &TournamentManager::ClosePopupTournament);
    }
    if (views::TournamentPopupView* popup = tournamentPopupView.Get()) popup->SetVisibility(false);
    // The null test comes first because the end date is read through the pointer. The date is
    // checked at the click, since the tournament may have ended while its popup was open.
    if (!currentTournament || IsDatePassedUtcNow(currentTournament->end_date.value_or(""))) {
        ShowObsoletePopup();
        return;
    }
    ShowMissionPopup();
}

// Dereferences currentTournament without a test; OpenMissionPopup has made sure it is set.
void TournamentManager::ShowMissionPopup() {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    const std::string tournamentId = currentTournament->id.value_or("");
    const std::string heldId = profile != nullptr ? profile->GetSavedMissionIDOnHoldForTournament(tournamentId) : "";
    DataManager* data = dataManager();
    std::shared_ptr<Mission> held = GetMission(heldId);
    // The mission is looked up twice under one id: the manager's own record gives the title and
    // pitch, the data manager's gives turns, budget, traveller and videos. Both are needed to go
    // on.
    std::shared_ptr<model::Mission> mission = held && data != nullptr ? data->GetMission(heldId) : nullptr;
    if (!held || !mission) {
        // NOTE: the held mission is drawn among the kept ones after every
        // fetch; one that is no longer there means the data moved on.
        ShowObsoletePopup();
        return;
    }
    // Set only once both records are found, so the obsolete path leaves the earlier value in
    // place.
    currentMission = held;

    views::LocString lengthOfStay, travellerProfile;
    std::vector<views::LocString> motivations;
    // Without a localisation manager these texts stay at their defaults and the popup still opens.
    if (const LocalisationManager* loc = localisationManager()) {
        using Name = model::LocMarevoConsts::Loc_Characteristics;
        lengthOfStay = loc->GetCardsLoc_Value(mission->travellerLengthOfStayId, Name::Name);
        travellerProfile = loc->GetCardsLoc_Value(mission->travellerProfilId, Name::Name);
        // The list of motivations may be absent, which is treated as having none; turns and videos
        // below are handled the same way.
        if (mission->travellerMotivationsIds) {
            for (const std::string& id : *mission->travellerMotivationsIds) {
                motivations.push_back(loc->GetCardsLoc_Value(id, Name::Name));
            }
        }
    }
    views::MissionPopupView* popup = missionPopupView.Get();
    if (popup == nullptr) return;
    // Both ways out, start and close, take these two handlers off again, so each opening begins
    // with a single pair.
    popup->OnClickOnMission.Add(this, &TournamentManager::ClickOnStartMission);
    popup->OnClickOnClose.Add(this, &TournamentManager::CloseMissionPopup);

    // A tournament cost of -1 means that the mission's own cost applies: -1 with a mission cost of
    // 2 gives 2, while a tournament cost of 0 stays 0. The same figure is displayed and tested
    // with IsMissionRealizable.
    const int cost = currentTournament->cost == -1 ? mission->businessHourCost : currentTournament->cost;
    BusinessHourManager* businessHour = businessHourManager();
    BackendManager* backend = backendManager();
    const int turns = mission->turns ? static_cast<int>(mission->turns->size()) : 0;
    const std::vector<std::string> videos = mission->videoIdList ? *mission->videoIdList : std::vector<std::string>{};
    popup->ShowPopup(heldId, views::LocString(held->pitch.value_or("")), std::to_string(cost), turns, lengthOfStay,
                     views::LocString(held->title.value_or("")), travellerProfile, motivations,
                     std::to_string(mission->budget), businessHour != nullptr && businessHour->IsMissionRealizable(cost),
                     0, {}, 0, videos, backend != nullptr && backend->IsGameInGameMode());
}

// The handlers come off first, then the tournament's rewards are marked as not claimed, and the
// game starts last, so the saved mark is already reset when play begins.
void TournamentManager::ClickOnStartMission(const std::string& missionId) {
    if (views::MissionPopupView* popup = missionPopupView.Get()) {
        popup->OnClickOnMission.Remove(this, &TournamentManager::ClickOnStartMission);
        popup->OnClickOnClose.Remove(this, &TournamentManager::CloseMissionPopup);
    }
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
        profile->UpdateSavedRewardsClaimedForTournament(GetCurrentTournament_ID(), false);
    }
    if (MissionGameManager* game = missionGameManager()) game->StartMission(missionId);
}

void TournamentManager::CloseMissionPopup() {
    if (views::MissionPopupView* popup = missionPopupView.Get()) {
        popup->OnClickOnMission.Remove(this, &TournamentManager::ClickOnStartMission);
        popup->OnClickOnClose.Remove(this, &TournamentManager::CloseMissionPopup);
    }
    // Goes back to the popup of the tournament the mission was opened from.
    ShowPopupTournament(currentTournament ? currentTournament->id.value_or("") : "");
}

void TournamentManager::ShowObsoletePopup() {
    views::PopupView* popup = popupView.Get();
    // With no popup to wait for, the fetch happens at once.
    if (popup == nullptr) {
        GetTournaments();
        return;
    }
    // The popup closes by itself; the data are fetched again once it has.
    const eng::HandlerKey key = eng::HandlerKey::Explicit(this, OBSOLETE_POPUP_KEY);
    // Clears a handler left by an earlier call whose popup has not closed yet, so one closing
    // causes one fetch.
    popup->OnBigPopupIsHided.Remove(key);
    popup->OnBigPopupIsHided.Add(key, *this, [this, popup, key] {
        // The handler works once: left in place, it would fetch the tournaments again whenever
        // this popup closed after some other message.
        popup->OnBigPopupIsHided.Remove(key);
        GetTournaments();
    });
    popup->ShowBigPopup(loc_title_DataObsolete, loc_description_DataObsolete, loc_consigne_WaitPopupClose,
                        OBSOLETE_POPUP_SECONDS);
}

}  // namespace jyr::managers
