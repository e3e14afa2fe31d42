#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/wire/records/tracking/Data.h"
#include "core/managers/BaseManager.h"
#include "data/LocalClock.h"
#include "data/model/SavedMission.h"

namespace jyr::managers {

class PlayerProfilBackupManager;

// Keeps the player's usage statistics (the service's tracking record),
// counts the game's events in it and sends it whole when asked. There is no
// record before login; every operation that needs one logs an error and
// changes nothing until it arrives.
class TrackingManager : public BaseManager {
public:
    using Data = Assets::Scripts::Backend::Tracking::Data;
    using TrackingMission = Assets::Scripts::Backend::Tracking::Mission;
    // Uploads the record's JSON text ("setData"); the backend handles its own
    // failures. Without one set here, the registry's BackendManager sends it.
    using TrackingSender = std::function<void(const std::string& json)>;

    TrackingManager();

    // --- Seams ------------------------------------------------------------------

    // The profile whose saved missions a new record covers; without one set
    // here, the registry's PlayerProfilBackupManager.
    void SetPlayerProfilBackupManager(const PlayerProfilBackupManager* manager);
    void SetTrackingSender(TrackingSender sender);
    // The local wall clock of the time stamps and dates; none reads the
    // engine runtime's clock (the system's when there is no runtime).
    void SetWallClock(eng::WallClock* clock) { wallClock = clock; }

    // --- Record life --------------------------------------------------------------

    // Keeps the record received at login; an absent or incomplete one is
    // replaced by a new record, which is sent.
    void SetTrackingData(const std::shared_ptr<Data>& receivedData);
    void SetTrackingDataNewProfile();
    void SendTrackingData();
    // Tournaments are offered only to a player whose record has `level` set.
    bool IsPlayerVandrel() const;
    std::shared_ptr<const Data> GetTrackingData() const { return playerTrackingData; }

    // --- Counters (none of them sends the record) ------------------------------------

    void UpdateConnections();
    void UpdateDiscovery_mode_attempts();
    void UpdateFailed_attempts();
    void UpdateFailed_attempts(int value);
    void UpdateCompleted_attempts();
    void UpdateCompleted_attempts(int value);
    void UpdatePerfect_missions();
    void UpdatePerfect_missions(int value);
    void UpdateRegistered_tournaments(int value);
    void UpdatePlayed_tournaments(int value);
    void UpdatePlayed_qte();
    void UpdateCompleted_qte();
    void UpdateFailed_qte();
    void UpdateUnlocked_achievements();
    void UpdateViewed_videos();
    void UpdateClaimed_achievements(int value);
    void UpdateUnlocked_cards(int value);
    void UpdateAttractions_built(int value);
    void UpdateLevel(bool value);
    void UpdateLevel_plus(bool value);
    void UpdateLast_connection();
    void SetTime_Account_creation();

    // --- Missions and times ---------------------------------------------------------------

    // Records the finished mission's best score and launches; `time` is not used.
    void UpdateMission(const std::shared_ptr<model::SavedMission>& mission, int time);
    void CheckIfNewMissions(const model::SavedMission& mission);
    void AddNewMissions(const std::vector<std::string>& newSavedMissions, const std::string& currentMissionId);
    // Adds seconds of play to the mission's entry and to the total.
    void Update_Mission_Time(const std::string& missionId, float time);
    void UpdateTime_mission(double time);
    void UpdateTime_tournament(double time);
    // The play time plus the seconds, written "HH:MM:SS" below one day. An
    // absent or unreadable time counts as "00:00:00".
    std::string AddIntToStringTime(const std::string& oldTime, double addedTime) const;

private:
    // Logs the missing-record error and answers false when there is no record.
    bool RequireRecord() const;
    // Applies a change to the record when there is one.
    void Change(const std::function<void(Data&)>& change);
    std::string Today() const;
    std::shared_ptr<TrackingMission> FindMission(const std::string& id) const;

    std::shared_ptr<Data> playerTrackingData;
    const PlayerProfilBackupManager* profil = nullptr;
    const PlayerProfilBackupManager* Profil() const { return profil ? profil : playerProfilBackupManager(); }
    TrackingSender sendTracking;
    eng::WallClock* wallClock = nullptr;
};

}  // namespace jyr::managers
