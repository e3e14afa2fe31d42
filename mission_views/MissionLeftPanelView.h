/*
 * Declares the view that mission rules use to change the panel and to learn when its animations
 * end. Calls go in through setters, and results come out through the public events, so a caller
 * should subscribe before it starts an animation: some ends are raised within the call itself. The
 * widget references are filled by Bind and may stay empty, and the lerp fields hold a movement
 * between two frames. Bind, InitLocalisation and InitLeftPanel are meant to run in that order,
 * before the other setters.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/views/LocString.h"
#include "engine/object/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/RectMath.h"

namespace eng {
class Animator;
class Button;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace eng {
class SceneObject;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;
class ParticlePathAnimation;

// The heads-up display of a running mission ("Canvas/UI/LeftPanel"): the
// traveller's profile button and popup, the instruction bar, the turns, the
// length of stay, the budget and score counters, the traveller's feedback
// popup, and the satisfaction gauge with its flights. It is passive: the
// mission rules call it and wait on its end events, which it raises when the
// animation they started ends.
class MissionLeftPanelView : public eng::Component {
public:
    // Where the score counter stands: each value corresponds to one animator trigger, "Normal" or
    // "Feedback".
    enum class ScorePosition { Normal = 0, Feedback = 1 };

    // The other paths are built from this one and from each other, so a constant must stay below
    // those it uses: they are initialised in the order written.
    static inline const std::string PANEL = "Canvas/UI/LeftPanel";
    static inline const std::string OVERLAY = PANEL + "/Overlay";
    static inline const std::string CARDS_OVERLAY = "Canvas/UI/CardsOverlay";
    static inline const std::string PROFILE_BUTTON = PANEL + "/Profil_Button";
    static inline const std::string FEEDBACK_POPUP = PANEL + "/FeedbackClient_Popup";
    static inline const std::string PROFILE_POPUP = PANEL + "/Profil_Popup";
    // The turn indicator and the instruction bar lie beside the panel, not under it, so each is
    // shown and hidden through its own animator.
    static inline const std::string TURN_INDICATOR = "Canvas/UI/Turn_Indicator";
    static inline const std::string TURN_PICTO = TURN_INDICATOR + "/Turn_Picto";
    static inline const std::string INDICATORS = PANEL + "/Indicators";
    static inline const std::string HAPPY_INDICATOR = INDICATORS + "/Happy_Indicator";
    static inline const std::string GAUGE = HAPPY_INDICATOR + "/Gauge";
    static inline const std::string GAUGE_FILL = GAUGE + "/Mask/Fill Area/Fill";
    static inline const std::string SCORE_TURN = INDICATORS + "/Score_Turn";
    static inline const std::string CONSIGNE = "Canvas/UI/Consigne";
    static inline const std::string FEEDBACKS = PANEL + "/Feedbacks";
    static inline const std::string SCORE_TURN_TITLE = "SCORE TOUR";
    static inline const std::string FIRST_CONSIGNE =
        "Choose your area and the accommodation, the starting point of the mission.";
    // The mission's identifier is appended directly, so the final slash has to stay. A mission
    // "M1" looks for "Gui_Assets/Profils/M1" and, for the buttons, the same name with "_masked".
    static inline const std::string PROFILE_PICTURES = "Gui_Assets/Profils/";
    static inline const std::string PETAL_PARTICLE = "Gui_Assets/Prefabs/Particle_Petale";
    static inline const std::string DIAMOND_PARTICLE = "Gui_Assets/Prefabs/Particle_Diamond";

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    virtual void InitLocalisation(LocalisationView* view, const LocString& turn, const LocString& turns,
                                  const LocString& missionProfile);
    // The two limits are given in satisfaction points, like the bounds, and not as fractions; the
    // fields of the same names hold the converted values.
    virtual void InitLeftPanel(const std::string& missionID, const LocString& loc_title, int numberOfTurnMax,
                               const LocString& loc_lengthOfStay, const std::string& budget,
                               const LocString& loc_travellerProfile, const std::vector<LocString>& loc_motivations,
                               const LocString& loc_appetenceToTravel, int satisfactionMin, int satisfactionMax,
                               int satisfactionLimitLose, int satisfactionLimitWin);
    virtual void ShowWithoutPopup();
    virtual void SetVisibilityLeftPanel(bool visibility);

    // The profile popup and the feedback popup.
    virtual void SetVisilityLeftPopup(bool visibility, bool isZoomView);
    // A named method rather than a lambda, so that the overlay's subscription can be removed again
    // by naming it.
    void HandleOverlayClick() { SetVisilityLeftPopup(false, false); }
    virtual void EnableOverlayInteraction(bool enable);
    // Pass isreplaced false to lend the popup and true to bring it home; locIndexInSiblings counts
    // only when lending, and -1 means last.
    virtual void setParent(eng::SceneObject* parent, bool isreplaced, int locIndexInSiblings);
    virtual void setCloseLeftPanelButtonActive(bool active);
    virtual void SetActiveOverlay(bool active);
    virtual void SetLocation(const LocString& location);
    virtual void ClearLocation();
    void SetContentClientPopup(const LocString& content);
    void SetVisibilityClientPopup(bool visibility);
    void SetVisibilityClientPopupOverlay(bool visibility);
    void SetInterractibilityProfileButton(bool interactable);
    void SetInterractibilityTravellerProfileButton(bool interactable);
    void SetVisibilityConsigne(bool visibility);
    // Passes a click on to the OnClick subscribers; the view itself does nothing with it.
    void OnClickNextButton() { OnClick.Invoke(); }

    // Turns.
    void SetVisibilityTurns(bool visibility);
    void SetVisualNumberOfTurns(int turn, int maxTurn);
    void SetLengthOfStayLogo(int lengthOfStay);

    // Budget and score.
    virtual void SetBudget(int budget, bool makeAnim);
    // Target of the animator's end callback that SetBudget registers; it only turns that callback
    // into the public event.
    void AnimationBudgetEnded() { OnEndAnimationBudget.Invoke(); }
    virtual void SetScore(int score, bool makeAnim);
    void AnimationScoreEnded() { OnEndAnimationScore.Invoke(); }
    void SetScorePosition(ScorePosition position);
    // The time is in seconds and covers the stay in the feedback position, not a gradual change of
    // the number.
    void SetScoreWithControlledAnimation(int score, float time);
    // The number on screen must be a whole number, since it is the start of the count; otherwise
    // an error is logged and no end event follows.
    void SetScoreWithLerp(int targetScore);
    void LaunchScoreTurnFeedback(eng::SceneObject* cardObject, const std::string& value);
    void AnimationScoreTurnEnded() { OnEndAnimationScoreTurn.Invoke(); }

    // The satisfaction gauge's object.
    void SetActiveSatisfactionGauge(bool active);

    // The satisfaction gauge: a slider over the mission's range, its number
    // and smileys, moved at once or by a lerp that raises OnEndLerpSatisfactionGauge.
    virtual void SetApertureSatisfactionGauge(bool open);
    virtual void SetMultiplierSatisfaction(int multiplier);
    virtual void SetSatisfactionGauge(int value);
    virtual void SetSatisfactionGaugeWithLerp(int targetValue);
    void SetAspectSatisfactionGauge(float value);

    // The hatched blocks of a pending change, in hundredths of the gauge's
    // range (positive: a gain, negative: a loss); their lerp raises
    // OnEndLerpSatisfactionHatching.
    virtual void InitGaugeHatching();
    virtual void SetGaugeHatching(float value);
    float GetGaugeHatchingValue();
    virtual void SetGaugeHatchingWithLerp(int targetValue, float deltaSpeed);
    virtual void SetColorMinusBlock(eng::Color color);
    virtual void SetColorPlusBlock(eng::Color color);

    // The particle flights from a card towards the gauge or the budget counter.
    virtual void LaunchSatisfactionFeedbackGood(eng::SceneObject* cardObject, int satisfactionPoint,
                                                int coefficientForParticle);
    virtual void LaunchSatisfactionFeedbackBad(int satisfactionPoint, int coefficientForParticle);
    virtual void LaunchFeedbackDiamond(eng::SceneObject* cardObject, int budget);
    void StartParticleAnimation() { OnStartAnimation.Invoke(); }
    void FirstDestroyAnimation() { OnFirstDestroyAnimation.Invoke(); }
    void EndParticleAnimation();
    virtual void InterruptParticlesAnimations();

    void SetEnableDebugForTrad(bool enable) { enableDebugForTrad = enable; }

    // A request to go on to the next step, raised by OnClickNextButton and unrelated to the lerps
    // and animations below.
    eng::Event<> OnClick;
    eng::Event<> OnEndLerpSatisfactionGauge;
    eng::Event<> OnEndLerpSatisfactionHatching;
    eng::Event<> OnEndLerpScore;
    // Raised by the animator's callback, by the timed coroutine, or at once when the animator has
    // no end behaviour. A listener can't tell these cases apart.
    eng::Event<> OnEndAnimationScore;
    eng::Event<> OnEndAnimationScoreTurn;
    eng::Event<> OnEndAnimationBudget;
    // Of the particle flights.
    eng::Event<> OnStartAnimation;
    eng::Event<> OnFirstDestroyAnimation;
    eng::Event<> OnEndAnimation;
    // The translator's key chord: the next feedback text.
    eng::Event<> OnPassFeedback;

    // Any of these can be empty when its path isn't in the scene, which is why the methods test
    // what Get returns before using it.
    eng::Ref<eng::Animator> leftPanelAnimator;
    eng::Ref<eng::SceneObject> overlayGO;
    eng::Ref<eng::SceneObject> cardsOverlayGO;
    eng::Ref<eng::Button> travellerProfileButton;
    eng::Ref<eng::Image> travellerProfileImage;
    eng::Ref<eng::Animator> travellerProfilPopupAnimator;
    eng::Ref<eng::SceneObject> travellerProfilPopupOverlay;
    eng::Ref<eng::Text> travellerProfilPopupText;
    eng::Ref<eng::Button> travellerProfilePopupButton;
    eng::Ref<eng::Image> travellerProfilePopupImage;
    eng::Ref<eng::SceneObject> travellerProfilPopup;
    eng::Ref<eng::Animator> turnAnimator;
    eng::Ref<eng::SceneObject> pictoTurnGO;
    eng::Ref<eng::Text> turnText;
    // The key is the mission's maximum number of turns, read from the child's name, and not the
    // current turn: a mission of 8 turns uses entry 8 throughout.
    std::map<int, eng::Ref<eng::SceneObject>> turnGOBynumberMaxTurn;
    eng::Ref<eng::Text> lengthOfStayLogoText;
    eng::Ref<eng::Animator> budgetAnimator;
    eng::Ref<eng::Text> budgetText;
    eng::Ref<eng::Animator> satisfactionAnimator;
    eng::Ref<eng::Slider> satisfactionGaugeSlider;
    eng::Ref<eng::Image> satisfactionColorImage;
    eng::Ref<eng::Text> satisfactionGaugeValue;
    eng::Ref<eng::RectTransform> satisfactionThresholdBonusRect;
    // In the order sad, neutral, happy, as Bind fills it; code that picks by index relies on this
    // order.
    std::array<eng::Ref<eng::Image>, 3> satisfactionGaugeSmiley;
    eng::Ref<eng::Image> blockMinusImage;
    eng::Ref<eng::RectTransform> blockMinusRect;
    eng::Ref<eng::Image> blockPlusImage;
    eng::Ref<eng::RectTransform> blockPlusRect;
    eng::Ref<eng::Animator> scoreAnimator;
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::SceneObject> scoreTurnGO;
    eng::Ref<eng::Text> scoreTurnText;
    eng::Ref<eng::Image> backgroundImage;
    eng::Ref<eng::Image> travellerProfileImageForPanel;
    eng::Ref<eng::Button> closeLeftPanelButton;
    eng::Ref<eng::Text> titletext;
    eng::Ref<eng::Text> travellerProfileText;
    eng::Ref<eng::Text> motivationText;
    eng::Ref<eng::Text> budgetTextForPanel;
    eng::Ref<eng::Text> appetenceToTravelText;
    eng::Ref<eng::Text> lengthOfStayText;
    eng::Ref<eng::Text> locationText;
    eng::Ref<eng::SceneObject> locationGO;
    eng::Ref<eng::Text> consigneText;
    eng::Ref<eng::Animator> consigneAnimator;
    eng::Ref<eng::Text> infoText;
    eng::Ref<ParticlePathAnimation> satisfactionFeedbackGoodPathAnimations;
    eng::Ref<ParticlePathAnimation> satisfactionFeedbackBadPathAnimations;
    eng::Ref<ParticlePathAnimation> budgetFeedbackDiamondPathAnimations;

    // The mission's satisfaction bounds, and its defeat limit and bonus
    // threshold as fractions of the gauge.
    int satisfactionMin = 0;
    // If it equals the minimum, the range is empty and InitLeftPanel sets both fractions below to
    // 0 rather than divide by it.
    int satisfactionMax = 0;
    float satisfactionLimitLose = 0.0f;
    float satisfactionLimitWin = 0.0f;
    float satisfactionGaugeHeight = 0.0f;

    int multiplierSatisfaction = 10;
    float deltaSpeed_SatisfactionGauge = 0.2f;
    bool lerpActive_SatisfactionGauge = false;
    bool isSuperior_SatisfactionGauge = false;
    float deltaLerp_SatisfactionGauge = 0.0f;
    float targetValue_SatisfactionGauge = 0.0f;
    int targetValue_SatisfactionGauge_original = 0;
    float deltaSpeed_SatisfactionHatching = 0.1f;
    bool lerpActive_SatisfactionHatching = false;
    bool isSuperior_SatisfactionHatching = false;
    float deltaLerp_SatisfactionHatching = 0.5f;
    float targetValue_SatisfactionHatching = 0.0f;

    // In points per second, multiplied by the frame time, so the count takes the same time at
    // different frame rates.
    float deltaSpeed_Score = 150.0f;
    bool lerpActive_Score = false;
    // True when the count goes up. It is fixed at the start, because it decides both the sign of
    // each step and which side of the target ends the count.
    bool isSuperior_Score = false;
    // The exact position of the count; it keeps the fractions that the whole number on screen
    // leaves out.
    float deltaLerp_Score = 0.0f;
    int targetValue_Score = 0;
    int currentScore = 0;

    // Follows the last accepted request, not the state of the animation: it is already true while
    // the popup is still opening.
    bool isAlreadyOpenLeftPopup = false;
    // The popup's position among its siblings before it was lent. The initial -1 sends a popup
    // that was never lent to the last place.
    int indexInSiblings = -1;
    // The profile popup's placement in the panel while it is lent to another screen.
    struct HomePlacement {
        eng::RectAnchoring anchoring;
        glm::vec3 scale{1.0f};
    };
    // Holds a value only between a lending and its return, so its presence tells whether there is
    // a placement to restore.
    std::optional<HomePlacement> homePlacement;
    bool enableDebugForTrad = false;
    // Not owned. It is null until InitLocalisation is called, so localised texts should be set
    // after that.
    LocalisationView* localisationView = nullptr;
    // The singular wording is used as it is; the plural below carries the mark "XXX" where the
    // number of turns goes.
    LocString loc_turn;
    LocString loc_turns;

protected:
    void Update() override;

private:
    void BindFlights();
    // The share of the gauge a satisfaction value takes (unclamped).
    float GaugeFraction(int value) const;
    void StepHatchingLerp();
    void StepGaugeLerp();
    // A flight that cannot fly or carries no particle reports its whole run at once.
    void ReportFlightAtOnce();
    // Called by Update only while lerpActive_Score is set; it clears that flag itself on the last
    // step, just before the end event.
    void StepScoreLerp();
    void ReadTranslatorChord();
    // Takes the time by value, because a coroutine goes on after its caller has returned.
    eng::Routine ScoreBackToNormalAfter(float time);
};

}  // namespace jyr::views
