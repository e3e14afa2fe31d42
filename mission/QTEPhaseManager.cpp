/*
 * Runs one quiz from the draw to the closing of its view. LaunchQTE draws and shows it, and from
 * there each step subscribes the next: the answer or the timer, the answer animation, the score
 * feedback, the mission panel's animation and a last press on Next. The steps share currentQTE,
 * which carries the player's answer and the verdict. Handlers are removed before they are added,
 * so a repeated launch does not run a step twice. OnEndQTE is raised even when no quiz can be
 * shown, because the caller waits for it.
 */
#include "mission/QTEPhaseManager.h"

#include <algorithm>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/model/Miscellaneous.h"
#include "mission/EffectManager.h"
#include "mission/MissionDevices.h"
#include "mission/seams/MissionScreens.h"
#include "mission/seams/QuizScreen.h"
#include "mission/seams/RunningMission.h"
#include "progression/AchievementManager.h"
#include "progression/TournamentManager.h"
#include "progression/TutorialManager.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

namespace {

// Removes every copy of the id; an id that is absent changes nothing.
void EraseId(std::vector<std::string>& ids, const std::string& id) { std::erase(ids, id); }

}  // namespace

QuizScreen* QTEPhaseManager::qteView() const { return GetMissionLinks().qteView; }

MissionBoardScreens* QTEPhaseManager::missionLeftPanelView() const { return GetMissionLinks().missionBoards; }

// Must run before a mission's first quiz: GetQTE leaves out startQteChoosen, so one kept from an
// earlier mission would narrow the new draw.
void QTEPhaseManager::InitData() {
    if (QuizScreen* view = qteView()) {
        if (SoundManager* sound = soundManager()) {
            view->PlayFX.Remove(sound, &SoundManager::PlayFX);
            view->PlayFX.Add(sound, &SoundManager::PlayFX);
        }
    }
    currentQTE = nullptr;
    startQteChoosen = nullptr;
    endQteChoosen = nullptr;
}

// Narrows the ids first and draws afterwards. With ids a, b and c, where a opened the mission and
// b was answered right before, only c is left. If c was answered right too, the list runs empty
// and all three come back, the opening quiz included.
std::shared_ptr<model::Qte> QTEPhaseManager::GetQTE(const std::shared_ptr<model::Mission>& /*mission*/,
                                                    const model::List<std::string>& qteIds) {
    if (!qteIds || qteIds->empty()) return nullptr;
    // A working copy: the mission's own list stays as it is.
    std::vector<std::string> candidates = *qteIds;
    if (startQteChoosen) EraseId(candidates, startQteChoosen->id);
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
        if (PlayerProfilBackupManager::SavedList answeredRight =
                profile->GetSavedDataByState(SavedDataType::QTE, 1, false)) {
            for (const std::shared_ptr<model::SavedData>& saved : *answeredRight) {
                if (saved) EraseId(candidates, saved->id);
            }
        }
    }
    // Once every quiz is answered right, the moment still offers one of them.
    if (candidates.empty()) candidates = *qteIds;
    // The list holds at least one id here: an empty input returned at the top, and an emptied copy
    // was refilled.
    const std::string& drawn = candidates[static_cast<std::size_t>(RandomIndex(static_cast<int>(candidates.size())))];

    DataManager* data = dataManager();
    const std::shared_ptr<model::Miscellaneous> misc = data != nullptr ? data->GetMisc() : nullptr;
    if (!misc || !misc->qtes) return nullptr;
    // The draw is not repeated: if the drawn id has no record the result is null, even when other
    // candidates have one, and LaunchQTE then ends the phase at once.
    for (const std::shared_ptr<model::Qte>& qte : *misc->qtes) {
        if (qte && qte->id == drawn) return qte;
    }
    return nullptr;
}

void QTEPhaseManager::LaunchQTE(const std::shared_ptr<model::Mission>& mission, const model::List<std::string>& qteIds,
                                bool isStartQte) {
    // Raised before the draw, so a listener still finds the previous value in currentQTE.
    OnStartQTE.Invoke();
    currentQTE = GetQTE(mission, qteIds);
    QuizScreen* view = qteView();
    // The caller waits for OnEndQTE: a quiz that cannot be shown ends at once,
    // recorded as not played.
    if (!currentQTE || view == nullptr) {
        std::string ids;
        if (qteIds) {
            for (const std::string& id : *qteIds) ids += (ids.empty() ? "" : ", ") + id;
        }
        JLog::Error(*this, currentQTE ? "LaunchQTE - the quiz view is missing"
                                      : "LaunchQTE - no quiz found for the ids [" + ids + "]");
        // The quiz may have been found while only the view is missing. Clearing it keeps a quiz
        // that was never shown from passing for the current one.
        currentQTE = nullptr;
        OnEndQTE.Invoke();
        return;
    }
    // The record is shared with the quiz list of the game data, so it can still carry the verdict
    // of an earlier play.
    currentQTE->goodAnswer = false;
    (isStartQte ? startQteChoosen : endQteChoosen) = currentQTE;

    // The timer and Next lead to the same handler. Whichever comes first removes both
    // subscriptions, so an answer is judged once.
    view->OnEndTimer.Remove(this, &QTEPhaseManager::OnEndProposal);
    view->OnEndTimer.Add(this, &QTEPhaseManager::OnEndProposal);
    view->OnNext.Remove(this, &QTEPhaseManager::OnEndProposal);
    view->OnNext.Add(this, &QTEPhaseManager::OnEndProposal);

    const std::string missionId = mission ? mission->id : std::string();
    std::vector<std::string> answerIds;
    if (currentQTE->listAnswersIds) answerIds = *currentQTE->listAnswersIds;
    view->InitData(missionId, GetQTEQuestion(missionId, currentQTE), static_cast<float>(currentQTE->timer), answerIds,
                   GetQTEAnswers(missionId, currentQTE), GetQTEScoreGain(currentQTE));
    OnQuizShown();
}

