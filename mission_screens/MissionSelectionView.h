#pragma once

#include <cstdint>
#include <string>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Animator;
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

// The screen on the city map between missions ("Canvas/UI/Profil_Selection"):
// the missions and challenges buttons with their count badges, the business
// hours left and the countdown to the next one. It decides nothing: the
// mission list, business-hour, tournament and achievement rules drive it.
class MissionSelectionView : public eng::Component {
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
    // The countdown reached zero; the business-hour rules hold its one handler.
    eng::Event<> TimerBH_Ended;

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

    // Looks the widgets up and wires the two buttons.
    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* view, const LocString& hour, const LocString& minute);

    void SetVisibilitySelectionMission(bool visible);
    void SetVisibilityBusinessHour(bool visible);
    void SetEmptyBusinessHourRemaining(bool isEmpty);
    void SetBusinessHourRemaining(int businessHour);
    void SetVisibilityBusinessHourTimer(bool visible);
    void StartBusinessHourTimer(float secondUntilEnd);
    void CloseBusinessHourTimer() { makeUpdateTime = false; }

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

private:
    eng::Routine SetValuePastille(eng::Ref<eng::SceneObject> buttonObject, int value);
    void RaiseBusinessHourAnimationEnded() { OnAnimationOnBusinessHourEnded.Invoke(); }
    void ShowTimerText(const std::string& hours, const std::string& minutes, const std::string& seconds);
};

}  // namespace jyr::views
