/*
 * Runs the mission menu: start-up bindings, the menu phase, the paged list, the detail popup and
 * the hand-over of a chosen mission to the game manager. Screens come from GetMissionLinks and
 * report back through events, so each step binds the handlers the next one needs and removes those
 * that no longer apply. StartPhase loads newMissionsNotifications from the profile; filling a page
 * copies the ones it holds into newMissionsInThePopup, and a delayed coroutine then unlocks them
 * and drops their notifications. InitData has to run first, or clicks on petals and rows reach no
 * handler.
 */
#include "mission/MissionManager.h"

#include <algorithm>
#include <memory>

#include "backend/BackendManager.h"
#include "backend/DownloadDataView.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/SoundManager.h"
#include "core/utils/MobilePlatform.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "mission/BusinessHourManager.h"
#include "mission/MissionGameManager.h"
#include "mission/RewardsPhaseManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/BusinessHourScreen.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/MissionScreens.h"
#include "progression/AchievementManager.h"
#include "progression/CollectionManager.h"
#include "progression/DailyRewardsManager.h"
#include "progression/NewsManager.h"
#include "progression/TournamentManager.h"
#include "progression/TutorialManager.h"
#include "world/EnvironmentManager.h"
#include "world/ZoomMapManager.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

// Evaluated once, at static initialisation. GetPageToOpen and SetPopupMissionToPage both divide
// the saved missions by this value, so a change between the two would open the list on the wrong
// page.
int MissionManager::MISSIONS_PER_PAGE = utils::MobilePlatform::isSmartphone() ? 10 : 9;

namespace {

// The first three missions teach the game; they are never listed as rows.
bool IsTutorialMission(const std::string& missionId) {
    return missionId == "Mission1" || missionId == "Mission2" || missionId == "Mission3";
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The offline indicator's animator, switched off while a mission starts.
void EnableOfflineIndicatorAnimator() {
    DownloadDataView* download = DownloadDataView::Instance();
    eng::SceneObject* indicator = download ? download->offlineView.Get() : nullptr;
    if (indicator == nullptr || !indicator->IsActiveSelf()) return;
    if (auto* animator = indicator->GetComponent<eng::Animator>()) animator->SetEnabled(true);
}

}  // namespace

// Without a backend the answer is false, and the menu then behaves as outside game mode: no
// notifications, and a list that opens on page 0.
bool MissionManager::IsInGameMode() {
    BackendManager* backend = backendManager();
    return backend != nullptr && backend->IsGameInGameMode();
}

void MissionManager::SetBadge(int value) {
    if (BusinessHourScreen* selection = GetMissionLinks().missionSelectionView)
        selection->SetValuePastilleMission(value);
}

// Erases the first match and does nothing when the id is absent, so callers may pass an id that
// was not announced or has already been removed.
void MissionManager::RemoveNotification(const std::string& missionId) {
    auto found = std::find(newMissionsNotifications.begin(), newMissionsNotifications.end(), missionId);
    if (found != newMissionsNotifications.end()) newMissionsNotifications.erase(found);
}

// --- Set-up ----------------------------------------------------------------------------

void MissionManager::InitData() {
    // Each handler is removed before it is added, so running this again leaves one subscription
    // instead of two and a click still gives one call.
    const MissionLinks& links = GetMissionLinks();
    if (BusinessHourScreen* selection = links.missionSelectionView) {
        selection->OnClickOnMissionPetal.Remove(this, &MissionManager::OpenPopupMissions);
        selection->OnClickOnMissionPetal.Add(this, &MissionManager::OpenPopupMissions);
        selection->OnClickOnTournamentPetal.Remove(this, &MissionManager::OpenPopupSelectionTournament);
        selection->OnClickOnTournamentPetal.Add(this, &MissionManager::OpenPopupSelectionTournament);
    }
    if (MissionListScreen* list = links.missionSelectionPopupView) {
        list->OnClickOnMission.Remove(this, &MissionManager::ShowPopupMission);
        list->OnClickOnMission.Add(this, &MissionManager::ShowPopupMission);
        list->OnClickOnPage.Remove(this, &MissionManager::OpenPopupMissionToPage);
        list->OnClickOnPage.Add(this, &MissionManager::OpenPopupMissionToPage);
    }
    if (MissionDetailScreen* detail = links.missionPopupView) {
        detail->OnClickOnMission_NoBudget.Remove(this, &MissionManager::NotEnoughBudget);
        detail->OnClickOnMission_NoBudget.Add(this, &MissionManager::NotEnoughBudget);
        detail->OnClickVideo.Remove(this, &MissionManager::OnClickVideo);
        detail->OnClickVideo.Add(this, &MissionManager::OnClickVideo);
        // The lambda holds a raw this, so the detail screen must not call it once this manager is
        // destroyed.
        detail->GetLocTitle = [this](const std::string& videoId) { return GetVideoTitleLoc(videoId); };
    }
    if (MissionGameManager* game = missionGameManager()) game->InitData();
    Localize();
    if (links.missionSelectionPopupView) links.missionSelectionPopupView->SetVisibilityInstantlyPopup(false);
    if (links.missionPopupView) links.missionPopupView->SetVisibilityPopup(false);
}

void MissionManager::Localize() {
    LocalisationManager* loc = localisationManager();
    if (loc == nullptr) return;
    using Popup = LocMarevoConsts::Loc_PopupMission;
    using Timer = LocMarevoConsts::Loc_Timer;
    const MissionLinks& links = GetMissionLinks();
    if (links.missionSelectionView) {
        links.missionSelectionView->InitLocalisation(loc->GetUIGameLoc_Value(Timer::HOUR),
                                                     loc->GetUIGameLoc_Value(Timer::MINUTE));
    }
    if (links.missionSelectionPopupView) {
        links.missionSelectionPopupView->InitLocalisation(loc->GetUIGameLoc_Value(Popup::TITLE),
                                                          loc->GetUIGameLoc_Value(Popup::PERFECT),
                                                          loc->GetUIGameLoc_Value(Popup::GO));
    }
    if (links.missionPopupView) {
        links.missionPopupView->InitLocalisation(
            loc->GetUIGameLoc_Value(Popup::MISSION_PROFILE), loc->GetUIGameLoc_Value(Popup::START),
            loc->GetUIGameLoc_Value(Popup::TURN), loc->GetUIGameLoc_Value(Popup::TURNS),
            loc->GetUIGameLoc_Value(Popup::PERFECT));
    }
    if (links.shell) links.shell->InitLocalisation(loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::REVIEW_AREA));
}

