#pragma once

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The mission selection screen with its business-hour counter.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionSelectionView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the mission screens
    eng::Event<> OnAnimationOnBusinessHourEnded;
    eng::Event<> OnClickOnMissionPetal;
    eng::Event<> OnClickOnTournamentPetal;
    eng::Event<> TimerBH_Ended;
    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*hour*/,
                                  const LocString& /*minute*/) {}
    virtual void SetVisibilitySelectionMission(bool /*visibility*/) {}
    virtual void SetVisibilityBusinessHour(bool /*visibility*/) {}
    virtual void SetEmptyBusinessHourRemaining(bool /*isEmpty*/) {}
    virtual void SetBusinessHourRemaining(int /*businessHour*/) {}
    virtual void SetVisibilityBusinessHourTimer(bool /*visibility*/) {}
    virtual void StartBusinessHourTimer(float /*secondUntilEnd*/) {}
    virtual void CloseBusinessHourTimer() {}
    virtual void SetValuePastilleMission(int /*value*/) {}
    virtual void SetValuePastilleSceneObject(eng::SceneObject* /*button*/, int /*value*/) {}
};

}  // namespace jyr::views
