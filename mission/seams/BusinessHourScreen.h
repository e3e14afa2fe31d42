#pragma once

#include <functional>

namespace jyr::managers {

// The business-hour counter and countdown of the mission selection screen.
// It stands in for that view until the screen is part of the build.
class BusinessHourScreen {
public:
    virtual ~BusinessHourScreen() = default;

    // The counter's "Empty" look.
    virtual void SetEmptyBusinessHourRemaining(bool empty) = 0;
    // Writes the count and plays the counter's change animation.
    virtual void SetBusinessHourRemaining(int count) = 0;
    virtual void SetVisibilityBusinessHourTimer(bool visible) = 0;
    // Counts down; at the end calls TimerBH_Ended once, when it is set.
    virtual void StartBusinessHourTimer(float seconds) = 0;
    // Stops the countdown without calling TimerBH_Ended.
    virtual void CloseBusinessHourTimer() = 0;

    // NOTE: the handler clears and sets this field again while it runs, so
    // the screen calls a copy of it.
    std::function<void()> TimerBH_Ended;
};

}  // namespace jyr::managers