void MissionManager::TEMPORAIRE_LaunchInitDataAfterLoadingData() {
    if (TutorialManager* tutorial = tutorialManager()) tutorial->InitData();
}

// --- List phase -----------------------------------------------------------------------

void MissionManager::StartPhase_FirstTime_AfterPopup() {
    TutorialManager* tutorial = tutorialManager();
    RaiseTutorialHook(&TutorialManager::OnWelcomePopupClosed, tutorial);
    if (tutorial != nullptr) {
        tutorial->tutorialMap1IsDone = true;
        tutorial->tutorialMap2IsDone = true;
        tutorial->tutorialMap3IsDone = true;
    }
    StartPhase();
}

void MissionManager::StartPhase() {
    // Read once, so that the counter, the achievement button, the news and the notifications all
    // follow the same mode within one call.
    const bool gameMode = IsInGameMode();
    const MissionLinks& links = GetMissionLinks();
    BusinessHourScreen* selection = links.missionSelectionView;

    if (selection) selection->SetVisibilityBusinessHour(gameMode);
    if (AchievementManager* achievements = achievementManager()) achievements->SetAchievementButtonActive(gameMode);
    if (CollectionManager* collection = collectionManager()) collection->SetCollectionButtonActive(true);
    if (links.shell) links.shell->SetVisibilityNews(gameMode);

    if (SoundManager* sound = soundManager()) sound->Play(Sounds::musicMenu, true, true);
    if (selection) selection->SetVisibilitySelectionMission(true);

    if (BusinessHourManager* businessHour = businessHourManager()) businessHour->UpdateBusinessHour();
    if (DailyRewardsManager* daily = dailyRewardsManager()) daily->UpdateDailyRewards();

    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    // The list is replaced at each start of the phase, so a notification dropped from it comes
    // back if the profile still reports the mission as new. Outside game mode, or without a
    // profile, it becomes empty and no row is held locked as new.
    newMissionsNotifications = gameMode && profile ? profile->GetNewMissions() : std::vector<std::string>{};
    SetBadge(1);

    if (AchievementManager* achievements = achievementManager()) achievements->CheckCompletedAchievement();
    if (EnvironmentManager* environment = environmentManager()) environment->SetVisiblityDioramasContainer(true, false);
    if (ZoomMapManager* zoomMap = zoomMapManager()) zoomMap->SetPickersActive();
    if (NewsManager* news = newsManager()) news->GetNews();
    if (TournamentManager* tournament = tournamentManager()) tournament->GetTournaments();
}

