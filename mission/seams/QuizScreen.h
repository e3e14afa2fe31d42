#pragma once

#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"

namespace jyr::managers {

// The quiz screen as the quiz phase drives it: it shows one quiz, counts its
// time down and animates the solution and the score; it decides nothing.
class QuizScreen {
public:
    virtual ~QuizScreen() = default;

    virtual void InitData(const std::string& missionId, const views::LocString& question, float seconds,
                          const std::vector<std::string>& answerIds, const std::vector<views::LocString>& answers,
                          int score) = 0;
    // False holds the countdown (its full time stays available), true runs it.
    virtual void SetTimerPlay(bool play) = 0;
    // The id of the answer that is on, "" when none is.
    virtual std::string getChoice() = 0;
    // Marks the good answers (and a wrong choice), then raises OnEndAnimationAnswer.
    virtual void ShowResult(const std::string& choice, const std::vector<std::string>& goodAnswers) = 0;
    // Shows the score gained, then raises OnEndAnimation.
    virtual void LaunchScoreFeedback(const std::string& value) = 0;
    // Shows and enables, or hides and disables, the next button.
    virtual void SetInteractibilityNextButton(bool value) = 0;
    virtual void SetInteractableeNextButton(bool value) = 0;
    virtual void Close() = 0;

    eng::Event<> OnEndAnimationAnswer;
    eng::Event<> OnEndAnimation;
    // Raised every frame once the time is up, until the solution is shown.
    eng::Event<> OnEndTimer;
    // The validate or the next button.
    eng::Event<> OnNext;
    eng::Event<Sounds, bool> PlayFX;
};

}  // namespace jyr::managers
