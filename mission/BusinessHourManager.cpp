/*
 * Turns elapsed time into regained business hours and keeps the profile and the selection screen
 * in line with the result. UpdateBusinessHour works out the count from the saved count and stamp,
 * saves it if it changed and starts the screen's countdown. When the countdown ends,
 * AddBusinessHourAfterTimer credits one hour and calls UpdateBusinessHour again, which starts the
 * next wait. InitData has to run first, because until then there is no screen to show the count or
 * run the countdown.
 */
#include "mission/BusinessHourManager.h"

#include <algorithm>
#include <vector>

#include "core/log/JLog.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/object/WhileAlive.h"
#include "mission/Int32Math.h"
#include "mission/MissionDevices.h"
#include "mission/seams/BusinessHourScreen.h"
#include "mission/seams/MissionLinks.h"

namespace jyr::managers {

using utils::JLog;

void BusinessHourManager::InitData() { missionSelectionView = GetMissionLinks().missionSelectionView; }

// The saved count is also the index of the step being waited for. With steps of 600, 1200 and
// 1800, a saved count of 1 and 1500 seconds elapsed, the step of 1200 is over, so the count
// becomes 2; the next step ends at 3000, and the result is {2, 1500}.
std::pair<std::int32_t, std::int32_t> BusinessHourManager::CalculateBusinessHourObtainedByTime() {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (!profile) {
        JLog::Error(*this, "CalculateBusinessHourObtainedByTime - the player profile is not available");
        return {0, 0};
    }
    std::int32_t count = profile->GetSavedBusinessHour();
    std::int32_t stamp = profile->GetSavedBusinessHour_TimeLastUpdateInSeconds();
    if (stamp == 0) stamp = DEFAULT_TIME_LAST_UPDATE;

    const std::int32_t now = GetCurrentDateInSeconds();
    // A clock set back before the stamp gains nothing and loses nothing: the saved count is
    // returned with no countdown.
    if (now < stamp) {
        JLog::Error(*this, "Last Time Update for business hour (" + std::to_string(stamp) +
                               ") is superieur to current date (" + std::to_string(now) + ") !!!");
        return {count, 0};
    }

    DataManager* data = dataManager();
    const std::vector<int> steps = data ? data->GetTimeToWaitForBusinessHourSteps_Seconds() : std::vector<int>{};
    // The end of each step is summed in 64 bits: near the end of the 32-bit
    // clock it may pass the largest stamp without reaching "now".
    std::int64_t stepEnd = stamp;
    // A count already at or above the number of steps skips the loop and comes back unchanged, so
    // hours beyond that number are not taken away.
    while (count >= 0 && static_cast<std::size_t>(count) < steps.size()) {
        stepEnd += steps[static_cast<std::size_t>(count)];
        if (stepEnd >= now) return {count, static_cast<std::int32_t>(stepEnd - now)};
        ++count;
    }
    return {count, 0};
}

void BusinessHourManager::SendChange() {
    const MissionLinks& links = GetMissionLinks();
    if (links.uploadGameRecord) links.uploadGameRecord();
    if (links.sendTrackingData) links.sendTrackingData();
}

void BusinessHourManager::UpdateBusinessHour() {
    const auto [count, seconds] = CalculateBusinessHourObtainedByTime();
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    // Saving only on a change matters: a new stamp on each call would restart the running step,
    // and frequent calls could keep the next hour from ever coming.
    if (profile && count != profile->GetSavedBusinessHour()) {
        // The stamp is now, not the end of the last step reached: the part of
        // the running step already waited is not kept.
        profile->UpdateSavedBusinessHour(count, OperationType::Replace);
        profile->UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now();
        SendChange();
    }
    SetCurrentBusinessHourView(count, OperationType::Replace);

    if (!missionSelectionView) {
        JLog::Error(*this, "UpdateBusinessHour - missionSelectionView is empty");
        return;
    }
    if (seconds == 0) {
        missionSelectionView->SetVisibilityBusinessHourTimer(false);
        return;
    }
    missionSelectionView->SetVisibilityBusinessHourTimer(true);
    // The callback is in place before the countdown starts, so its end cannot be missed.
    missionSelectionView->TimerBH_Ended = eng::WhileAlive(*this, [this] { AddBusinessHourAfterTimer(); });
    missionSelectionView->StartBusinessHourTimer(static_cast<float>(seconds));
}

// Credits the hour directly instead of working it out from the stamp, then stamps the profile with
// the current time, so that UpdateBusinessHour begins the next step from here.
void BusinessHourManager::AddBusinessHourAfterTimer() {
    if (missionSelectionView) missionSelectionView->TimerBH_Ended = nullptr;
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
        profile->UpdateSavedBusinessHour(SaturateToInt32(std::int64_t{profile->GetSavedBusinessHour()} + 1),
                                         OperationType::Replace);
        profile->UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now();
        SendChange();
    }
    UpdateBusinessHour();
}

void BusinessHourManager::StopBusinessHourTimer() {
    if (!missionSelectionView) return;
    // The callback goes first, so that closing the countdown cannot credit an hour.
    missionSelectionView->TimerBH_Ended = nullptr;
    missionSelectionView->CloseBusinessHourTimer();
}

// Add and Substract start from the saved count, while Replace ignores it. With 3 hours saved,
// Substract 5 gives -2, which the screen shows as 0 with the empty state on.
void BusinessHourManager::SetCurrentBusinessHourView(int value, OperationType operation) {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    const std::int64_t saved = profile ? profile->GetSavedBusinessHour() : 0;
    std::int64_t shown = saved;
    switch (operation) {
        case OperationType::Add: shown = saved + value; break;
        case OperationType::Substract: shown = saved - value; break;
        case OperationType::Replace: shown = value; break;
    }
    if (!missionSelectionView) {
        JLog::Error(*this, "SetCurrentBusinessHourView - missionSelectionView is empty");
        return;
    }
    missionSelectionView->SetEmptyBusinessHourRemaining(shown <= 0);
    missionSelectionView->SetBusinessHourRemaining(SaturateToInt32(std::max<std::int64_t>(shown, 0)));
}

// A cost equal to the saved count can be paid. Without a profile the count is taken as 0, so only
// a cost of 0 or less passes.
bool BusinessHourManager::IsMissionRealizable(int cost) {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    const std::int64_t saved = profile ? profile->GetSavedBusinessHour() : 0;
    return saved - cost >= 0;
}

// --- Clock -------------------------------------------------------------------------

std::int32_t BusinessHourManager::GetCurrentDateInSeconds() {
    return static_cast<std::int32_t>(LocalNow().SecondsSince1970());
}

std::int32_t BusinessHourManager::GetTodayAtMidnightInSeconds() {
    eng::LocalDateTime today = LocalNow();
    today.hour = 0;
    today.minute = 0;
    today.second = 0;
    today.millisecond = 0;
    return static_cast<std::int32_t>(today.SecondsSince1970());
}

// A fixed 86400 seconds is enough because these stamps follow the wall clock with no time-zone
// correction, so each calendar day has the same length.
std::int32_t BusinessHourManager::GetYesterdayAtMidnightInSeconds() {
    return static_cast<std::int32_t>(std::int64_t{GetTodayAtMidnightInSeconds()} - 86400);
}

}  // namespace jyr::managers
