/*
 * Checks how the tutorial's hooks are found by name, bound to steps, fired and released. The HOOKS
 * table is the tests' own list of names and members, against which the manager's table is compared
 * and over which the tests loop. InitSteps binds NextTutorialStep to the hooks that the steps
 * name, and firing a hook takes the next step from the queue. The last test drives the game and
 * deck managers themselves, to see that they release their hooks while a step is still waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "mission/DeckPhaseManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/TutorialHooks.h"
#include "tests/progression/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

using jyr::managers::TutorialManager;
using Hook = TutorialManager::OnNextTutorialStep TutorialManager::*;

// The name is what a step's data holds and the member pointer is what the code fires. Keeping both
// lets a test find a name that is tied to the wrong hook.
struct NamedHook {
    std::string_view name;
    Hook hook;
};

// The hooks as the steps name them, in their order of declaration.
const std::vector<NamedHook> HOOKS = {
    {"OnWelcomePopupShown", &TutorialManager::OnWelcomePopupShown},
    {"OnWelcomePopupClosed", &TutorialManager::OnWelcomePopupClosed},
    {"OnMissionListShown", &TutorialManager::OnMissionListShown},
    {"OnMissionPopupShown", &TutorialManager::OnMissionPopupShown},
    {"OnMissionOneOver", &TutorialManager::OnMissionOneOver},
    {"OnZoomedIn", &TutorialManager::OnZoomedIn},
    {"OnMapPan", &TutorialManager::OnMapPan},
    {"OnDioramaOpen", &TutorialManager::OnDioramaOpen},
    {"OnDioramaMove", &TutorialManager::OnDioramaMove},
    {"OnDioramaZoom", &TutorialManager::OnDioramaZoom},
    {"OnBuildingAppeared", &TutorialManager::OnBuildingAppeared},
    {"OnPointOfViewChanged", &TutorialManager::OnPointOfViewChanged},
    {"OnNavBetweenDioramas", &TutorialManager::OnNavBetweenDioramas},
    {"OnDioramaExit", &TutorialManager::OnDioramaExit},
    {"OnMissionThreeOver", &TutorialManager::OnMissionThreeOver},
    {"OnMissionStart", &TutorialManager::OnMissionStart},
    {"OnCardDetailedViewShown", &TutorialManager::OnCardDetailedViewShown},
    {"OnCardZoomViewTurnedOver", &TutorialManager::OnCardZoomViewTurnedOver},
    {"OnCardDetailedViewClosed", &TutorialManager::OnCardDetailedViewClosed},
    {"OnItemCardDropped", &TutorialManager::OnItemCardDropped},
    {"OnCharacsShown", &TutorialManager::OnCharacsShown},
    {"OnCharacsClosed", &TutorialManager::OnCharacsClosed},
    {"OnTurnValidated", &TutorialManager::OnTurnValidated},
    {"OnTurnFeedbackAnimationOver", &TutorialManager::OnTurnFeedbackAnimationOver},
    {"OnQTEShown", &TutorialManager::OnQTEShown},
    {"OnQTEClosed", &TutorialManager::OnQTEClosed},
    {"OnDetailedCardPlayedShown", &TutorialManager::OnDetailedCardPlayedShown},
    {"OnRewardPhaseBegin", &TutorialManager::OnRewardPhaseBegin},
    {"OnAllRewardsShown", &TutorialManager::OnAllRewardsShown},
    {"OnSelectionPhaseOver", &TutorialManager::OnSelectionPhaseOver},
    {"OnDebriefingShown", &TutorialManager::OnDebriefingShown},
    {"OnTurnOneDetailsShown", &TutorialManager::OnTurnOneDetailsShown},
    {"OnMapShown", &TutorialManager::OnMapShown},
    {"OnMapHidden", &TutorialManager::OnMapHidden},
    {"OnClickOnTurnDetails", &TutorialManager::OnClickOnTurnDetails},
    {"OnTurnDetailsClosed", &TutorialManager::OnTurnDetailsClosed},
    {"OnAccommodationPopupShown", &TutorialManager::OnAccommodationPopupShown},
    {"OnAccommodationSelected", &TutorialManager::OnAccommodationSelected},
    {"OnBonusCardSelectionPhaseBegin", &TutorialManager::OnBonusCardSelectionPhaseBegin},
    {"OnGamePhaseBegin", &TutorialManager::OnGamePhaseBegin},
    {"OnBonusCardDropped", &TutorialManager::OnBonusCardDropped},
    {"OnSecondBonusCardDropped", &TutorialManager::OnSecondBonusCardDropped},
    {"OnEffectApplied", &TutorialManager::OnEffectApplied},
};

class TutorialHooksTest : public TutorialTest {
protected:
    // True just for the tutorial's own step handler, so a handler added by someone else does not
    // count here.
    bool Bound(Hook hook) { return (tutorial.*hook).Contains(&tutorial, &TutorialManager::NextTutorialStep); }
    // Lists the hooks that hold any handler, whoever added it. The names come in the order of the
    // table and not of binding, so expected lists must follow the table as well.
    std::vector<std::string> BoundNames() {
        std::vector<std::string> names;
        for (const NamedHook& entry : HOOKS) {
            if (!(tutorial.*entry.hook).IsEmpty()) names.emplace_back(entry.name);
        }
        return names;
    }
};

TEST_F(TutorialHooksTest, TheManagerKnowsTheFortyThreeHooksByNameInTheirOrder) {
    std::vector<std::string_view> declared;
    for (const TutorialManager::HookEntry& entry : TutorialManager::HookTable()) declared.push_back(entry.name);
    std::vector<std::string_view> expected;
    for (const NamedHook& entry : HOOKS) expected.push_back(entry.name);
    // Whole lists are compared, so a missing, extra, renamed or moved entry fails. A new hook in
    // the manager needs its line in HOOKS at the same place.
    EXPECT_EQ(declared, expected);
}

TEST_F(TutorialHooksTest, EachNameBindsExactlyItsOwnHook) {
    for (const NamedHook& entry : HOOKS) {
        SCOPED_TRACE(std::string(entry.name));
        // Empties all the hooks first. InitSteps keeps earlier bindings, so one left from the
        // previous round would otherwise show up in BoundNames.
        for (const NamedHook& other : HOOKS) (tutorial.*other.hook).Clear();
        tutorial.InitSteps(Steps({{"Mission1_Step_01", std::string(entry.name)}}), "Mission1");
        // Checks the whole table and not just this hook, so a name that also bound a second hook
        // would be caught.
        EXPECT_EQ(BoundNames(), (std::vector<std::string>{std::string(entry.name)}));
        EXPECT_TRUE(Bound(entry.hook));
        EXPECT_EQ((tutorial.*entry.hook).Count(), 1u);
        // Firing it shows the step: a step without overlay or element lets the caller go on at once.
        RaiseTutorialHook(entry.hook, &tutorial);
        // The hook is already empty on return, because the step does not wait and the continuation
        // that releases the binding has run.
        EXPECT_TRUE((tutorial.*entry.hook).IsEmpty());
        EXPECT_TRUE(IsActive(CONTAINER + "/Mission1_Step_01"));
        // Takes the panel down again. The next round shows the same panel, and one left standing
        // would satisfy its check without the hook doing anything.
        tutorial.CloseTutoPopups();
    }
}

TEST_F(TutorialHooksTest, AHandlerByNameIsThatMethodOfTheTargetOrNothing) {
    // The result is an event holding one handler, so it can be examined without being bound to a
    // hook.
    const TutorialManager::OnNextTutorialStep step = TutorialManager::GetByName(&tutorial, "NextTutorialStep");
    EXPECT_TRUE(step.Contains(&tutorial, &TutorialManager::NextTutorialStep));
    EXPECT_EQ(step.Count(), 1u);
    EXPECT_TRUE(TutorialManager::GetByName(&tutorial, "ShowTutoComboPopup")
                    .Contains(&tutorial, &TutorialManager::ShowTutoComboPopup));
    // A name that is not offered as a step method gives an empty event and a logged error, not a
    // failure. A null target gives an empty event too.
    EXPECT_TRUE(TutorialManager::GetByName(&tutorial, "OnNextClicked").IsEmpty());
    EXPECT_TRUE(TutorialManager::GetByName(nullptr, "NextTutorialStep").IsEmpty());
    EXPECT_TRUE(kit.Log().ContainsError("no step method named OnNextClicked"));
}

TEST_F(TutorialHooksTest, InstallingStepsReplacesWhatAHookHeldAndKeepsEarlierBindings) {
    int foreign = 0;
    // Stands for a handler from elsewhere. The count of its runs shows later whether InitSteps
    // dropped it.
    const eng::Connection held = tutorial.OnMapShown.Add(eng::HandlerKey::Explicit(this),
                                                         [&](std::function<void()>, std::vector<std::any>) { ++foreign; });
    // Two steps name the same hook, and still one handler is bound. It serves both steps, since
    // each firing takes the next one from the queue.
    tutorial.InitSteps(Steps({{"Mission1_Step_01", "OnMapShown"}, {"Mission1_Step_02", "OnMapShown"}}), "Mission1");
    EXPECT_EQ(tutorial.OnMapShown.Count(), 1u);
    tutorial.InitSteps(Steps({{"Mission1_Step_03", "OnMapHidden"}}), "Mission1");
    // The earlier tutorial's binding stays until its caller's continuation removes it.
    EXPECT_EQ(BoundNames(), (std::vector<std::string>{"OnMapShown", "OnMapHidden"}));
    // The queue now holds Mission1_Step_03 alone, which names OnMapHidden. Firing OnMapShown shows
    // it all the same, because the bound handler takes the front of the queue without asking which
    // hook fired.
    RaiseTutorialHook(&TutorialManager::OnMapShown, &tutorial);
    EXPECT_EQ(foreign, 0);
    EXPECT_TRUE(IsActive(CONTAINER + "/Mission1_Step_03"));
}

TEST_F(TutorialHooksTest, WithoutATutorialEveryHookIsEmptyAndFiringThemShowsNothing) {
    EXPECT_TRUE(BoundNames().empty());
    // No InitSteps has run in this test, so firing finds no handler. The empty log checked below
    // also shows that this is not treated as an error.
    for (const NamedHook& entry : HOOKS) RaiseTutorialHook(entry.hook, &tutorial);
    kit.Frames(2);
    EXPECT_FALSE(IsActive(OVERLAY));
    for (const std::string id : {"Mission1_Step_01", "Map_Tuto_1_Step_01"}) EXPECT_FALSE(IsActive(CONTAINER + "/" + id));
    EXPECT_TRUE(kit.Log().Lines().empty());
}

// Three callers unbind their hook right after firing it: the hook is empty
// when they return, though the step still waits for the player.
TEST_F(TutorialHooksTest, TheThreeCallersThatUnbindLeaveTheirHookEmptyWhileTheStepWaits) {
    std::shared_ptr<jyr::model::Mission> mission = data.GetMission("Mission1");
    ASSERT_TRUE(mission);
    // The managers work on a current mission, so it is given to the mission manager and the deck
    // manager before any of their methods is called.
    registry.missionGameManager->currentMission = mission;
    jyr::managers::GamePhaseManager& game = *registry.gamePhaseManager;
    jyr::managers::DeckPhaseManager& deck = *registry.deckPhaseManager;
    deck.mission = mission;
    // Only the lengths are set, to the numbers the mission asks for. The test needs decks of the
    // right size, not particular cards.
    deck.deckItemCards->resize(static_cast<std::size_t>(mission->numberItemCardsDeck));
    deck.deckBonusCards->resize(static_cast<std::size_t>(mission->numberBonusCardsDeck));
    // Follows the mission and the decks, so that the game phase is initialised with both in place.
    game.InitData();

    // The text goes into the step's data, the member pointer is for the checks, and the call is
    // the game method expected to fire that hook.
    struct Caller {
        const char* hook;
        Hook member;
        std::function<void()> call;
    };
    const std::vector<Caller> callers = {
        {"OnGamePhaseBegin", &TutorialManager::OnGamePhaseBegin, [&] { game.PlaceCards_InitTurn(); }},
        {"OnTurnValidated", &TutorialManager::OnTurnValidated, [&] { game.EvaluateCards_Start(); }},
        {"OnSelectionPhaseOver", &TutorialManager::OnSelectionPhaseOver, [&] { deck.CallSelectionTutorial(); }},
    };
    for (const Caller& caller : callers) {
        SCOPED_TRACE(caller.hook);
        // The overlay makes the step wait for its Next button. Without it the continuation would
        // run at once, and an empty hook would not show that the caller had released it.
        tutorial.InitSteps(Steps({{"Mission1_Step_02", caller.hook, "", true}}), "Mission1");
        // Asserted before the call, as otherwise a hook that was never bound would pass the
        // emptiness check below.
        ASSERT_TRUE(Bound(caller.member));
        caller.call();
        EXPECT_TRUE((tutorial.*caller.member).IsEmpty());
        // An active Next button shows that the hook was really fired and that its step is still
        // waiting for the player.
        EXPECT_TRUE(IsActive(CONTAINER + "/Mission1_Step_02/NextButton"));
        tutorial.CloseTutoPopups();
    }
}

}  // namespace
}  // namespace tutorialtest
