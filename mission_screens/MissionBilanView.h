#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "mission/RewardType.h"

namespace eng {
class Animator;
class Button;
class SceneObject;
class Slider;
class Text;
class ToggleGroup;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;
class Particle2DEmitter;

// The results screen shown after a mission's last turn ("Canvas/UI/Victory"):
// one row per played turn and a row of extra points, a score gauge that runs
// from 0 to the final score past up to three reward-step markers, the win or
// loss look with its sounds and star particles, and the location picture
// behind it ("Canvas/UI/Backgrounds"). It decides no rule: the results phase
// hands it every number, listens to its events and sets its sound delegates.
class MissionBilanView : public eng::Component {
public:
    static constexpr int cMaxGaugeX = 271;
    static constexpr float cWidthGaugeIndicator = 329.2f;

    static inline const std::string VICTORY = "Canvas/UI/Victory";
    static inline const std::string BACKGROUNDS = "Canvas/UI/Backgrounds";
    static inline const std::string OVERLAY = VICTORY + "/Overlay";
    static inline const std::string POPUP = VICTORY + "/Popup";
    static inline const std::string HEADER_TEXT = POPUP + "/Header/Text";
    static inline const std::string CONTENT = POPUP + "/Content";
    static inline const std::string GAUGE_INDICATOR = POPUP + "/Footer/GaugeIndicator";
    static inline const std::string GAUGE = GAUGE_INDICATOR + "/Gauge";
    static inline const std::string SCORE_TEXT = POPUP + "/Footer/Target_Indicator/Value";
    static inline const std::string NEXT_BUTTON = VICTORY + "/Next_Button";
    static inline const std::string PARTICLES_STARS = VICTORY + "/Particles_Stars";
    // The fallback picture for a location that has none of its own.
    static inline const std::string TEMP_BACKGROUND = "Temp";

    // Called by the views registry.
    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);

    // Called by the results phase, in the order of a results screen.
    virtual void InitLocalisation(LocalisationView* view) { localisationView = view; }
    virtual void InitPopup(const LocString& title, const std::vector<managers::RewardType>& rewardsType,
                           const std::vector<int>& stepRewards, int maxValueGauge);
    virtual void AddTurnToPopup(const LocString& loc_turn, int turnID, int score, bool hasQte, int nbCardsSelected,
                                int nbCardsUnselected, int nbCombos, int satisfactionAddedToScore, bool victory);
    virtual void AddExtraPointsToPopup(const LocString& loc_extraPoint, int score, int turnScore, int videoScore,
                                       int satisfactionScore, int budgetScore, int accomodationScore, int lastTurnID,
                                       bool victory);
    // Kept for the rules' call sequence; the rows carry everything they show.
    virtual void AddVisualTurn() {}
    virtual void AddVisualQte() {}
    virtual void StartGauge(int targetValue, bool isSuccess);
    virtual void SetVisibilityBilanPopup(bool visibility);
    virtual void SetStateVictoryBilanPopup(bool victory);
    virtual void SetInteractabilityNextButton(bool interactable);
    virtual void SetInteractabilityAllTurnElement(bool interactable);
    virtual void SetActiveParticles(bool activated);
    // Shows the picture named after the location, hiding the others; false when there is none of that name.
    virtual bool ShowLocationBackground(const std::string& location);
    virtual void HideAllLocationsBackground();
    virtual void OpenTurn() {}
    virtual void PreviousVisual() {}
    virtual void NextVisual() {}

    // Bound to the screen's controls.
    void StopGaugeAnimation();
    void ClickOnMapButton();
    void ClickOnSearch(int turnID);
    void CallTutorial(bool value);

    // The gauge's steps, public so the frame loop's work can be followed in tests.
    void MakeLerpForGaugeScore(int minValue, int targetValue, int maxValue, float deltaLerp);
    void PlayLerpSFX(float scorePercentage);
    bool ActivateReward(int value);
    void SetActivateOnRewardGaugeAnimator(int rewardNumber, bool activate);
    void SetActivateOnRewardGaugeAnimator(eng::Animator* rewardAnimator, bool activate);

    eng::Event<int> OnClickOnSearch;
    eng::Event<> OnEndAnimation;
    eng::Event<> OnClickOnMapButton;

    // Single delegates the rules assign (each assignment replaces the previous one).
    std::function<void()> OnStopGaugeAnimation;
    std::function<void(managers::Sounds, bool)> PlayFX;
    std::function<void(managers::Sounds, bool)> FadeOut;
    std::function<void(managers::Sounds, float, bool)> PlayFXDelayed;
    std::function<void(managers::Sounds, float)> AdjustPitch;
    // Assigned by the rules with the others; the screen starts no music itself.
    std::function<void(managers::Sounds, bool, bool)> PlayMusic;

    eng::Ref<eng::Animator> backgroundsAnimator;
    eng::Ref<eng::Animator> bilanAnimator;
    eng::Ref<eng::Text> headerText;
    eng::Ref<eng::ToggleGroup> turnContentToggleGroup;
    eng::Ref<eng::Slider> gaugeSlider;
    eng::Ref<eng::SceneObject> gaugeIndicatorGO;
    std::vector<eng::Ref<eng::Animator>> rewardsAnimator;
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<Particle2DEmitter> particle2DEmitter;

    bool lerpActive = false;
    bool isSuccess = false;
    float deltaLerp = 0.0f;
    float deltaSpeed = 0.05f;
    float deltaSpeedMin = 0.05f;
    float deltaSpeedMax = 0.5f;
    int maxValue = 2200;
    int targetValue = 0;
    // The thresholds not fired yet, first to fire first; none before the first screen.
    std::optional<std::vector<int>> stepRewards;
    int fxFrameskip = 3;
    int fxFramecounter = 0;
    bool isUnlocked = false;
    LocalisationView* localisationView = nullptr;

protected:
    void Update() override;

private:
    void PlaceRewardMarkers(const std::vector<managers::RewardType>& rewardsType);
    void AddTurnIndicator(eng::SceneObject* parentGO, const std::string& typeIndicator, const std::string& value,
                          bool showIcon);
    void SetStateVictorySceneObject(eng::SceneObject* sceneObject, bool victory);
    void CloseLastToggleTurn(const std::string& name);
    eng::Routine SetRewardType(eng::Ref<eng::Animator> rewardAnimator, managers::RewardType type);
    eng::Routine CallTutorialEndOfAnim(bool value);
    void EndGauge();

    // Set by StartGauge, cleared by InitPopup: a tap before the gauge of this
    // screen starts only completes the rows, so it never lights steps with
    // the score of an earlier screen.
    bool gaugeStarted = false;
};

}  // namespace jyr::views
