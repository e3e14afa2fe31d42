#pragma once

#include <functional>

#include "data/views/LocString.h"
#include "engine/runtime/Event.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// The mission selection screen as the rules drive it: its business-hour
// counter and countdown, its visibility, the missions button's badge and its
// buttons' events. The view side implements it over the real screen.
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

    // The countdown's unit texts.
    virtual void InitLocalisation(const views::LocString& /*hour*/, const views::LocString& /*minute*/) {}
    virtual void SetVisibilitySelectionMission(bool /*visible*/) {}
    // The business-hour counter.
    virtual void SetVisibilityBusinessHour(bool /*visible*/) {}
    // The missions button's badge, and the badge of any other button.
    virtual void SetValuePastilleMission(int /*value*/) {}
    virtual void SetValuePastilleSceneObject(eng::SceneObject* /*button*/, int /*value*/) {}

    // Raised when the counter's change animation ends.
    eng::Event<> OnAnimationOnBusinessHourEnded;
    eng::Event<> OnClickOnMissionPetal;
    eng::Event<> OnClickOnTournamentPetal;

    // NOTE: the handler clears and sets this field again while it runs, so
    // the screen calls a copy of it.
    std::function<void()> TimerBH_Ended;
};

}  // namespace jyr::managers
