/*
 * Keeps one usage record in memory and rewrites its counters, dates, mission entries and play
 * times as the game reports them. Login hands over a record, or SetTrackingData has a new one
 * built from the profile's saved missions. Counter methods pass a small function to Change, while
 * mission methods look up a shared entry with FindMission and edit it in place. Changes stay local
 * until SendTrackingData uploads the whole record as JSON; building a new record and adding
 * missions do this on their own, and after other changes the caller must ask for it.
 */
#include "data/managers/TrackingManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "backend/BackendManager.h"
#include "backend/wire/json/RecordWriter.h"
#include "core/log/JLog.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/utils/ClockText.h"

namespace jyr::managers {

using utils::JLog;

namespace {

constexpr std::string_view ZERO_TIME = "00:00:00";
constexpr int SECONDS_PER_DAY = 24 * 3600;

// The three tutorial missions start as played once, at their reference score.
constexpr std::array<std::string_view, 3> TUTORIAL_MISSIONS = {"Mission1", "Mission2", "Mission3"};
constexpr int TUTORIAL_SCORE = 2612;
constexpr int TUTORIAL_ATTEMPTS = 1;
constexpr std::string_view TUTORIAL_TIME = "00:01:32";

// Stops at the largest 32-bit value, 2147483647, because adding one more would overflow a signed
// integer, which C++ leaves undefined.
void Increment(std::int32_t& counter) {
    if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

std::shared_ptr<TrackingManager::TrackingMission> NewEntry(const std::string& id, int score, int attempts,
                                                           std::string_view time) {
    auto entry = std::make_shared<TrackingManager::TrackingMission>();
    entry->id = id;
    entry->score = score;
    entry->attempts = attempts;
    entry->time = std::string(time);
    return entry;
}

}  // namespace

TrackingManager::TrackingManager() = default;

void TrackingManager::SetPlayerProfilBackupManager(const PlayerProfilBackupManager* manager) { profil = manager; }

void TrackingManager::SetTrackingSender(TrackingSender sender) { sendTracking = std::move(sender); }

std::string TrackingManager::Today() const { return utils::FormatDate(utils::LocalWallClock(wallClock).Now()); }

bool TrackingManager::RequireRecord() const {
    if (playerTrackingData) return true;
    JLog::Error(*this, "playerTrackingData is empty");
    return false;
}

// Calls the function before returning, so the lambdas below may capture locals by reference.
// Without a record it is not called at all.
void TrackingManager::Change(const std::function<void(Data&)>& change) {
    if (RequireRecord()) change(*playerTrackingData);
}

// --- Record life ----------------------------------------------------------------

void TrackingManager::SetTrackingData(const std::shared_ptr<Data>& receivedData) {
    playerTrackingData = receivedData;
    // The null test comes first, as the tests after it read through the pointer. A record without
    // a creation date, or with an absent or empty mission list, counts as incomplete.
    bool incomplete = !receivedData || !receivedData->account_creation || !receivedData->missions ||
                      receivedData->missions->empty();
    if (!incomplete) return;
    SetTrackingDataNewProfile();
    // The call above puts a new record in place, so its count can only be set afterwards; before
    // it, the pointer may be null.
    playerTrackingData->connections = 1;
}

void TrackingManager::SetTrackingDataNewProfile() {
    auto record = std::make_shared<Data>();
    record->connections = 3;
    record->completed_attempts = 1;
    record->perfect_missions = 3;
    record->unlocked_achievements = 3;
    record->unlocked_cards = 1;
    record->last_connection = Today();
    record->time_mission = std::string(ZERO_TIME);
    record->time_tournament = std::string(ZERO_TIME);
    record->account_creation = Today();
    record->missions.emplace();
    // Without a profile the mission list exists but stays empty, and SetTrackingData would treat
    // such a record as incomplete if it came back.
    if (const PlayerProfilBackupManager* source = Profil()) {
        for (const auto& saved : *source->GetAllSavedMissions()) {
            if (!saved) continue;
            // Ids are matched exactly: "Mission2" starts with score 2612, one attempt and
            // "00:01:32", while an id outside the three starts with 0, 0 and "00:00:00".
            bool tutorial =
                std::find(TUTORIAL_MISSIONS.begin(), TUTORIAL_MISSIONS.end(), saved->id) != TUTORIAL_MISSIONS.end();
            record->missions->push_back(tutorial ? NewEntry(saved->id, TUTORIAL_SCORE, TUTORIAL_ATTEMPTS, TUTORIAL_TIME)
                                                 : NewEntry(saved->id, 0, 0, ZERO_TIME));
        }
    }
    // SendTrackingData reads the member, so the new record must be in place before the call.
    playerTrackingData = record;
    SendTrackingData();
}

void TrackingManager::SendTrackingData() {
    if (!RequireRecord()) return;
    // A sender that has been set takes precedence, and then the backend is not looked up.
    if (sendTracking) {
        sendTracking(Libs::IO::ToJson(*playerTrackingData));
        return;
    }
    BackendManager* backend = backendManager();
    if (backend == nullptr) {
        JLog::Error(*this, "SendTrackingData - there is no backend to send the tracking data to");
        return;
    }
    backend->SetTracking(Libs::IO::ToJson(*playerTrackingData));
}

// Answers false before a record arrives, without the error that RequireRecord would log.
bool TrackingManager::IsPlayerVandrel() const { return playerTrackingData && playerTrackingData->level; }

// --- Counters ---------------------------------------------------------------------------

void TrackingManager::UpdateConnections() { Change([](Data& d) { Increment(d.connections); }); }
void TrackingManager::UpdateDiscovery_mode_attempts() { Change([](Data& d) { Increment(d.discovery_mode_attempts); }); }
void TrackingManager::UpdateFailed_attempts() { Change([](Data& d) { Increment(d.failed_attempts); }); }
// The overloads with a value overwrite the count instead of adding to it: after five failures,
// passing 2 leaves 2.
void TrackingManager::UpdateFailed_attempts(int value) { Change([=](Data& d) { d.failed_attempts = value; }); }
void TrackingManager::UpdateCompleted_attempts() { Change([](Data& d) { Increment(d.completed_attempts); }); }
void TrackingManager::UpdateCompleted_attempts(int value) { Change([=](Data& d) { d.completed_attempts = value; }); }
void TrackingManager::UpdatePerfect_missions() { Change([](Data& d) { Increment(d.perfect_missions); }); }
void TrackingManager::UpdatePerfect_missions(int value) { Change([=](Data& d) { d.perfect_missions = value; }); }
void TrackingManager::UpdateRegistered_tournaments(int value) {
    Change([=](Data& d) { d.registered_tournaments = value; });
}
void TrackingManager::UpdatePlayed_tournaments(int value) { Change([=](Data& d) { d.played_tournaments = value; }); }
void TrackingManager::UpdatePlayed_qte() { Change([](Data& d) { Increment(d.played_qte); }); }
void TrackingManager::UpdateCompleted_qte() { Change([](Data& d) { Increment(d.completed_qte); }); }
void TrackingManager::UpdateFailed_qte() { Change([](Data& d) { Increment(d.failed_qte); }); }
void TrackingManager::UpdateUnlocked_achievements() { Change([](Data& d) { Increment(d.unlocked_achievements); }); }
void TrackingManager::UpdateViewed_videos() { Change([](Data& d) { Increment(d.viewed_videos); }); }
void TrackingManager::UpdateClaimed_achievements(int value) {
    Change([=](Data& d) { d.claimed_achievements = value; });
}
void TrackingManager::UpdateUnlocked_cards(int value) { Change([=](Data& d) { d.unlocked_cards = value; }); }
void TrackingManager::UpdateAttractions_built(int value) { Change([=](Data& d) { d.attractions_built = value; }); }
void TrackingManager::UpdateLevel(bool value) { Change([=](Data& d) { d.level = value; }); }
void TrackingManager::UpdateLevel_plus(bool value) { Change([=](Data& d) { d.level_plus = value; }); }
void TrackingManager::UpdateLast_connection() {
    std::string today = Today();
    Change([&](Data& d) { d.last_connection = today; });
}
void TrackingManager::SetTime_Account_creation() {
    std::string today = Today();
    Change([&](Data& d) { d.account_creation = today; });
}

// --- Missions and times -------------------------------------------------------------------

std::shared_ptr<TrackingManager::TrackingMission> TrackingManager::FindMission(const std::string& id) const {
    // A missing record or list is an ordinary "not found" here and logs nothing. The result is the
    // record's own entry, so edits to it change the record.
    if (!playerTrackingData || !playerTrackingData->missions) return nullptr;
    for (const auto& entry : *playerTrackingData->missions) {
        // Entries that are null or have no id are skipped, and the first match wins when an id
        // occurs twice.
        if (entry && entry->id && *entry->id == id) return entry;
    }
    return nullptr;
}

void TrackingManager::UpdateMission(const std::shared_ptr<model::SavedMission>& mission, int /*time*/) {
    if (!RequireRecord()) return;
    if (!mission) {
        JLog::Error(*this, "UpdateMission - the saved mission is empty");
        return;
    }
    // Runs before the lookup so that a mission known to the profile but not yet to the record gets
    // its entry first. An upload caused here precedes the two updates below.
    CheckIfNewMissions(*mission);
    std::shared_ptr<TrackingMission> entry = FindMission(mission->id);
    if (!entry) {
        JLog::Error(*this, "Error - Mission " + mission->id + " was not found in the tracking data");
        return;
    }
    // Keeps the better score: 2612 recorded and 2000 saved leaves 2612.
    entry->score = std::max(entry->score, mission->score);
    // The saved launch count replaces the old one rather than adding to it, so repeating the call
    // does not count launches twice.
    entry->attempts = mission->nbLaunch;
    // NOTE: the entry's play time is left alone. The saved mission's time
    // never moves from "00:00", and copying it would erase the time that
    // Update_Mission_Time has been adding up.
}

void TrackingManager::CheckIfNewMissions(const model::SavedMission& mission) {
    const PlayerProfilBackupManager* source = Profil();
    if (!RequireRecord() || !source) return;
    // Ids are collected first and added in one call, so several new missions cause a single
    // upload.
    std::vector<std::string> missing;
    for (const auto& saved : *source->GetAllSavedMissions()) {
        if (saved && !FindMission(saved->id)) missing.push_back(saved->id);
    }
    if (!missing.empty()) AddNewMissions(missing, mission.id);
}

// Callers must pass ids that have no entry yet: a repeated id would get a second entry, which
// FindMission never reaches.
void TrackingManager::AddNewMissions(const std::vector<std::string>& newSavedMissions,
                                     const std::string& /*currentMissionId*/) {
    if (!RequireRecord()) return;
    // Existing entries, the current mission's included, are kept whole, so no score, attempt or play time is lost.
    std::vector<std::shared_ptr<TrackingMission>> missions;
    // Copies the pointers, not the entries, so an entry found earlier still belongs to the record.
    // An absent list counts as empty.
    if (playerTrackingData->missions) missions = *playerTrackingData->missions;
    for (const std::string& id : newSavedMissions) missions.push_back(NewEntry(id, 0, 0, ZERO_TIME));
    playerTrackingData->missions = std::move(missions);
    SendTrackingData();
}

void TrackingManager::Update_Mission_Time(const std::string& missionId, float time) {
    if (!RequireRecord()) return;
    std::shared_ptr<TrackingMission> entry = FindMission(missionId);
    // Leaving here also skips the total, so time for an unknown mission is counted nowhere.
    if (!entry) return;
    entry->time = AddIntToStringTime(entry->time.value_or(""), time);
    UpdateTime_mission(time);
}

void TrackingManager::UpdateTime_mission(double time) {
    Change([&](Data& d) { d.time_mission = AddIntToStringTime(d.time_mission.value_or(""), time); });
}

void TrackingManager::UpdateTime_tournament(double time) {
    Change([&](Data& d) { d.time_tournament = AddIntToStringTime(d.time_tournament.value_or(""), time); });
}

// Works in whole seconds and drops the fraction on each call. For example "23:59:50" plus 15.7 is
// 86390 + 15.7 = 86405.7, floored to 86405; taking off one day of 86400 leaves 5, written
// "00:00:05".
std::string TrackingManager::AddIntToStringTime(const std::string& oldTime, double addedTime) const {
    std::optional<int> old = utils::ParseTimeOfDay(oldTime);
    if (!old) {
        JLog::Warning(*this, "Time \"" + oldTime + "\" is not a play time; it counts as 00:00:00");
        old = 0;
    }
    // NaN and infinity count as no added time, since converting the result to int further down
    // would be undefined.
    double total = *old + (std::isfinite(addedTime) ? addedTime : 0.0);
    // A negative amount can lower the time but not below zero: "00:00:05" and -10 give "00:00:00".
    if (total < 0) total = 0;
    // Whole days are dropped so that the text always reads back as a time of day; peers read this form.
    int seconds = static_cast<int>(std::fmod(std::floor(total), SECONDS_PER_DAY));
    return utils::FormatTimeOfDay(seconds);
}

}  // namespace jyr::managers
