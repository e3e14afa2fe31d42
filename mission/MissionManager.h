#pragma once

#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/views/LocString.h"
#include "engine/runtime/Routine.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// The mission list: the selection screen with its business-hour counter, the
// paged list of the player's missions, the detail popup of one mission with
// its Start button, and the showing of newly opened missions. It is the phase
// shown after start-up and after each mission.
// The start-up operations stay virtual, so start-up tests can stand in for them.
class MissionManager : public BaseManager {
public:
    // Rows per page of the list: 10 on smartphones, 9 otherwise.
    static int MISSIONS_PER_PAGE;
    // The position that stands for "no mission to open the list on".
    static constexpr int NO_POSITION = 10000;
    // Seconds between the list's appearance and the unlocking of its new missions.
    static constexpr float NEW_MISSION_UNLOCK_DELAY = 0.3f;

    virtual void InitData();
    void Localize();
    // Sets up the tutorial once the game data are loaded.
    virtual void TEMPORAIRE_LaunchInitDataAfterLoadingData();
    virtual void StartPhase_FirstTime_AfterPopup();
    void StartPhase();

    void OpenPopupMissions();
    void SetPopupMissionToPage(int page);
    void OpenPopupMissionToPage(int page);
    void OpenPopupMissionToLastPageViewed();
    void LaunchAnimationNewMissions();
    void ClosePopupMission();
    void ShowPopupMission(const std::string& missionId);
    void OnClickMission(const std::string& missionId);
    void NotEnoughBudget();
    void OnClickVideo(const std::string& videoId);
    views::LocString GetVideoTitleLoc(const std::string& videoId);
    void OpenPopupSelectionTournament();
    // The achievements' badge on their button.
    void SetPastilleSceneObject(eng::SceneObject* button, int value);

    // The page the list opens on, over the saved missions.
    int GetPageToOpen();

    std::vector<std::string> newMissionsNotifications;
    std::vector<std::string> newMissionsInThePopup;

private:
    eng::Routine UnlockNewMissionsAfterDelay();
    void RemoveNotification(const std::string& missionId);
    void SetBadge(int value);
    bool IsInGameMode();
};

}  // namespace jyr::managers
