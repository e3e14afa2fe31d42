// The whole sample mission played through the runner's script engine in
// fast-forward against the local service in-process, as the end-to-end road
// plays it: once back on the mission list, the game holds no running mission
// and every event of the mission's phases and screens has the subscribers it
// had on that list before the mission started, plus only the handlers the
// phases' set-ups bind once and keep for the next mission.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

#include "core/managers/GlobalManager.h"
#include "mission/BilanPhaseManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/LocationPhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/QTEPhaseManager.h"
#include "mission/RewardsPhaseManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/QuizScreen.h"
#include "mission/seams/ResultsScreens.h"
#include "mission/seams/ReviewScreens.h"
#include "mission/seams/RewardsScreens.h"
#include "mission/seams/TurnScreens.h"
#include "tests/kit/wholerun/WholeRun.h"

namespace {

using Counts = std::map<std::string, std::size_t>;

// The subscribers of every event the mission's phases and their screens
// raise, by name; a phase or screen that is not there counts nothing.
Counts SubscriberCounts() {
    Counts counts;
    jyr::managers::GlobalManager* registry = jyr::managers::GlobalManager::Instance();
    if (registry == nullptr) return counts;
#define MAREVO_COUNT(owner, event) \
    if (owner) counts[#owner "." #event] = (owner)->event.Count();
    auto* game = registry->gamePhaseManager.get();
    auto* review = registry->pickersOnMapPhaseManager.get();
    auto* results = registry->bilanPhaseManager.get();
    auto* rewards = registry->rewardsPhaseManager.get();
    auto* quiz = registry->qtePhaseManager.get();
    auto* location = registry->locationPhaseManager.get();
    MAREVO_COUNT(game, OnWaitTime)
    MAREVO_COUNT(review, OnWaitTime)
    MAREVO_COUNT(review, OnEndAnimationPicker)
    MAREVO_COUNT(review, OnClickNext)
    MAREVO_COUNT(review, OnNoCardsPlayed)
    MAREVO_COUNT(results, OnWaitTime)
    MAREVO_COUNT(rewards, OnEndPhase)
    MAREVO_COUNT(quiz, OnEndQTE)
    MAREVO_COUNT(location, OnWaitTime)
    const jyr::managers::MissionLinks& links = jyr::managers::GetMissionLinks();
    auto* turn = links.turnScreens;
    MAREVO_COUNT(turn, OnDragStart)
    MAREVO_COUNT(turn, OnDragEnd)
    MAREVO_COUNT(turn, OnClick)
    MAREVO_COUNT(turn, OnClickOverlay)
    MAREVO_COUNT(turn, OnDrop)
    MAREVO_COUNT(turn, OnEnter)
    MAREVO_COUNT(turn, OnExit)
    MAREVO_COUNT(turn, OnValidateTurn)
    MAREVO_COUNT(turn, PlayFXDelayed)
    MAREVO_COUNT(turn, OnAnimationOnGameBoardEnded)
    MAREVO_COUNT(turn, OnAnimationMatchingFeedbacksEnded)
    MAREVO_COUNT(turn, OnAnimationBonusLinkEnded)
    MAREVO_COUNT(turn, OnAddScoreDuringCombo)
    MAREVO_COUNT(turn, OnAnimationComboEnded)
    MAREVO_COUNT(turn, OnEndLerpSatisfactionGauge)
    MAREVO_COUNT(turn, OnEndLerpSatisfactionHatching)
    MAREVO_COUNT(turn, OnEndAnimationScoreTurn)
    MAREVO_COUNT(turn, OnStartAnimation)
    MAREVO_COUNT(turn, OnFirstDestroyAnimation)
    MAREVO_COUNT(turn, OnEndAnimation)
    MAREVO_COUNT(turn, OnPopupIsHided)
    MAREVO_COUNT(turn, OnSwitch)
    MAREVO_COUNT(turn, OnClientPopupAnimationEnd)
    auto* map = links.review;
    MAREVO_COUNT(map, OnClickLocation)
    MAREVO_COUNT(map, OnClickClosePage)
    MAREVO_COUNT(map, OnClickOverlay)
    MAREVO_COUNT(map, OnClickNextButton)
    MAREVO_COUNT(map, OnEnterOnLocation)
    MAREVO_COUNT(map, OnExitOnLocation)
    MAREVO_COUNT(map, OnExitOnLocationWithID)
    auto* bilan = links.resultsScreens;
    MAREVO_COUNT(bilan, OnClickOnSearch)
    MAREVO_COUNT(bilan, OnEndAnimation)
    MAREVO_COUNT(bilan, OnClickOnMapButton)
    MAREVO_COUNT(bilan, OnClickOnClose)
    MAREVO_COUNT(bilan, OnClickOnPrint)
    auto* screen = links.rewardsScreen;
    MAREVO_COUNT(screen, OnClickOnReward)
    MAREVO_COUNT(screen, OnClickOnPreviousButton)
    MAREVO_COUNT(screen, OnClickOnNextButton)
    MAREVO_COUNT(screen, OnClickOnValidateButton)
    auto* qte = links.qteView;
    MAREVO_COUNT(qte, OnEndAnimationAnswer)
    MAREVO_COUNT(qte, OnEndAnimation)
    MAREVO_COUNT(qte, OnEndTimer)
    MAREVO_COUNT(qte, OnNext)
    MAREVO_COUNT(qte, PlayFX)
#undef MAREVO_COUNT
    return counts;
}

// What the phases' set-ups bind and keep from one mission to the next: each
// removes its handler before adding it again, so the next mission finds the
// same one. Everything else a mission subscribes is gone when it ends.
const Counts SET_UP_BINDINGS = {
    // the board phase: the drag-and-drop rules, Validate and the delayed sounds
    {"turn.OnDragStart", 1}, {"turn.OnDragEnd", 1}, {"turn.OnDrop", 1}, {"turn.OnEnter", 1}, {"turn.OnExit", 1},
    {"turn.OnValidateTurn", 1}, {"turn.PlayFXDelayed", 1},
    // the review on the map: its pins' pointer events, the panel and Next
    {"map.OnEnterOnLocation", 2}, {"map.OnExitOnLocationWithID", 1}, {"map.OnClickLocation", 1},
    {"map.OnClickClosePage", 1}, {"map.OnClickOverlay", 1}, {"map.OnClickNextButton", 1},
    // the results: the turn rows' search, Next, and the detailed page's buttons
    {"bilan.OnClickOnSearch", 1}, {"bilan.OnClickOnMapButton", 1}, {"bilan.OnClickOnClose", 1},
    {"bilan.OnClickOnPrint", 1},
};

std::size_t SetUpBindings(const std::string& event) {
    const auto found = SET_UP_BINDINGS.find(event);
    return found == SET_UP_BINDINGS.end() ? 0 : found->second;
}

bool InMission() {
    jyr::managers::GlobalManager* registry = jyr::managers::GlobalManager::Instance();
    return registry != nullptr && registry->missionGameManager && registry->missionGameManager->IsInMission();
}

TEST(WholeMissionLeavesNothingTest, BackOnTheListNoMissionRunsAndEveryEventHasItsSubscribersOfBefore) {
    // The mission list open before the mission, and again at the road's end.
    const std::string listShown = "tap UIScene/Canvas/UI/Missions/Popup/Mask/Content/Mission4)";
    Counts before, after;
    bool inMissionBefore = true, inMissionAfter = true, started = false;
    const wholerun::FrameObserver observe = [&](const std::string& step, bool ended) {
        if (!started && step.size() >= listShown.size() &&
            step.compare(step.size() - listShown.size(), listShown.size(), listShown) == 0) {
            started = true;
            before = SubscriberCounts();
            inMissionBefore = InMission();
        }
        if (ended) {
            after = SubscriberCounts();
            inMissionAfter = InMission();
        }
    };
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) /
                                         ("marevo-whole-mission-test-" + std::to_string(getpid()));
    const wholerun::RunResult run =
        wholerun::PlayOnFreshService(wholerun::RoadScript("road.play"), folder, observe);
    ASSERT_TRUE(run.succeeded) << run.message;
    ASSERT_TRUE(started) << "the road never showed the mission list";
    EXPECT_FALSE(inMissionBefore);
    EXPECT_FALSE(inMissionAfter);
    ASSERT_FALSE(before.empty());
    for (const auto& [event, count] : after) {
        EXPECT_EQ(count, before[event] + SetUpBindings(event)) << event;
    }
}

}  // namespace