// A tutorial step waiting for the quiz holds its countdown until the step is done.
void QTEPhaseManager::OnQuizShown() {
    QuizScreen* view = qteView();
    TutorialManager* tutorial = tutorialManager();
    // Without a tutorial listener nothing would release the countdown later, so it starts right
    // away.
    if (tutorial == nullptr || tutorial->OnQTEShown.IsEmpty()) {
        view->SetTimerPlay(true);
        return;
    }
    view->SetTimerPlay(false);
    // The first callback lets the countdown go. It looks the view up again instead of relying on
    // the pointer taken when the quiz was shown.
    tutorial->OnQTEShown.Invoke(
        [this, tutorial] {
            tutorial->OnQTEShown.Remove(tutorial, &TutorialManager::NextTutorialStep);
            if (QuizScreen* shown = qteView()) shown->SetTimerPlay(true);
        },
        {});
    view->OnNext.Remove(tutorial, &TutorialManager::CloseTutoPopups);
    view->OnNext.Add(tutorial, &TutorialManager::CloseTutoPopups);
}

// The text is looked up by the quiz id alone. A missing quiz or localisation manager gives an
// empty text, and the quiz is still shown.
views::LocString QTEPhaseManager::GetQTEQuestion(const std::string& /*missionId*/,
                                                 const std::shared_ptr<model::Qte>& qte) {
    if (!qte) {
        JLog::Error(*this, "GetQuestionFromQTE - qte is empty");
        return {};
    }
    LocalisationManager* localisation = localisationManager();
    if (localisation == nullptr) return {};
    return localisation->GetMiscLoc_Value(qte->id, LocMarevoConsts::Loc_Qte::Question);
}

// Gives one text per answer id in the order of listAnswersIds, so the text at index 2 belongs to
// the id at index 2. Without a localisation manager the result is empty, whatever the number of
// ids.
std::vector<views::LocString> QTEPhaseManager::GetQTEAnswers(const std::string& /*missionId*/,
                                                             const std::shared_ptr<model::Qte>& qte) {
    if (!qte) {
        JLog::Error(*this, "GetAnswers - qte is empty");
        return {};
    }
    LocalisationManager* localisation = localisationManager();
    if (localisation == nullptr) return {};
    std::vector<views::LocString> answers;
    if (qte->listAnswersIds) {
        for (const std::string& id : *qte->listAnswersIds) {
            answers.push_back(localisation->GetMiscLoc_Value(id, LocMarevoConsts::Loc_Qte_Text_Answer::Answer));
        }
    }
    return answers;
}

int QTEPhaseManager::GetQTEScoreGain(const std::shared_ptr<model::Qte>& qte) {
    EffectManager* effects = effectManager();
    if (!qte || effects == nullptr) return 0;
    // The effects are applied to a score of 0, so the result is the gain alone and not a new
    // mission total.
    return effects->ApplyOneOperatorEffectOnScore(qte->listEffectIds, 0);
}

// Judges the answer when the player confirms or the time runs out. From here on Next has another
// meaning: the next press goes to OnEndSolution.
void QTEPhaseManager::OnEndProposal() {
    QuizScreen* view = qteView();
    if (view == nullptr || !currentQTE) return;
    view->OnEndTimer.Remove(this, &QTEPhaseManager::OnEndProposal);
    view->OnNext.Remove(this, &QTEPhaseManager::OnEndProposal);
    view->OnNext.Add(this, &QTEPhaseManager::OnEndSolution);

    // Time up with no answer on gives "", which is never a good answer.
    const std::string choice = view->getChoice();
    currentQTE->playerAnswer = choice;
    const model::List<std::string>& good = currentQTE->listGoodAnswersIds;
    // With the good answers b and c, the choice c is right and d is wrong; a missing list makes
    // every choice wrong.
    currentQTE->goodAnswer = !choice.empty() && good && std::ranges::find(*good, choice) != good->end();

    // Subscribed before ShowResult, so a view that finishes its animation at once is still heard.
    view->OnEndAnimationAnswer.Remove(this, &QTEPhaseManager::OnEndProposal_AfterAnimationAnswers);
    view->OnEndAnimationAnswer.Add(this, &QTEPhaseManager::OnEndProposal_AfterAnimationAnswers);
    view->ShowResult(choice, good ? *good : std::vector<std::string>());
}