// --- The list popup ------------------------------------------------------------------------

int MissionManager::GetPageToOpen() {
    // Finds a position in the saved list and turns it into a zero-based page. The first new
    // mission is preferred; when there are no notifications, the last mission in state 1 is taken.
    if (!IsInGameMode()) return 0;
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    const PlayerProfilBackupManager::SavedMissionList saved = profile ? profile->GetAllSavedMissions() : nullptr;
    if (!saved) return 0;

    int position = NO_POSITION;
    // The notifications alone choose the branch: if there are some but none is among the saved
    // missions, the search for state 1 is not tried and the first page opens.
    if (!newMissionsNotifications.empty()) {
        for (std::size_t index = 0; index < saved->size(); ++index) {
            const auto& entry = (*saved)[index];
            if (entry && Contains(newMissionsNotifications, entry->id)) {
                position = static_cast<int>(index);
                break;
            }
        }
    } else {
        // The first position is not examined: it is the first mission, always authorised.
        for (std::size_t index = saved->size(); index-- > 1;) {
            // The loop test compares before it decrements: with 5 saved missions the body sees 4,
            // 3, 2 and 1, and with 0 or 1 it does not run, so an index that wrapped below zero is
            // not used.
            const auto& entry = (*saved)[index];
            if (entry && entry->state == 1) {
                position = static_cast<int>(index);
                break;
            }
        }
    }
    // No mission found opens the first page, not the page of the marker position.
    if (position == NO_POSITION) return 0;
    // Integer division: position 18 is on page 1 with 10 missions per page, and on page 2 with 9.
    return position / MISSIONS_PER_PAGE;
}

void MissionManager::OpenPopupMissions() {
    const MissionLinks& links = GetMissionLinks();
    // The petal handler is taken off while the list is open, so a second click cannot open it
    // again; ClosePopupMission and OnClickMission put it back.
    if (links.missionSelectionView)
        links.missionSelectionView->OnClickOnMissionPetal.Remove(this, &MissionManager::OpenPopupMissions);
    MissionListScreen* list = links.missionSelectionPopupView;
    if (list) {
        list->OnClickOnClose.Remove(this, &MissionManager::ClosePopupMission);
        list->OnClickOnClose.Add(this, &MissionManager::ClosePopupMission);
    }
    // Keeps the map still behind the open list; ClosePopupMission sets both flags back.
    if (ZoomMapManager* zoomMap = zoomMapManager()) {
        zoomMap->canPan = false;
        zoomMap->canZoom = false;
    }
    SetPopupMissionToPage(GetPageToOpen());
    if (list) {
        // Bound before the popup is shown, so the end of its opening animation cannot be missed.
        // The handler removes itself when it runs and so serves one opening.
        list->OnAnimationEnded.Remove(this, &MissionManager::LaunchAnimationNewMissions);
        list->OnAnimationEnded.Add(this, &MissionManager::LaunchAnimationNewMissions);
        list->SetVisibilityPopup(true);
    }
}

