#pragma once

#include <memory>
#include <string>

#include "core/managers/BaseManager.h"
#include "data/model/Mission.h"
#include "engine/runtime/Routine.h"
#include "mission/ProfilTraveller.h"
#include "mission/seams/RunningMission.h"

namespace jyr::managers {

// The running mission: its start (business hours charged, the game record
// stored), the traveller and the three running values every phase reads and
// changes, the lost and bonus tests, and its end back to the mission list.
//
// A start is pending from an accepted StartMission until MakeMission builds
// the mission; only a pending start is built, so an upload success that
// arrives after the start was given up builds nothing.
class MissionGameManager : public BaseManager, public RunningMission {
public:
    // Seconds between the end of a mission and its upload, while the mission
    // list is already shown.
    static constexpr float END_MISSION_UPLOAD_DELAY = 0.5f;
    // The anchored position of the offline indicator while a mission runs.
    static constexpr float OFFLINE_INDICATOR_X = -87.0f;
    static constexpr float OFFLINE_INDICATOR_Y = -21.0f;

    virtual void InitData();
    void Localize();

    void StartMission(const std::string& missionId);
    void StartMission_SendData();
    void MakeMission();
    void OnEndQTE();
    void callTutorial();
    void EndMission();

    // Gives up a start that has not been built yet (log-out, home page):
    // unsubscribes its steps and forgets the mission.
    void AbandonStart();
    bool IsStartPending() const { return startPending; }

    // The business-hour cost of the mission being started.
    int GetCurrentMissionBudget();
    std::shared_ptr<model::Mission> GetMission() const { return currentMission; }
    ProfilTraveller GetCurrentProfil() const { return currentProfil; }

    int GetCurrentBudget() override { return currentBudget; }
    int GetCurrentScore() override { return currentScore; }
    int GetCurrentSatisfaction() override { return currentSatisfaction; }
    void SetCurrentBudget(int value, OperationType operation, bool updateView, bool animate) override;
    void SetCurrentScore(int value, OperationType operation, bool updateView) override;
    void SetCurrentSatisfaction(int value, OperationType operation, bool updateView) override;

    bool IsGameLost();
    bool IsGameWinWithBonus();
    virtual bool IsInMission() const { return currentMission != nullptr; }

    void postDataWhenOnline();

    ProfilTraveller currentProfil;
    std::shared_ptr<model::Mission> currentMission;
    int currentBudget = 0;
    int currentScore = 0;
    int currentSatisfaction = 0;
    float timeStartMission = 0.0f;

private:
    int CostOf(const model::Mission& mission);
    void StopWaitingForStart();
    void HideOfflineIndicatorForMission();
    void RunFirstMissionsTutorials(const std::string& missionId);
    void UploadProfileAndTracking();
    eng::Routine FinishEndMission();
    float EngineTime() const;

    bool startPending = false;
};

}  // namespace jyr::managers
