#pragma once

<<<<<<< HEAD
#include <cstdint>
#include <string>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "mission/seams/BusinessHourScreen.h"

namespace eng {
class Animator;
class Button;
class SceneObject;
class Text;
}  // namespace eng
=======
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"
>>>>>>> mission-rules

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

<<<<<<< HEAD
// The screen on the city map between missions ("Canvas/UI/Profil_Selection"):
// the missions and challenges buttons with their count badges, the business
// hours left and the countdown to the next one. It decides nothing: the
// mission list, business-hour, tournament and achievement rules drive it.
class MissionSelectionView : public eng::Component, public managers::BusinessHourScreen {
public:
    static inline const std::string SCREEN = "Canvas/UI/Profil_Selection";
    static inline const std::string BUSINESS_HOUR_INDICATOR = "Canvas/UI/Profil_Selection/Turn_Indicator";
    static inline const std::string BUSINESS_HOUR_VALUE = "Canvas/UI/Profil_Selection/Turn_Indicator/Value";
    static inline const std::string TIMER = "Canvas/UI/Profil_Selection/Timer";
    static inline const std::string TIMER_TEXT = "Canvas/UI/Profil_Selection/Timer/Text";
    static inline const std::string MISSIONS_BUTTON = "Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button";
    static inline const std::string TOURNAMENT_BUTTON = "Canvas/UI/Profil_Selection/Buttons_Container/Challenge_Button";
    static constexpr double BADGE_DELAY = 0.5;

    eng::Event<> OnAnimationOnBusinessHourEnded;
    eng::Event<> OnClickOnMissionPetal;
    eng::Event<> OnClickOnTournamentPetal;

    eng::Ref<eng::Animator> missionSelectionAnimator;
    bool makeUpdateTime = false;
    // Milliseconds since 1970 on the local wall clock.
    std::int64_t dateUntilEnd = 0;
    eng::Ref<eng::Animator> businessHourAnimator;
    eng::Ref<eng::Text> businessHourRemainingToPlayerText;
    eng::Ref<eng::SceneObject> businessHourTimerGO;
    eng::Ref<eng::Text> businessHourTimerText;
    eng::Ref<eng::Button> missionsButton;
    eng::Ref<eng::Button> tournamentButton;
    LocalisationView* localisationView = nullptr;
    LocString loc_timerHour;
    LocString loc_timerMinute;

    // Looks the widgets up and links itself as the business-hour rules' screen.
    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& hour, const LocString& minute);

    void SetVisibilitySelectionMission(bool visible);
    void SetVisibilityBusinessHour(bool visible);
    void SetEmptyBusinessHourRemaining(bool isEmpty) override;
    void SetBusinessHourRemaining(int businessHour) override;
    void SetVisibilityBusinessHourTimer(bool visible) override;
    void StartBusinessHourTimer(float secondUntilEnd) override;
    void CloseBusinessHourTimer() override { makeUpdateTime = false; }

    void SetValuePastilleMission(int value);
    void SetValuePastilleTournament(int value);
    void SetValuePastilleSceneObject(eng::SceneObject* buttonObject, int value);
    void SetInteractableTournamentButton(bool interactable);

    // One step of the countdown; the view runs it every frame.
    void BusinessHourTimerEachTick();

    void ClickOnMissionPetal() { OnClickOnMissionPetal.Invoke(); }
    void ClickOnTournamentPetal() { OnClickOnTournamentPetal.Invoke(); }

protected:
    void Update() override { BusinessHourTimerEachTick(); }
    void OnDestroy() override;

private:
    eng::Routine SetValuePastille(eng::Ref<eng::SceneObject> buttonObject, int value);
    void RaiseBusinessHourAnimationEnded() { OnAnimationOnBusinessHourEnded.Invoke(); }
    void ShowTimerText(const std::string& hours, const std::string& minutes, const std::string& seconds);
=======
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
>>>>>>> mission-rules
};

}  // namespace jyr::views