void MissionManager::SetPopupMissionToPage(int page) {
    // Rebuilds one page from the profile and, along the way, the list of new missions that the
    // unlocking coroutine will work through. With a negative page or no saved list, the popup is
    // still initialised but gets no rows.
    MissionListScreen* list = GetMissionLinks().missionSelectionPopupView;
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    const PlayerProfilBackupManager::SavedMissionList saved = profile ? profile->GetAllSavedMissions() : nullptr;
    const int count = saved ? static_cast<int>(saved->size()) : 0;
    // Rounds up, so a partly filled last page counts: at 9 per page, 21 missions give (21 + 8) / 9
    // = 3, 18 give 26 / 9 = 2, and none gives 0.
    const int pages = (count + MISSIONS_PER_PAGE - 1) / MISSIONS_PER_PAGE;
    if (list) list->InitPopup(page, pages);
    newMissionsInThePopup.clear();
    if (!saved || page < 0) return;

    DataManager* data = dataManager();
    RewardsPhaseManager* rewards = rewardsPhaseManager();
    // The last page stops at the end of the list: with 21 missions at 9 per page, page 2 covers
    // positions 18 to 20. A page past the end starts beyond count and adds nothing.
    const int end = std::min(count, (page + 1) * MISSIONS_PER_PAGE);
    for (int position = page * MISSIONS_PER_PAGE; position < end; ++position) {
        const std::shared_ptr<model::SavedMission>& entry = (*saved)[static_cast<std::size_t>(position)];
        if (!entry) continue;
        bool isUnlocked = entry->state == 1;
        // A new mission shows locked until its unlocking is played.
        if (Contains(newMissionsNotifications, entry->id)) {
            // Noted before the data and tutorial tests below, so a new mission that gets no row
            // still loses its notification once the delay has run.
            newMissionsInThePopup.push_back(entry->id);
            isUnlocked = false;
        }
        std::shared_ptr<model::Mission> mission = data ? data->GetMission(entry->id) : nullptr;
        // Skipped missions keep their position, so a page can show fewer rows than
        // MISSIONS_PER_PAGE. Closing the gaps here alone would put the pages out of step with
        // GetPageToOpen.
        if (!mission || IsTutorialMission(entry->id)) continue;
        int score = 0;
        // Until the mission has been won, the row gets 0 whatever score is saved. A win with a
        // positive score shows it unlocked whatever its state, even while it is still listed as
        // new.
        if (entry->nbWin != 0) {
            score = entry->score;
            if (score > 0) isUnlocked = true;
        }
        if (list) {
            list->AddMission(entry->id, score, entry->nbReward,
                             rewards ? rewards->GetAllRewardsType(mission) : std::vector<RewardType>{}, isUnlocked);
        }
    }
}

void MissionManager::OpenPopupMissionToPage(int page) {
    // Turning a page has no opening animation to wait for, so the unlocking is launched directly.
    SetPopupMissionToPage(page);
    LaunchAnimationNewMissions();
}

void MissionManager::LaunchAnimationNewMissions() {
    if (MissionListScreen* list = GetMissionLinks().missionSelectionPopupView) {
        list->OnAnimationEnded.Remove(this, &MissionManager::LaunchAnimationNewMissions);
    }
    RaiseTutorialHook(&TutorialManager::OnMissionListShown, tutorialManager());
    // The routine uses this after its wait, so the manager has to live at least that long. Without
    // a registry nothing is unlocked and the notifications stay.
    if (GlobalManager* registry = globalManager()) registry->StartCoroutine(UnlockNewMissionsAfterDelay());
}

eng::Routine MissionManager::UnlockNewMissionsAfterDelay() {
    co_await eng::WaitForSeconds(NEW_MISSION_UNLOCK_DELAY);
    // The screen and the new missions are read after the wait, so if the player turned the page
    // meanwhile, the routine works on the page now built. Two pending routines may then go through
    // the same ids; removing a notification twice does no harm.
    MissionListScreen* list = GetMissionLinks().missionSelectionPopupView;
    if (newMissionsInThePopup.empty()) {
        SetBadge(1);
        // The list names the first three missions by the fourth's row.
        if (list) list->UnlockMission("Mission4");
        RemoveNotification("Mission4");
        SetBadge(static_cast<int>(newMissionsNotifications.size()));
    }
    // A copy, because SetPopupMissionToPage clears the member: if a call made in the loop led to a
    // rebuild, iterating over the member itself would use invalid iterators.
    const std::vector<std::string> shown = newMissionsInThePopup;
    for (const std::string& missionId : shown) {
        JLog::Info(*this, "time to wait mission id" + missionId);
        if (list) list->UnlockMission(missionId);
        RemoveNotification(missionId);
        // Refreshed after each removal, so the badge counts down: with three missions announced
        // and two of them on this page, it goes to 2 and then to 1.
        SetBadge(static_cast<int>(newMissionsNotifications.size()));
    }
}