void QTEPhaseManager::OnEndProposal_AfterAnimationAnswers() {
    QuizScreen* view = qteView();
    if (view == nullptr || !currentQTE) return;
    view->OnEndAnimationAnswer.Remove(this, &QTEPhaseManager::OnEndProposal_AfterAnimationAnswers);
    view->OnEndAnimation.Remove(this, &QTEPhaseManager::OnEndProposal_AfterAnimationScore_Part1);
    view->OnEndAnimation.Add(this, &QTEPhaseManager::OnEndProposal_AfterAnimationScore_Part1);
    // Only shows the gain; the mission's score changes in the next step.
    view->LaunchScoreFeedback(currentQTE->goodAnswer ? std::to_string(GetQTEScoreGain(currentQTE)) : "0");
}

// Books the result: first in the profile, outside tournaments, then in the mission's score. A
// wrong answer goes the same way with a gain of 0, since the following steps depend on it.
void QTEPhaseManager::OnEndProposal_AfterAnimationScore_Part1() {
    QuizScreen* view = qteView();
    if (view == nullptr || !currentQTE) return;
    view->OnEndAnimation.Remove(this, &QTEPhaseManager::OnEndProposal_AfterAnimationScore_Part1);
    const int gain = currentQTE->goodAnswer ? GetQTEScoreGain(currentQTE) : 0;

    TournamentManager* tournament = tournamentManager();
    const bool inTournament = tournament != nullptr && tournament->IsInTournamentMode();
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (!inTournament && profile != nullptr) {
        if (currentQTE->goodAnswer) {
            profile->UpdateSavedQteUnlockWithSuccess(currentQTE->id);
        } else {
            profile->UpdateSavedQteUnlockWithFailure(currentQTE->id);
        }
    }

    RunningMission* mission = missionGameManager();
    MissionBoardScreens* panel = missionLeftPanelView();
    // The next step waits for the panel's animation; without a panel it follows at once.
    if (panel == nullptr) {
        if (mission != nullptr) mission->SetCurrentScore(gain, OperationType::Add, false);
        OnEndProposal_AfterAnimationScore_Part2();
        return;
    }
    panel->OnEndAnimationScore.Remove(this, &QTEPhaseManager::OnEndProposal_AfterAnimationScore_Part2);
    panel->OnEndAnimationScore.Add(this, &QTEPhaseManager::OnEndProposal_AfterAnimationScore_Part2);
    // Read before the score is changed, or the gain would count twice on the panel: with 120
    // points and a gain of 30 it must show 150, not 180.
    const int current = mission != nullptr ? mission->GetCurrentScore() : 0;
    // Score the mission before the panel animates, so a panel that ends its
    // animation at once finds the new score.
    if (mission != nullptr) mission->SetCurrentScore(gain, OperationType::Add, false);
    panel->SetScore(current + gain, true);
}

// Reached through the panel's event or directly when there is no panel, so the removal has to cope
// with both.
void QTEPhaseManager::OnEndProposal_AfterAnimationScore_Part2() {
    if (MissionBoardScreens* panel = missionLeftPanelView()) {
        panel->OnEndAnimationScore.Remove(this, &QTEPhaseManager::OnEndProposal_AfterAnimationScore_Part2);
    }
    QuizScreen* view = qteView();
    if (view == nullptr || !currentQTE) return;
    view->SetInteractibilityNextButton(true);
    GlobalManager* registry = globalManager();
    if (AchievementManager* achievements = achievementManager(); achievements != nullptr && registry != nullptr) {
        // Started after the profile has taken the result, so the check can count this quiz.
        registry->StartCoroutine(achievements->CheckForAchievement({model::AchievementType::Qtes}));
    }
    // Counted in tournaments too.
    if (TrackingManager* tracking = trackingManager()) {
        // Each quiz that gets here counts as played and as either completed or failed, so the
        // three counts move together.
        tracking->UpdatePlayed_qte();
        if (currentQTE->goodAnswer) {
            tracking->UpdateCompleted_qte();
        } else {
            tracking->UpdateFailed_qte();
        }
    }
}

void QTEPhaseManager::OnEndSolution() {
    if (QuizScreen* view = qteView()) {
        // Dropped before the phase ends, so another press on Next cannot raise OnEndQTE a second
        // time.
        view->OnNext.Remove(this, &QTEPhaseManager::OnEndSolution);
        view->SetInteractableeNextButton(false);
    }
    EndQTE();
}

// The view closes before the caller is told. currentQTE is left in place, so a listener can still
// read the answer and the verdict.
void QTEPhaseManager::EndQTE() {
    if (QuizScreen* view = qteView()) view->Close();
    OnEndQTE.Invoke();
}

}  // namespace jyr::managers
