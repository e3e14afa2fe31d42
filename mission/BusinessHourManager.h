#pragma once

#include <cstdint>
#include <utility>

#include "core/managers/BaseManager.h"
#include "data/managers/SavedDataType.h"

namespace jyr::managers {

class BusinessHourScreen;

// Business hours come back with time, one per wait step of the game data,
// up to the number of steps. This manager works out the hours regained since
// the last change, keeps the profile's count up to date, drives the counter
// and countdown of the mission selection screen and answers whether a
// mission can be paid. Times are whole seconds since 1970-01-01 00:00 read
// on the local wall clock, with no time-zone correction.
class BusinessHourManager : public BaseManager {
public:
    // The stamp a profile that was never stamped counts from: 2017-01-09 06:00.
    static constexpr std::int32_t DEFAULT_TIME_LAST_UPDATE = 1483941600;

    // Takes the mission selection screen. Start-up calls it; virtual so that
    // start-up tests can stand in for it.
    virtual void InitData();

    // [hours, seconds to the next hour]; 0 seconds when no hour is coming.
    std::pair<std::int32_t, std::int32_t> CalculateBusinessHourObtainedByTime();
    void UpdateBusinessHour();
    void AddBusinessHourAfterTimer();
    void StopBusinessHourTimer();
    // Shows a count on the screen without changing the profile.
    void SetCurrentBusinessHourView(int value, OperationType operation);
    bool IsMissionRealizable(int cost);

    std::int32_t GetCurrentDateInSeconds();
    std::int32_t GetTodayAtMidnightInSeconds();
    std::int32_t GetYesterdayAtMidnightInSeconds();

private:
    // Uploads the game record and sends the tracking record after a change of count.
    void SendChange();

    BusinessHourScreen* missionSelectionView = nullptr;
};

}  // namespace jyr::managers