void MissionManager::ClosePopupMission() {
    const MissionLinks& links = GetMissionLinks();
    // Undoes OpenPopupMissions. The petal handler is removed before being added because it may
    // already be bound, and a double one would open the list twice per click.
    if (links.missionSelectionView) {
        links.missionSelectionView->OnClickOnMissionPetal.Remove(this, &MissionManager::OpenPopupMissions);
        links.missionSelectionView->OnClickOnMissionPetal.Add(this, &MissionManager::OpenPopupMissions);
    }
    if (ZoomMapManager* zoomMap = zoomMapManager()) {
        zoomMap->canPan = true;
        zoomMap->canZoom = true;
    }
    if (MissionListScreen* list = links.missionSelectionPopupView) {
        list->OnClickOnClose.Remove(this, &MissionManager::ClosePopupMission);
        list->SetVisibilityPopup(false);
    }
}

// --- The detail popup --------------------------------------------------------------------

void MissionManager::ShowPopupMission(const std::string& missionId) {
    DataManager* data = dataManager();
    std::shared_ptr<model::Mission> mission = data ? data->GetMission(missionId) : nullptr;
    if (!mission) return;
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);

    const MissionLinks& links = GetMissionLinks();
    // The list is hidden only on the other branch, so a mission without turns is logged and the
    // player stays on the list.
    if (!mission->turns || mission->turns->empty()) {
        JLog::Error(*this, "Mission " + missionId + " has an empty turns");
    } else {
        if (links.missionSelectionPopupView) links.missionSelectionPopupView->SetVisibilityPopup(false);
        PlayerProfilBackupManager* profile = playerProfilBackupManager();
        std::shared_ptr<model::SavedMission> saved = profile ? profile->GetSavedMission(missionId) : nullptr;
        if (saved && links.missionPopupView) {
            MissionPopupContent content;
            content.missionId = missionId;
            // Without a localisation manager the texts keep the defaults of MissionPopupContent,
            // while the cost, turns, budget and rewards below are still filled in.
            if (LocalisationManager* loc = localisationManager()) {
                using Name = LocMarevoConsts::Loc_Characteristics;
                content.name = loc->GetLoc_MissionName(missionId);
                content.pitch = loc->GetLoc_MissionDescription(missionId);
                content.travellerProfile = loc->GetCardsLoc_Value(mission->travellerProfilId, Name::Name);
                if (mission->travellerMotivationsIds) {
                    for (const std::string& id : *mission->travellerMotivationsIds) {
                        content.motivations.push_back(loc->GetCardsLoc_Value(id, Name::Name));
                    }
                }
                content.lengthOfStay = loc->GetCardsLoc_Value(mission->travellerLengthOfStayId, Name::Name);
            }
            content.cost = std::to_string(mission->businessHourCost);
            content.numberOfTurns = static_cast<int>(mission->turns->size());
            content.budget = std::to_string(mission->budget);
            BusinessHourManager* businessHour = businessHourManager();
            // With no manager to judge whether the cost can be met, Start stays disabled.
            content.startEnabled = businessHour && businessHour->IsMissionRealizable(mission->businessHourCost);
            content.nbReward = saved->nbReward;
            if (RewardsPhaseManager* rewards = rewardsPhaseManager())
                content.rewardTypes = rewards->GetAllRewardsType(mission);
            content.score = saved->score;
            if (mission->videoIdList) content.videoIds = *mission->videoIdList;
            content.gameMode = IsInGameMode();

            MissionDetailScreen* detail = links.missionPopupView;
            // These two handlers are bound at each opening and removed by OnClickMission and
            // OpenPopupMissionToLastPageViewed, so they last from one opening to the choice made
            // in it. Closing the detail popup leads back to the list, not to the map.
            detail->OnClickOnMission.Remove(this, &MissionManager::OnClickMission);
            detail->OnClickOnMission.Add(this, &MissionManager::OnClickMission);
            detail->OnClickOnClose.Remove(this, &MissionManager::OpenPopupMissionToLastPageViewed);
            detail->OnClickOnClose.Add(this, &MissionManager::OpenPopupMissionToLastPageViewed);
            detail->ShowPopup(content);
        }
        EnableOfflineIndicatorAnimator();
    }
    RaiseTutorialHook(&TutorialManager::OnMissionPopupShown, tutorialManager());
}

