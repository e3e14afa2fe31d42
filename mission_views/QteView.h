/*
 * Declares the quiz screen as a component that keeps its widgets in references and its answers in
 * six numbered slots. Data comes in through InitLocalisation and InitData, a per-frame Update
 * override sits beside the timer fields, and results go out as events, so the owner subscribes
 * instead of polling. The result display runs as a coroutine.
 */
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Animator;
class Button;
class Image;
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

enum class QTEViewState { none = 0, choice = 1, solution = 2 };

// The timed quiz screen ("Canvas/UI/QTE"): a question with the traveller's
// picture, up to six answer toggles, a countdown, validate and next buttons,
// the result marks and the score gained. It decides nothing about right or
// wrong: the quiz phase fills it, listens to its events and hands it the good
// answer ids.
class QteView : public eng::Component {
public:
    // Size of every per-answer array below; a slot index must stay in 0 to 5.
    static constexpr int SLOT_COUNT = 6;
    static constexpr float RESULT_ANIMATION_TIME = 0.5f;
    static constexpr int RESULT_FADE_STEPS = 10;
    static constexpr float RESULT_FADE_ALPHA = 0.2f;

    // Each path is built from one declared above it, and these strings are initialised in that
    // order, so a path must stay below the one it extends.
    static inline const std::string QTE = "Canvas/UI/QTE";
    static inline const std::string POPUP = QTE + "/Popup";
    static inline const std::string QUESTION_TEXT = POPUP + "/Header/Text";
    static inline const std::string PROFIL_IMAGE = POPUP + "/Header/Profil_image";
    static inline const std::string SCORE_FEEDBACK = POPUP + "/ScoreFeedback";
    static inline const std::string SCORE_TEXT = SCORE_FEEDBACK + "/Value";
    static inline const std::string TIMER_TEXT = POPUP + "/Timer_Indicator/Value";
    static inline const std::string TIMER_RING = POPUP + "/Timer_Indicator/Contour";
    static inline const std::string CONTENT = POPUP + "/Content";
    static inline const std::string VALIDATE_BUTTON = POPUP + "/Validate_Button";
    static inline const std::string NEXT_BUTTON = POPUP + "/Next_Button";

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    // Keeps the bare pointer without owning it, so the localisation view must outlive its use
    // here.
    virtual void InitLocalisation(LocalisationView* view) { localisationView = view; }
    virtual void InitData(const std::string& missionID, const LocString& question, float time,
                          const std::vector<std::string>& listChoicesIds, const std::vector<LocString>& answers,
                          int score);
    void AnimationOnQteAppearanceEnded();
    // Only the flag changes: timerStart and timerTime keep their values, so switching play off and
    // on resets nothing by itself.
    virtual void SetTimerPlay(bool play) { timerPlay = play; }
    void SetVisibilityTimer(bool visible);
    // The id of the answer that is on, "" when none is.
    virtual std::string getChoice();
    virtual void ShowResult(const std::string& choice, const std::vector<std::string>& answers);
    virtual void LaunchScoreFeedback(const std::string& value);
    // Raises OnEndAnimation, which is separate from OnEndAnimationAnswer; a listener for one does
    // not hear the other.
    void AnimationScoreEnded() { OnEndAnimation.Invoke(); }
    virtual void SetInteractibilityNextButton(bool value);
    virtual void SetInteractableeNextButton(bool value);
    virtual void Close();

    eng::Event<> OnEndAnimationAnswer;
    eng::Event<> OnEndAnimation;
    eng::Event<> OnEndTimer;
    eng::Event<> OnNext;
    eng::Event<managers::Sounds, bool> PlayFX;

    QTEViewState state = QTEViewState::none;

    eng::Ref<eng::Animator> qteAnimator;
    eng::Ref<eng::Text> questionText;
    eng::Ref<eng::Image> headerProfilImage;
    eng::Ref<eng::Animator> scoreAnimator;
    eng::Ref<eng::Text> scoreText;
    eng::Ref<eng::Text> timerValueText;
    eng::Ref<eng::Animator> timerAnimator;
    eng::Ref<eng::SceneObject> contentGO;
    eng::Ref<eng::ToggleGroup> contentToggleGroup;
    eng::Ref<eng::Button> validateButton;
    eng::Ref<eng::Button> nextButton;

    // These arrays run in parallel: one index stands for the same answer slot in each of them and
    // in ids.
    std::array<eng::Ref<eng::Toggle>, SLOT_COUNT> toggles;
    std::array<eng::Ref<eng::SceneObject>, SLOT_COUNT> qteChoiceTemplateGO;
    std::array<eng::Ref<eng::Text>, SLOT_COUNT> choiceText;
    std::array<eng::Ref<eng::Image>, SLOT_COUNT> goodGO;
    std::array<eng::Ref<eng::Image>, SLOT_COUNT> badGO;
    std::array<eng::Ref<eng::SceneObject>, SLOT_COUNT> icon;
    std::array<std::string, SLOT_COUNT> ids;
    // Keyed by the toggle's address, which does not keep the toggle alive; an entry has to go when
    // its toggle does, or a later object at that address could match it.
    std::map<const eng::Toggle*, std::string> toggleToChoiceId;
    int choiceCount = 0;

    float timerStart = 0.0f;
    float timerTime = 0.0f;
    bool timerPlay = false;

    LocalisationView* localisationView = nullptr;

protected:
    void Update() override;

private:
    static float Now();
    void CreateSlot(int index);
    void RetireSlot(int index);
    void OnAnswerChanged(bool isOn);
    // Takes its arguments by value because a coroutine outlives the call that starts it: copies
    // live in its frame, while references to ShowResult's arguments could dangle after the first
    // wait.
    eng::Routine ResultAnimation(std::string choice, std::vector<std::string> answers);
};

}  // namespace jyr::views
