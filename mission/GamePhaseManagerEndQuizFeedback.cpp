// The end of play up to the results: the optional closing quiz, the
// traveller's feedback in the client popup, the map's Next button unlocked
// once the popup has appeared, and the translators' walk through every
// feedback text.
#include <string>

#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "mission/BilanPhaseManager.h"
#include "mission/EffectManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/Int32Math.h"
#include "mission/MissionDevices.h"
#include "mission/MissionGameManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/QTEPhaseManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"
#include "progression/TutorialManager.h"

namespace jyr::managers {

using model::LocMarevoConsts;

namespace {

// Carries the play from the end of the last evaluation to the moment the player may leave for the
// results. EndTurn_StartQte either waits for a closing quiz or goes straight to
// EndTurn_FeedbackClient; with a quiz, EndTurn_EndQte first enters its answer and gain in
// currentDetailledTurn. The feedback step then stores that turn, picks a text and shows the popup,
// and the end of the popup's animation unlocks the map. The steps are chained by event
// subscriptions, and each handler takes itself off its event when it runs, so that it does not
// fire again for a later raise.
TurnScreens* Screens() { return GetMissionLinks().turnScreens; }

}  // namespace

// The tutorial starts the closing quiz here, ahead of EndTurn_StartQte, which clears
// hasFeedBackAnimationTutorial. The flag tutorialClosingQuizOpen is what tells that later step
// whether the quiz is still on screen.
void GamePhaseManager::LaunchTutorialClosingQuiz() {
    QTEPhaseManager* quiz = qtePhaseManager();
    // A continuation that comes after the play has passed its quiz launches none.
    if (quiz == nullptr || !hasFeedBackAnimationTutorial || !mission ||
        !quiz->NeedQTE(mission, mission->possibleLastTurnQteIds)) {
        return;
    }
    tutorialClosingQuizOpen = true;
    // Removing before adding keeps a single subscription when an earlier launch has left one
    // behind.
    quiz->OnEndQTE.Remove(this, &GamePhaseManager::TutorialClosingQuizEnded);
    quiz->OnEndQTE.Add(this, &GamePhaseManager::TutorialClosingQuizEnded);
    quiz->LaunchQTE(mission, mission->possibleLastTurnQteIds, false);
}

// Only notes that the quiz is over. Its answer stays in the quiz manager's endQteChoosen, where
// EndTurn_StartQte looks for it.
void GamePhaseManager::TutorialClosingQuizEnded() {
    if (QTEPhaseManager* quiz = qtePhaseManager()) {
        quiz->OnEndQTE.Remove(this, &GamePhaseManager::TutorialClosingQuizEnded);
    }
    tutorialClosingQuizOpen = false;
}

void GamePhaseManager::EndTurn_StartQte() {
    if (PickersOnMapPhaseManager* review = pickersOnMapPhaseManager()) {
        review->OnEndAnimationPicker.Remove(this, &GamePhaseManager::EndTurn_StartQte);
    }
    MissionGameManager* game = missionGameManager();
    QTEPhaseManager* quiz = qtePhaseManager();
    const bool lost = game != nullptr && game->IsGameLost();
    // allSelectedItemCardPlayed receives a card only when EvaluateItemCard finds it good, so a
    // play without one good card gets no closing quiz, just like a lost game.
    if (!lost && !allSelectedItemCardPlayed.empty() && quiz != nullptr) {
        if (hasFeedBackAnimationTutorial) {
            hasFeedBackAnimationTutorial = false;
            // The tutorial launched the quiz: wait for it only while it is still open, and
            // record one that ended earlier; without one the play goes on to the feedback.
            if (tutorialClosingQuizOpen) {
                // The handler joins TutorialClosingQuizEnded on the same event: one clears the
                // open flag, the other carries the turn on.
                quiz->OnEndQTE.Add(this, &GamePhaseManager::EndTurn_EndQte);
                return;
            }
            if (quiz->endQteChoosen) {
                EndTurn_EndQte();
                return;
            }
        } else if (mission && quiz->NeedQTE(mission, mission->possibleLastTurnQteIds) &&
                   RandomReal(0.0, 1.0) > quiz->chanceQte) {
            // Subscribed before the launch, since the rest of the end of play hangs on this event
            // alone once the method has returned.
            quiz->OnEndQTE.Add(this, &GamePhaseManager::EndTurn_EndQte);
            quiz->LaunchQTE(mission, mission->possibleLastTurnQteIds, false);
            return;
        }
    }
    EndTurn_FeedbackClient();
}

// Serves both as the handler of the quiz's end and as a direct call for a tutorial quiz that ended
// earlier; in the second case the removal simply finds nothing to take off. Without a chosen quiz
// nothing is recorded and the feedback still follows.
void GamePhaseManager::EndTurn_EndQte() {
    QTEPhaseManager* quiz = qtePhaseManager();
    if (quiz != nullptr) quiz->OnEndQTE.Remove(this, &GamePhaseManager::EndTurn_EndQte);
    if (quiz != nullptr && quiz->endQteChoosen) {
        currentDetailledTurn.qte->push_back(quiz->endQteChoosen);
        // The quiz just appended: the second of the list when the turn also holds the opening quiz.
        const std::shared_ptr<model::Qte>& closing = currentDetailledTurn.qte->back();
        if (closing->goodAnswer) {
            if (EffectManager* effects = effectManager()) {
                // The effect is applied to 0, so the result is the gain itself and can be added to
                // the record.
                const int gain =
                    effects->ApplyOneOperatorEffectOn(closing->listEffectIds, 0, model::Target_Property::Score);
                // Added rather than assigned: in a play of a single turn the record may already
                // hold the opening quiz's gain from InitCurrentDetailledTurn. With 50 there and a
                // gain of 30, it becomes 80.
                currentDetailledTurn.score = WrapToInt32(std::int64_t{currentDetailledTurn.score} + gain);
            }
        }
    }
    EndTurn_FeedbackClient();
}

// Chooses among four texts, and the order of the tests matters: running out of playable cards wins
// over everything, then a lost game or a play without a good card gives the losing text. Otherwise
// the stars for the given total decide, 3 or more for the perfect text and fewer for the normal
// one. Without a results manager the stars count as 0, hence the normal text; without localisation
// or mission the result is an empty LocString.
views::LocString GamePhaseManager::FeedbackText(int totalWithExtraPoints) {
    using Feedback = LocMarevoConsts::Loc_Mission;
    MissionGameManager* game = missionGameManager();
    Feedback kind = Feedback::FeedbackLose;
    if (hasGameOverByNoCardsToPlay) {
        kind = Feedback::FeedbackGameOverNotEnoughBudget;
    } else if ((game == nullptr || !game->IsGameLost()) && !allSelectedItemCardPlayed.empty()) {
        BilanPhaseManager* results = bilanPhaseManager();
        const int stars = results != nullptr ? results->GetNumberRewards(totalWithExtraPoints) : 0;
        kind = stars >= 3 ? Feedback::FeedbackPerfect : Feedback::FeedbackNormal;
    }
    LocalisationManager* loc = localisationManager();
    return loc != nullptr && mission ? loc->GetMissionLoc_Value(mission->id, kind) : views::LocString();
}

// Reached from the quiz steps or through OnNoCardsPlayed, hence the removal at the top.
void GamePhaseManager::EndTurn_FeedbackClient() {
    if (PickersOnMapPhaseManager* review = pickersOnMapPhaseManager()) {
        review->OnNoCardsPlayed.Remove(this, &GamePhaseManager::EndTurn_FeedbackClient);
    }
    // The turn goes into the list before the totals are taken, so its record has to be complete
    // here, quiz gain included.
    allDetailledTurns.push_back(currentDetailledTurn);
    CalculateExtraPoints();
    const int total = GetCurrentScore();
    // The extra points are added for the choice of the text only; the score itself is not changed
    // here.
    loc_feedBack = FeedbackText(WrapToInt32(std::int64_t{total} + extraPoint.score));
    TurnScreens* screens = Screens();
    if (screens == nullptr) return;
    screens->SetContentClientPopup(loc_feedBack);
    screens->SetVisibilityClientPopup(true);
    // Both profile buttons and the overlay hold the player back while the popup plays.
    // EndTurn_AuthorizeEndPhaseInteraction undoes exactly these three settings, so a new lock
    // added here needs its release there.
    screens->SetInterractibilityProfileButton(false);
    screens->SetInterractibilityTravellerProfileButton(false);
    screens->SetVisibilityClientPopupOverlay(true);
    screens->OnClientPopupAnimationEnd.Add(this, &GamePhaseManager::CallTutorialQTEClosed);
    screens->OnClientPopupAnimationEnd.Add(this, &GamePhaseManager::EndTurn_AuthorizeEndPhaseInteraction);
    screens->ListenToClientPopupEnd();
}

// Runs at the end of the popup's animation whether or not a quiz was played, as
// EndTurn_FeedbackClient subscribes it in every case where it shows the popup.
void GamePhaseManager::CallTutorialQTEClosed() {
    if (TurnScreens* screens = Screens()) {
        screens->OnClientPopupAnimationEnd.Remove(this, &GamePhaseManager::CallTutorialQTEClosed);
    }
    RaiseTutorialHook(&TutorialManager::OnQTEClosed, tutorialManager());
}

void GamePhaseManager::EndTurn_AuthorizeEndPhaseInteraction() {
    TurnScreens* screens = Screens();
    if (screens != nullptr) {
        screens->SetEnableDebugForTrad(true);
        screens->SetInterractibilityProfileButton(true);
        screens->SetInterractibilityTravellerProfileButton(true);
        screens->SetVisibilityClientPopupOverlay(false);
        screens->OnClientPopupAnimationEnd.Remove(this, &GamePhaseManager::EndTurn_AuthorizeEndPhaseInteraction);
    }
    if (PickersOnMapPhaseManager* review = pickersOnMapPhaseManager()) {
        // FinishPhase is attached only now, so a click on Next before the popup has finished
        // cannot end the phase through this handler.
        review->OnClickNext.Add(this, &GamePhaseManager::FinishPhase);
        review->AuthorizeInteraction();
    }
}

// Each call shows one text and drops it from allFeedbacks. The list is filled when found empty,
// mission by mission with four texts each, so after the last one the next call starts over: with 3
// missions there are 12 texts and the thirteenth call shows the first again.
void GamePhaseManager::PassFeedback() {
    using Feedback = LocMarevoConsts::Loc_Mission;
    LocalisationManager* loc = localisationManager();
    if (allFeedbacks.empty() && loc != nullptr) {
        DataManager* data = dataManager();
        model::List<std::string> ids = data != nullptr ? data->GetOrdonnedMissionIDs() : nullptr;
        if (ids) {
            for (const std::string& id : *ids) {
                for (Feedback kind : {Feedback::FeedbackPerfect, Feedback::FeedbackNormal, Feedback::FeedbackLose,
                                      Feedback::FeedbackGameOverNotEnoughBudget}) {
                    allFeedbacks.push_back(loc->GetMissionLoc_Value(id, kind));
                }
            }
        }
    }
    if (allFeedbacks.empty()) return;
    if (TurnScreens* screens = Screens()) screens->SetContentClientPopup(allFeedbacks.front());
    allFeedbacks.erase(allFeedbacks.begin());
}

}  // namespace jyr::managers
