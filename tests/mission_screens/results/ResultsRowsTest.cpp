// The results screen's rows on the shipped scene: a turn row and the
// extra-points row built from their templates, the rows' group, their
// unlocking with the search buttons and click sounds, the Next button, the
// location pictures, the star particles and the first row's tutorial hook.
#include <gtest/gtest.h>

#include "engine/runtime/RandomSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "mission_screens/Particle2DEmitter.h"
#include "tests/mission_screens/results/ResultsScreenFixture.h"

namespace results_screen_test {
namespace {

using ResultsRowsTest = ResultsScreenFixture;

const std::string TURN1 = CONTENT + "/Turn1";
const std::string TURN2 = CONTENT + "/Turn2";
const std::string EXTRA = CONTENT + "/ExtraPoint";

// Adds two turn rows and the extra-points row to an open won screen. The calls go in playing
// order, because each added row closes the one before it, which the tests then read from the
// toggles.
class ResultsRowsFilled : public ResultsScreenFixture {
protected:
    void SetUp() override {
        ResultsScreenFixture::SetUp();
        OpenScreen({100, 200, 300}, 600);
        // Score 40, a Qte, two cards selected, then 1, 1 and 15: the row is expected to read Qte,
        // CardSelected 2, Card 1, Cards 1, Satisfaction 15. The last true picks the won look.
        view->AddTurnToPopup({"TURN 1", "TURN"}, 1, 40, true, 2, 1, 1, 15, true);
        view->AddTurnToPopup({"TURN 2", "TURN"}, 2, 35, false, 3, 0, 0, -5, true);
        // The value 25 is the sum of the figures after it, 20 + 5 + 0 + 0 + 0, and the 2 is the
        // number of turn rows added before.
        view->AddExtraPointsToPopup({"EXTRA POINTS", "EXTRA_POINT"}, 25, 20, 5, 0, 0, 0, 2, true);
        kit.RunFor(0.5);
    }
    eng::Toggle& ToggleAt(const std::string& path) { return *Object(path).GetComponent<eng::Toggle>(); }
    eng::Button& SearchOf(const std::string& row) { return *Object(row + "/Search").GetComponent<eng::Button>(); }
    // The active figures of a row: name and shown value ("" when the value is hidden).
    std::vector<std::string> Figures(const std::string& row) {
        std::vector<std::string> figures;
        for (eng::SceneObject* figure : Object(row + "/Content").GetChildren()) {
            eng::SceneObject* value = figure->FindChild("Value");
            const bool shown = value != nullptr && value->IsActiveSelf();
            // A figure whose value is hidden yields its bare name, as Qte does, while the others
            // yield name and text, as in "Cards 1".
            figures.push_back(figure->Name() + (shown ? " " + value->GetComponent<eng::Text>()->text : ""));
            // Only the icon of its own kind, and never the target mark.
            for (eng::SceneObject* icon : figure->FindChild("Icons")->GetChildren()) {
                EXPECT_EQ(icon->IsActiveSelf(), icon->Name() == figure->Name())
                    << figure->Name() << "/" << icon->Name();
            }
            EXPECT_FALSE(figure->FindChild("Target")->IsActiveSelf());
        }
        return figures;
    }
};

TEST_F(ResultsRowsFilled, EachTurnRowShowsItsNumberScoreAndFiguresInOrder) {
    EXPECT_EQ(ChildNames(CONTENT), (std::vector<std::string>{"Turn1", "Turn2", "ExtraPoint"}));
    EXPECT_EQ(TextAt(TURN1 + "/Turn number"), "TURN 1");
    EXPECT_EQ(TextAt(TURN1 + "/Value"), "40");
    EXPECT_EQ(Figures(TURN1),
              (std::vector<std::string>{"Qte", "CardSelected 2", "Card 1", "Cards 1", "Satisfaction 15"}));
    // Turn 2 was added without the Qte, so that figure is absent rather than shown empty. The
    // zeros and the negative value are still written out.
    EXPECT_EQ(Figures(TURN2), (std::vector<std::string>{"CardSelected 3", "Card 0", "Cards 0", "Satisfaction -5"}));
    EXPECT_TRUE(Object(TURN1 + "/Icons/IconTurn").IsActiveSelf());
    EXPECT_FALSE(Object(TURN1 + "/Icons/IconExtra").IsActiveSelf());
    // The won or lost look sits on animator layer 1, not on layer 0, which StateOf reads by
    // default.
    EXPECT_EQ(StateOf(TURN1, 1), "Win");
    EXPECT_FALSE(SearchOf(TURN1).IsInteractable());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ResultsRowsFilled, TheExtraPointsRowClosesTheLastTurnRowAndStaysOpenAndFixed) {
    EXPECT_EQ(TextAt(EXTRA + "/Turn number"), "EXTRA POINTS");
    EXPECT_EQ(TextAt(EXTRA + "/Value"), "25");
    EXPECT_EQ(Figures(EXTRA), (std::vector<std::string>{"Turn 20", "Video 5", "Satisfaction 0", "Cost 0", "Area 0"}));
    EXPECT_TRUE(Object(EXTRA + "/Icons/IconExtra").IsActiveSelf());
    EXPECT_FALSE(Object(EXTRA + "/Icons/IconTurn").IsActiveSelf());
    EXPECT_FALSE(Object(EXTRA + "/Search").IsActiveSelf());
    // Each new turn row closed the one before; the extra row closed the last.
    EXPECT_FALSE(ToggleAt(TURN1).IsOn());
    EXPECT_FALSE(ToggleAt(TURN2).IsOn());
    EXPECT_TRUE(ToggleAt(EXTRA).IsOn());
    EXPECT_FALSE(ToggleAt(EXTRA).IsInteractable());
    // Being out of the group is what lets this row stay on when a turn row opens, since a group
    // turns its other toggles off.
    EXPECT_EQ(ToggleAt(EXTRA).GetGroup(), nullptr);
}

TEST_F(ResultsRowsTest, ALostMissionsRowsTakeTheLostLook) {
    OpenScreen({100, 200, 300}, 600, false);
    view->AddTurnToPopup({"TURN 1", "TURN"}, 1, 10, false, 1, 0, 0, 0, false);
    view->AddExtraPointsToPopup({"EXTRA POINTS", "EXTRA_POINT"}, 0, 0, 0, 0, 0, 0, 1, false);
    kit.RunFor(0.5);
    EXPECT_EQ(StateOf(TURN1, 1), "Lost");
    EXPECT_EQ(StateOf(EXTRA, 1), "Lost");
}

TEST_F(ResultsRowsFilled, UnlockedRowsOpenTheirTurnsDetailsAndClickWhenToggled) {
    std::vector<int> searched;
    view->OnClickOnSearch.Add(eng::HandlerKey::Explicit(this, 2), [&](int turn) { searched.push_back(turn); })
        .Release();
    // Locked, a search button answers nothing.
    EXPECT_TRUE(Tap(TURN2 + "/Search"));
    // Tap still returned true: it tells that the press landed on something, not that a button
    // answered.
    EXPECT_TRUE(searched.empty());

    view->SetInteractabilityAllTurnElement(true);
    EXPECT_TRUE(SearchOf(TURN1).IsInteractable());
    EXPECT_TRUE(SearchOf(TURN2).IsInteractable());
    // Emptied after the unlock, so the click counts below start from the taps.
    journal.clear();
    EXPECT_TRUE(Tap(TURN2 + "/Search"));
    EXPECT_EQ(searched, std::vector<int>{2});
    // Opening a row plays the click, and so does the row it closes.
    EXPECT_TRUE(Tap(TURN1 + "/Turn number"));
    EXPECT_TRUE(ToggleAt(TURN1).IsOn());
    // The search tap played no click, and no turn row was open to be closed, so opening Turn1 adds
    // just one.
    EXPECT_EQ(CountOf("PlayFX clic"), 1u);
    EXPECT_TRUE(Tap(TURN2 + "/Turn number"));
    // One for Turn2 opening and one for Turn1 closing: 1 + 2 = 3.
    EXPECT_EQ(CountOf("PlayFX clic"), 3u);
}

TEST_F(ResultsRowsFilled, TheNextButtonClicksAndAsksForTheMapOnlyWithASubscriber) {
    view->SetInteractabilityNextButton(true);
    journal.clear();
    EXPECT_TRUE(Tap(VICTORY + "/Next_Button"));
    // No subscriber yet, so the press brings not even the click sound.
    EXPECT_TRUE(journal.empty());
    int asked = 0;
    view->OnClickOnMapButton.Add(eng::HandlerKey::Explicit(this, 3), [&] { ++asked; }).Release();
    EXPECT_TRUE(Tap(VICTORY + "/Next_Button"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"PlayFX clic"});
    view->SetInteractabilityNextButton(false);
    EXPECT_TRUE(Tap(VICTORY + "/Next_Button"));
    EXPECT_EQ(asked, 1);
}

TEST_F(ResultsRowsFilled, ANewScreenStartsEmptyWithItsTitleAndAnIdleGauge) {
    // Gives the screen a started gauge and a success to forget, so the checks below show that
    // InitPopup resets them and not that they were never set.
    view->StartGauge(250, true);
    kit.RunFor(1.0);
    view->InitPopup({"FAILED", "FAILED"}, THREE_KINDS, {100, 200, 300}, 600);
    EXPECT_EQ(TextAt(VICTORY + "/Popup/Header/Text"), "FAILED");
    EXPECT_EQ(TextAt(SCORE), "0");
    EXPECT_EQ(Object(GAUGE_INDICATOR + "/Gauge").GetComponent<eng::Slider>()->GetValue(), 0.0f);
    EXPECT_FALSE(view->lerpActive);
    EXPECT_FALSE(view->isSuccess);
    EXPECT_EQ(view->targetValue, 0);
    kit.Tick();
    EXPECT_TRUE(ChildNames(CONTENT).empty());
    // A row added at once takes its place among no earlier rows.
    view->AddTurnToPopup({"TURN 1", "TURN"}, 1, 10, false, 1, 0, 0, 0, false);
    kit.Tick();
    EXPECT_EQ(ChildNames(CONTENT), std::vector<std::string>{"Turn1"});
}

TEST_F(ResultsRowsTest, TheLocationPictureOfTheLocationIsShownAloneOrNoneForAnUnknownOne) {
    const std::string backgrounds = "Canvas/UI/Backgrounds";
    // Right over the city map, behind every mission screen.
    EXPECT_EQ(Object(backgrounds).GetSiblingIndex(), 1u);
    EXPECT_EQ(Object("Canvas/UI").GetChild(0)->Name(), "Map");
    struct Case {
        std::string location;
        bool found;
    };
    // The order matters: the unknown location follows a known one, so the harbour's picture must
    // be switched off although nothing replaces it. For Location_Nowhere no name matches, so the
    // loop below expects all the pictures inactive while the container is still in its Shown
    // state.
    for (const Case& c : {Case{"Location_Harbour", true}, Case{"Location_Nowhere", false}, Case{"Temp", true},
                          Case{"Location_OldTown", true}, Case{"Location_Hills", true}}) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(view->ShowLocationBackground(c.location), c.found);
        kit.RunFor(0.5);
        EXPECT_EQ(StateOf(backgrounds), "Shown");
        for (eng::SceneObject* picture : Object(backgrounds).GetChildren()) {
            EXPECT_EQ(picture->IsActiveSelf(), picture->Name() == c.location) << picture->Name();
        }
    }
    view->HideAllLocationsBackground();
    kit.RunFor(0.5);
    EXPECT_EQ(StateOf(backgrounds), "Hidden");
}

TEST_F(ResultsRowsTest, TheStarsFlyUntilTheyAreStopped) {
    auto* stars = Object(VICTORY + "/Particles_Stars").GetComponent<jyr::views::Particle2DEmitter>();
    ASSERT_NE(stars, nullptr);
    // A seeded source for the many draws of each star.
    kit.Engine().SetRandomSource(std::make_unique<eng::SeededRandomSource>(7));
    view->SetActiveParticles(true);
    kit.RunFor(1.0);
    EXPECT_TRUE(stars->IsEmitting());
    EXPECT_FALSE(stars->AliveParticles().empty());
    view->SetActiveParticles(false);
    kit.RunFor(0.1);
    EXPECT_FALSE(stars->IsEmitting());
}

TEST_F(ResultsRowsFilled, OpeningTheFirstRowAfterTheUnlockReachesItsTutorialStepOnce) {
    // The recording tutorial's step is hooked on the event, so its counter tells how often the
    // event reached it.
    tutorial->OnTurnOneDetailsShown.Add(tutorial, &jyr::managers::TutorialManager::NextTutorialStep);
    // Before the unlock the first row's changes are no tutorial matter.
    ToggleAt(TURN1).SetIsOn(true);
    // Longer than the delay measured below, so a step that was merely waiting would have come by
    // now.
    kit.RunFor(0.5);
    EXPECT_EQ(tutorial->steps, 0);
    view->isUnlocked = true;
    ToggleAt(TURN1).SetIsOn(false);
    kit.RunFor(0.5);
    // Closing the row after the unlock is no step either; it takes an opening.
    EXPECT_EQ(tutorial->steps, 0);
    ToggleAt(TURN1).SetIsOn(true);
    kit.RunFor(0.1);
    // The step comes with a delay: none after 0.1 s, one by 0.3 s.
    EXPECT_EQ(tutorial->steps, 0);
    kit.RunFor(0.2);
    EXPECT_EQ(tutorial->steps, 1);
    // The hook is gone once the step has run, which is why reopening the row leaves the counter at
    // 1.
    EXPECT_TRUE(tutorial->OnTurnOneDetailsShown.IsEmpty());
    ToggleAt(TURN1).SetIsOn(false);
    ToggleAt(TURN1).SetIsOn(true);
    kit.RunFor(0.5);
    EXPECT_EQ(tutorial->steps, 1);
}

}  // namespace
}  // namespace results_screen_test