void MissionManager::OnClickMission(const std::string& missionId) {
    const MissionLinks& links = GetMissionLinks();
    // The bindings are settled before StartMission: the petal can open the list on the next visit,
    // while the close and detail handlers are dropped until the next opening binds them again.
    if (links.missionSelectionView) {
        links.missionSelectionView->OnClickOnMissionPetal.Remove(this, &MissionManager::OpenPopupMissions);
        links.missionSelectionView->OnClickOnMissionPetal.Add(this, &MissionManager::OpenPopupMissions);
    }
    if (links.missionSelectionPopupView) {
        links.missionSelectionPopupView->OnClickOnClose.Remove(this, &MissionManager::ClosePopupMission);
    }
    if (MissionDetailScreen* detail = links.missionPopupView) {
        detail->OnClickOnMission.Remove(this, &MissionManager::OnClickMission);
        detail->OnClickOnClose.Remove(this, &MissionManager::OpenPopupMissionToLastPageViewed);
    }
    if (MissionGameManager* game = missionGameManager()) game->StartMission(missionId);
}

void MissionManager::OpenPopupMissionToLastPageViewed() {
    const MissionLinks& links = GetMissionLinks();
    MissionListScreen* list = links.missionSelectionPopupView;
    // The page is rebuilt instead of being shown as it was, so a mission whose notification has
    // gone in the meantime now shows by its state and score. Without a list screen the page is 0.
    SetPopupMissionToPage(list ? list->GetPageNumber() : 0);
    if (MissionDetailScreen* detail = links.missionPopupView) {
        detail->OnClickOnMission.Remove(this, &MissionManager::OnClickMission);
        detail->OnClickOnClose.Remove(this, &MissionManager::OpenPopupMissionToLastPageViewed);
    }
    if (list) list->SetVisibilityInstantlyPopup(true);
}

void MissionManager::NotEnoughBudget() {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    BusinessHourManager* businessHour = businessHourManager();
    // Replace writes the saved business hours over the current value instead of adding to it: with
    // 3 saved and 1 shown, the result is 3, not 4.
    if (profile && businessHour) {
        businessHour->SetCurrentBusinessHourView(profile->GetSavedBusinessHour(), OperationType::Replace);
    }
}

void MissionManager::OnClickVideo(const std::string& videoId) {
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    if (MissionShellScreens* shell = GetMissionLinks().shell) shell->PlayVideo(GetVideoTitleLoc(videoId), videoId);
    // The profile records the video before the tracking data are refreshed and sent.
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) profile->UpdateSavedVideoSeen(videoId);
    if (TrackingManager* tracking = trackingManager()) {
        tracking->UpdateViewed_videos();
        // The callback may be unset, and calling an empty std::function would throw
        // std::bad_function_call.
        if (const std::function<void()>& send = GetMissionLinks().sendTrackingData) send();
    }
}

views::LocString MissionManager::GetVideoTitleLoc(const std::string& videoId) {
    LocalisationManager* loc = localisationManager();
    // Serves the player opened by OnClickVideo and, through GetLocTitle, the detail popup; the
    // default string gives both a title when there is no localisation manager.
    if (loc == nullptr) return LocalisationManager::GetDefaultLocString();
    return loc->GetMiscLoc_Value(videoId, LocMarevoConsts::Loc_Media_Video::Title);
}

void MissionManager::SetPastilleSceneObject(eng::SceneObject* button, int value) {
    if (BusinessHourScreen* selection = GetMissionLinks().missionSelectionView) {
        selection->SetValuePastilleSceneObject(button, value);
    }
}

void MissionManager::OpenPopupSelectionTournament() {
    // The tournament manager is looked up at the click, not when the petal is bound, so without
    // one the click simply does nothing.
    if (TournamentManager* tournament = tournamentManager()) tournament->OpenPopupSelection();
}

}  // namespace jyr::managers
