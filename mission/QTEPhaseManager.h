#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/model/List.h"
#include "data/model/Mission.h"
#include "data/model/Qte.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"
#include "mission/seams/MissionLinks.h"

namespace jyr::managers {

class QuizScreen;
class MissionBoardScreens;

// The quiz phase of a mission: draws one quiz of the mission's list for the
// opening or the closing moment, shows it on the quiz screen, scores the
// answer, records it in the profile and the tracking counts, and raises
// OnEndQTE when the screen closes, so its caller goes on with the mission.
// Every step after the launch is driven by an event of the quiz screen or of
// the mission panel. Virtual where the mission state machine's tests stand in.
class QTEPhaseManager : public MissionLinkedManager {
public:
    using OnStepEventForQTE = eng::Event<>;

    virtual void InitData();

    // Raised when a quiz is launched.
    OnStepEventForQTE OnStartQTE;
    // Raised when the quiz view closes.
    OnStepEventForQTE OnEndQTE;
    // A quiz is played only when a uniform draw in [0, 1] is strictly greater.
    float chanceQte = 0.5f;
    std::shared_ptr<model::Qte> currentQTE;
    std::shared_ptr<model::Qte> startQteChoosen;
    std::shared_ptr<model::Qte> endQteChoosen;

    virtual bool NeedQTE(const std::shared_ptr<model::Mission>& mission, const model::List<std::string>& qteIds) {
        return mission && qteIds && !qteIds->empty();
    }
    virtual void LaunchQTE(const std::shared_ptr<model::Mission>& mission, const model::List<std::string>& qteIds,
                           bool isStartQte);
    // Prefers the quizzes not yet answered right and, for the closing quiz,
    // not the opening one; null when no id names a quiz.
    std::shared_ptr<model::Qte> GetQTE(const std::shared_ptr<model::Mission>& mission,
                                       const model::List<std::string>& qteIds);

    views::LocString GetQTEQuestion(const std::string& missionId, const std::shared_ptr<model::Qte>& qte);
    std::vector<views::LocString> GetQTEAnswers(const std::string& missionId, const std::shared_ptr<model::Qte>& qte);
    int GetQTEScoreGain(const std::shared_ptr<model::Qte>& qte);

    void OnEndProposal();
    void OnEndProposal_AfterAnimationAnswers();
    void OnEndProposal_AfterAnimationScore_Part1();
    void OnEndProposal_AfterAnimationScore_Part2();
    void OnEndSolution();
    void EndQTE();

    std::shared_ptr<model::Qte> GetStartQteChoosen() const { return startQteChoosen; }
    std::shared_ptr<model::Qte> GetEndQteChoosen() const { return endQteChoosen; }

private:
    QuizScreen* qteView() const;
    MissionBoardScreens* missionLeftPanelView() const;
    void OnQuizShown();
};

}  // namespace jyr::managers
