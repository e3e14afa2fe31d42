// The mission panel's satisfaction gauge, hatched blocks and particle flights
// on the shipped scene, on simulated time. The flights are recording
// stand-ins that note each burst and stop, and report their notifications as
// a real flight does.
#include <gtest/gtest.h>

#include <functional>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "engine/scene/Instantiate.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "mission_views/MissionLeftPanelView.h"
#include "tests/kit/MissionTestKit.h"
#include "tests/kit/UiDriver.h"

namespace {

using jyr::views::MissionLeftPanelView;
using jyr::views::ParticlePathAnimation;

const std::string GAUGE = MissionLeftPanelView::GAUGE;
const std::string FILL = MissionLeftPanelView::GAUGE_FILL;

// The log the recording flights write to, since they are created as scene components and hold no
// link to the fixture. It points at the fixture's notes from SetUp to TearDown and is null
// otherwise, which is why it is tested before each write.
std::vector<std::string>* journal = nullptr;

// A flight that notes its bursts (count and colour) and its stops; a stop
// ends the flight with its end notification, as the real one does.
struct RecordingFlight final : ParticlePathAnimation {
    // This is not an override: the call comes by name, through the method SetUp registers with the
    // animation events. The burst is counted even while the journal is null.
    void CreateParticlesAndMoveAlongPath() {
        ++bursts;
        if (journal) journal->push_back(Object().Name() + " GO " + std::to_string(ParticlesNumber));
    }
    // The stop is noted before the end notification is raised, so the panel's own "end" lands
    // after it and a stopped flight reads "stop", then "end".
    void StopParticleAnimation() override {
        if (journal) journal->push_back(Object().Name() + " stop");
        OnEndAnimation.Invoke();
    }
    int bursts = 0;
};

// Brings channels of 0..255 to the engine's 0..1, so 255 becomes 1.0 and 51 becomes 0.2. The
// divisor is a float because an integer division would turn every channel below 255 into 0.
eng::Color ToColor(jyr::utils::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

class MissionLeftPanelGaugeTest : public missiontest::MissionRulesTest {
protected:
    // The order matters: the journal and the animation event are in place before the scene loads,
    // and the shipped flights are replaced before the panel is bound, so that its launches and
    // stops reach the recording flights. A failed assertion ends the set-up, and the test body is
    // then not run.
    void SetUp() override {
        MissionRulesTest::SetUp();
        journal = &notes;
        eng::AnimationEventMethods::Register("CreateParticlesAndMoveAlongPath",
                                             &RecordingFlight::CreateParticlesAndMoveAlongPath);
        eng::Screen::SetResolution(1920, 1080);
        eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        root = LoadShippedUiScene();
        ASSERT_NE(root, nullptr);
        panel = jyr::managers::GlobalViewsManager::Instance()->missionLeftPanelView.Get();
        ASSERT_NE(panel, nullptr);
        // The order of these names fixes the indices the tests use: flights[0] is the gain,
        // flights[1] the loss and flights[2] the budget flight.
        for (const char* name : {"Happiness_FeedbackGood", "Happiness_FeedbackBad", "Diamond_FeedbackGood"}) {
            eng::SceneObject& object = *root->RequireChild(MissionLeftPanelView::FEEDBACKS + "/" + name);
            // The shipped component must go at once, because a recording flight is a
            // ParticlePathAnimation too and a lookup by that type could otherwise find the old
            // one.
            eng::DestroyImmediate(*object.GetComponent<ParticlePathAnimation>());
            flights.push_back(&object.AddComponent<RecordingFlight>());
        }
        jyr::utils::SceneObjectHierarchy hierarchy(*root, 100, '/');
        panel->Bind(hierarchy);
        if (eng::SceneObject* fading = root->FindChild("Canvas/UI/Fading")) fading->SetActive(false);
        // Makes a handler that holds its own copy of the text, as it runs long after the string
        // passed in is gone.
        const auto note = [this](const std::string& what) { return [this, what] { notes.push_back(what); }; };
        // The keys 1 to 5 keep this fixture's five handlers apart. Release gives up the returned
        // connection while the handler stays attached, so notes still arrive after this statement.
        panel->OnEndLerpSatisfactionGauge.Add(eng::HandlerKey::Explicit(this, 1), note("gauge end")).Release();
        panel->OnEndLerpSatisfactionHatching.Add(eng::HandlerKey::Explicit(this, 2), note("hatching end")).Release();
        panel->OnStartAnimation.Add(eng::HandlerKey::Explicit(this, 3), note("start")).Release();
        panel->OnFirstDestroyAnimation.Add(eng::HandlerKey::Explicit(this, 4), note("first destroy")).Release();
        panel->OnEndAnimation.Add(eng::HandlerKey::Explicit(this, 5), note("end")).Release();
    }

    // The journal is cleared first, so a flight stopped while the base class tears down writes
    // nothing. The views manager is reset last, so the next test does not meet this test's panel.
    void TearDown() override {
        journal = nullptr;
        MissionRulesTest::TearDown();
        jyr::managers::GlobalViewsManager::Reset();
    }

    // A mission of 0..100 satisfaction lost at 10 and won at 80.
    void Init(int min = 0, int max = 100) {
        panel->InitLeftPanel("Mission1", {"A family trip", "TITLE"}, 3, {"Stay", "STAY"}, "1200",
                             {"Family", "PROFILE_1"}, {}, {"Loves travel", "APP"}, min, max, 10, 80);
        panel->SetActiveSatisfactionGauge(true);
        // Whatever the initialisation itself raised is dropped, so a test's notes begin with its
        // own actions.
        notes.clear();
    }
    eng::SceneObject& Object(const std::string& path) { return *root->RequireChild(path); }
    // The gauge's position as a fraction of its range: with bounds 0 and 100, a satisfaction of 40
    // reads 0.4.
    float Slider() { return Object(GAUGE).GetComponent<eng::Slider>()->GetValue(); }
    // The number shown is ten times the satisfaction, so 50 points read "500".
    std::string Number() { return Object(FILL + "/Value/Text").GetComponent<eng::Text>()->text; }
    // On the 0..100 mission one unit of width stands for one point of satisfaction, so a pending
    // change of 20 gives a block 20 wide.
    float Width(const std::string& block) { return eng::RectTransform::Of(Object(FILL + "/" + block)).GetSize().x; }
    // Answers the first active smiley in the order Sad, Neutral, Happy, so if two were active only
    // the earlier one would be reported; "none" means that no smiley is active.
    std::string Mood() {
        for (const char* mood : {"Sad", "Neutral", "Happy"}) {
            if (Object(MissionLeftPanelView::HAPPY_INDICATOR + "/Smiley/" + mood).IsActiveSelf()) return mood;
        }
        return "none";
    }
    eng::Color FillColor() { return Object(FILL).GetComponent<eng::Image>()->color; }
    bool CardsOverlayShown() { return Object(MissionLeftPanelView::CARDS_OVERLAY).IsActiveSelf(); }
    std::vector<std::string> Errors() { return kit.Log().Texts(jyr::utils::LogCategory::ERROR); }
    // A card with (or without) the departure points of the flights.
    eng::SceneObject& Card(bool withPoints) {
        // Both kinds of card bear this same name, which the expected error texts contain. The
        // points sit under "Visual", not directly under the card, so the panel has to search
        // deeper than the card's own children.
        eng::SceneObject& card = eng::CreateObject("Card_1");
        if (withPoints) {
            eng::SceneObject& visual = eng::CreateObject("Visual");
            visual.SetParent(&card);
            for (const char* name :
                 {"FeedbackGoodPoint0", "FeedbackGoodPoint1", "FeedbackDiamondPoint0", "FeedbackDiamondPoint1"}) {
                eng::CreateObject(name).SetParent(&visual);
            }
        }
        return card;
    }

    eng::SceneObject* root = nullptr;
    MissionLeftPanelView* panel = nullptr;
    // Pointers to components that belong to the scene's objects; the fixture only looks at them.
    std::vector<RecordingFlight*> flights;
    // One list for both sources, the flights through the journal and the panel through its
    // handlers, so it also shows the order between a flight's stop and the panel's report.
    std::vector<std::string> notes;
    kit::UiDriver ui{kit};
};

TEST_F(MissionLeftPanelGaugeTest, TheMissionStartsWithAFullGaugeAndNoHatching) {
    Init();
    // (100 - 0) / (100 - 0) gives 1, the number is 100 * 10, and 100 lies above the winning
    // threshold of 80.
    EXPECT_FLOAT_EQ(Slider(), 1.0f);
    EXPECT_EQ(Number(), "1000");
    EXPECT_EQ(Mood(), "Happy");
    EXPECT_EQ(panel->GetGaugeHatchingValue(), 0.0f);
    EXPECT_FLOAT_EQ(panel->deltaLerp_SatisfactionHatching, 0.5f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionLeftPanelGaugeTest, TheSmileyAndFillColourFollowTheThresholds) {
    Init();
    struct Case {
        int value;
        std::string mood;
        jyr::utils::Color32 colour;
    };
    using jyr::utils::UIConsts;
    // The rows stand on both sides of each threshold, and both thresholds are inclusive: 10 is
    // still Sad and 11 Neutral, 79 is still Neutral and 80 Happy.
    for (const Case& c : {Case{0, "Sad", UIConsts::GAUGE_SAD_COLOR}, Case{10, "Sad", UIConsts::GAUGE_SAD_COLOR},
                          Case{11, "Neutral", UIConsts::GAUGE_NEUTRAL_COLOR},
                          Case{79, "Neutral", UIConsts::GAUGE_NEUTRAL_COLOR},
                          Case{80, "Happy", UIConsts::GAUGE_HAPPY_COLOR}, Case{100, "Happy", UIConsts::GAUGE_HAPPY_COLOR}}) {
        SCOPED_TRACE(c.value);
        panel->SetSatisfactionGauge(c.value);
        EXPECT_EQ(Mood(), c.mood);
        EXPECT_EQ(FillColor(), ToColor(c.colour));
        // The loss flight carries the gauge's colour.
        EXPECT_EQ(flights[1]->ParticleColor, ToColor(c.colour));
        EXPECT_EQ(Number(), std::to_string(c.value * 10));
        // The fill is drawn up to the gauge's value.
        EXPECT_FLOAT_EQ(eng::RectTransform::Of(Object(FILL)).anchorMax.x, c.value / 100.0f);
    }
}

TEST_F(MissionLeftPanelGaugeTest, TheGaugeLerpsToItsClampedTargetAndReportsItsEndOnce) {
    Init();
    panel->SetSatisfactionGauge(50);
    // The gauge already stands at 50, so there is no distance to cover and the end is reported
    // inside the call, before any frame runs.
    panel->SetSatisfactionGaugeWithLerp(50);
    EXPECT_EQ(notes, std::vector<std::string>{"gauge end"});
    EXPECT_FALSE(panel->lerpActive_SatisfactionGauge);

    // Outside the range: the lerp stops at the gauge's end.
    notes.clear();
    panel->SetSatisfactionGaugeWithLerp(150);
    // 150 would be 1.5 of the range and is cut to 1.
    EXPECT_FLOAT_EQ(panel->targetValue_SatisfactionGauge, 1.0f);
    // One second takes the gauge from 0.5 to somewhere between 0.6 and 0.8, which shows that it
    // moves gradually and that the end is not reported on the way.
    kit.RunFor(1.0);
    EXPECT_TRUE(notes.empty());
    EXPECT_GT(Slider(), 0.6f);
    EXPECT_LT(Slider(), 0.8f);
    kit.RunFor(3.0);
    EXPECT_EQ(notes, std::vector<std::string>{"gauge end"});
    EXPECT_FLOAT_EQ(Slider(), 1.0f);
    EXPECT_EQ(Number(), "1000");

    notes.clear();
    // The target is cut to 0, so the gauge crosses its whole range here, which is why this run is
    // given more time than the half range above.
    panel->SetSatisfactionGaugeWithLerp(-20);
    kit.RunFor(6.0);
    EXPECT_EQ(notes, std::vector<std::string>{"gauge end"});
    EXPECT_FLOAT_EQ(Slider(), 0.0f);

    // The immediate set leaves its value unclamped: the slider holds its end,
    // the number the value given.
    panel->SetSatisfactionGauge(120);
    EXPECT_EQ(panel->targetValue_SatisfactionGauge_original, 120);
    EXPECT_FLOAT_EQ(Slider(), 1.0f);
    EXPECT_EQ(Number(), "1200");
}

// A mission whose satisfaction bounds are equal has no range to divide: the
// gauge sits at its start instead of taking an undefined value, and a lerp
// there ends at once rather than never.
TEST_F(MissionLeftPanelGaugeTest, EqualBoundsKeepTheGaugeAtItsStart) {
    // The fraction would be (50 - 50) / (50 - 50), that is 0 / 0. The exact comparison with 0
    // below also fails on a NaN, which equals nothing.
    Init(50, 50);
    panel->SetSatisfactionGauge(50);
    EXPECT_EQ(Slider(), 0.0f);
    // The number comes from the satisfaction itself, 50 * 10, and not from the slider, which
    // stands at 0.
    EXPECT_EQ(Number(), "500");
    notes.clear();
    panel->SetSatisfactionGaugeWithLerp(70);
    EXPECT_EQ(notes, std::vector<std::string>{"gauge end"});
    // The 20 points between 50 and 70 cannot be placed on a range of no width, so no hatching
    // grows even after a second.
    panel->SetGaugeHatchingWithLerp(70, 1.0f);
    kit.RunFor(1.0);
    EXPECT_EQ(panel->GetGaugeHatchingValue(), 0.0f);
}

TEST_F(MissionLeftPanelGaugeTest, TheNumberNeverPassesTheTargetAndLandsOnIt) {
    Init();
    panel->SetSatisfactionGauge(5);
    // A single point of change moves the number from 50 to 60, so a last step that went too far
    // would show as a value above 60.
    panel->SetSatisfactionGaugeWithLerp(6);
    int highest = 0;
    // Steps frame by frame to see every number displayed. The cap of 200 frames, about 3.3
    // seconds, turns a lerp that never ends into a failed expectation instead of an endless loop.
    for (int frame = 0; frame < 200 && panel->lerpActive_SatisfactionGauge; ++frame) {
        kit.RunFor(1.0 / 60.0);
        highest = std::max(highest, std::stoi(Number()));
    }
    EXPECT_LE(highest, 60);
    EXPECT_EQ(Number(), "60");
    EXPECT_EQ(notes, std::vector<std::string>{"gauge end"});
}

TEST_F(MissionLeftPanelGaugeTest, TheHatchingGrowsToThePendingChangeThenShrinksAsTheGaugeMoves) {
    Init();
    panel->SetSatisfactionGauge(40);
    struct Case {
        int target;
        float hatching;
        std::string block;
    };
    // The hatching is the clamped target minus the gauge's 40: 60 gives 20, 25 gives -15, and 140
    // is cut to 100 and gives 60. The sign picks the block, and the block's width is the absolute
    // value.
    for (const Case& c : {Case{60, 20.0f, "Block_plus"}, Case{25, -15.0f, "Block_minus"}, Case{140, 60.0f, "Block_plus"}}) {
        SCOPED_TRACE(c.target);
        // Puts the hatching of the previous row away, so that each row grows from an empty gauge
        // of its own.
        panel->InitGaugeHatching();
        notes.clear();
        panel->SetGaugeHatchingWithLerp(c.target, 1.0f);
        kit.RunFor(1.0);
        EXPECT_EQ(notes, std::vector<std::string>{"hatching end"});
        EXPECT_FLOAT_EQ(panel->GetGaugeHatchingValue(), c.hatching);
        EXPECT_FLOAT_EQ(Width(c.block), std::abs(c.hatching));
        EXPECT_FLOAT_EQ(eng::RectTransform::Of(Object(FILL + "/" + c.block)).GetSize().y, panel->satisfactionGaugeHeight);
    }
    // Then the gauge follows: a pending gain shrinks by as much as the fill grows.
    panel->InitGaugeHatching();
    panel->SetGaugeHatchingWithLerp(60, 1.0f);
    kit.RunFor(1.0);
    // Drops the "hatching end" of the growth, so that the list below holds only what the gauge's
    // own lerp reports.
    notes.clear();
    panel->SetSatisfactionGaugeWithLerp(60);
    kit.RunFor(0.5);
    // The sum stays at the target during the move: it starts as 20 + 40 and finishes as 0 + 60. A
    // hatching that shrank at another pace than the fill grows would break it halfway.
    EXPECT_NEAR(panel->GetGaugeHatchingValue() + Slider() * 100.0f, 60.0f, 0.01f);
    kit.RunFor(1.5);
    EXPECT_EQ(notes, std::vector<std::string>{"gauge end"});
    EXPECT_NEAR(Slider(), 0.6f, 1e-5f);
    EXPECT_NEAR(panel->GetGaugeHatchingValue(), 0.0f, 0.01f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionLeftPanelGaugeTest, TheBlocksTakeTheirColoursAndThePlusHatchKeepsItsAlpha) {
    Init();
    const eng::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    panel->SetColorMinusBlock(red);
    panel->SetColorPlusBlock(red);
    EXPECT_EQ(Object(FILL + "/Block_minus").GetComponent<eng::Image>()->color, red);
    EXPECT_EQ(Object(FILL + "/Block_plus").GetComponent<eng::Image>()->color, red);
    // The hatch image under the plus block takes the red but stays at half opacity, while the
    // block itself takes the full colour it is given.
    EXPECT_EQ(Object(FILL + "/Block_plus/Image").GetComponent<eng::Image>()->color, (eng::Color{1.0f, 0.0f, 0.0f, 0.5f}));
}

TEST_F(MissionLeftPanelGaugeTest, TheFlightsCarryTheirCountsAndReportTheirRun) {
    Init();
    // The shipped board cards carry the departure points of their flights.
    for (const char* shipped : {"Gui_Assets/Prefabs/Card_Drag_MOBILE", "Gui_Assets/Prefabs/BonusCard_Drag_MOBILE"}) {
        SCOPED_TRACE(shipped);
        eng::SceneObject* built = eng::Instantiate(shipped);
        ASSERT_NE(built, nullptr);
        for (const char* point :
             {"FeedbackGoodPoint0", "FeedbackGoodPoint1", "FeedbackDiamondPoint0", "FeedbackDiamondPoint1"}) {
            EXPECT_NE(jyr::utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(built, point, false), nullptr)
                << point;
        }
    }
    eng::SceneObject& card = *eng::Instantiate("Gui_Assets/Prefabs/Card_Drag_MOBILE");
    struct Case {
        std::string flight;
        int points, coefficient, particles;
        bool overlay;
    };
    // The count is not the plain quotient of points and coefficient: 4 at 2 gives 2, but -7 at 2
    // gives 4 and 30 at 2 gives 16. A budget flight has one particle per unit whatever the sign,
    // and its coefficient of 0 is not passed to the panel.
    for (const Case& c : {Case{"good", 30, 2, 16, true}, Case{"good", 4, 2, 2, true}, Case{"bad", -7, 2, 4, true},
                          Case{"bad", 30, 2, 16, true}, Case{"budget", -7, 0, 7, false}, Case{"budget", 120, 0, 120, false}}) {
        SCOPED_TRACE(c.flight + " " + std::to_string(c.points));
        notes.clear();
        // The overlay is also switched off directly, because the budget rows expect it hidden and
        // come after rows that showed it.
        panel->SetActiveOverlay(false);
        Object(MissionLeftPanelView::CARDS_OVERLAY).SetActive(false);
        RecordingFlight* flight = nullptr;
        if (c.flight == "good") {
            panel->LaunchSatisfactionFeedbackGood(&card, c.points, c.coefficient);
            flight = flights[0];
        } else if (c.flight == "bad") {
            panel->LaunchSatisfactionFeedbackBad(c.points, c.coefficient);
            flight = flights[1];
        } else {
            panel->LaunchFeedbackDiamond(&card, c.points);
            flight = flights[2];
        }
        // The burst comes from an animation event, so it needs a few frames after the launch.
        kit.RunFor(0.05);
        EXPECT_EQ(flight->ParticlesNumber, c.particles);
        ASSERT_FALSE(notes.empty());
        // Only the last note is compared, so notifications the panel sends before the burst do not
        // matter.
        EXPECT_EQ(notes.back(), flight->Object().Name() + " GO " + std::to_string(c.particles));
        EXPECT_EQ(CardsOverlayShown(), c.overlay);
    }
    EXPECT_EQ(flights[0]->ParticleColor, ToColor(jyr::utils::UIConsts::GAUGE_HAPPY_COLOR));
    // The gain and budget flights leave from the card's points and keep the scene's way to their counter;
    // the loss flight keeps the scene's whole path.
    struct Path {
        // An index into flights; the last point is a path below the feedbacks object.
        int flight;
        std::string first, second, last;
    };
    for (const Path& p : {Path{0, "FeedbackGoodPoint0", "FeedbackGoodPoint1", "Happiness_FeedbackGood/Path/Point3"},
                          Path{1, "Point0", "Point1", "Happiness_FeedbackBad/Path/Point3"},
                          Path{2, "FeedbackDiamondPoint0", "FeedbackDiamondPoint1", "Diamond_FeedbackGood/Path/Point3"}}) {
        SCOPED_TRACE(p.flight);
        const std::vector<eng::Ref<eng::SceneObject>>& points = flights[p.flight]->PathPoints;
        // Fatal, because the lines below index up to the fourth point.
        ASSERT_EQ(points.size(), 4u);
        EXPECT_EQ(points[0]->Name(), p.first);
        EXPECT_EQ(points[1]->Name(), p.second);
        // Compared as an object and not by name, since the three flights each have a point called
        // "Point3".
        EXPECT_EQ(points[3].Get(), root->RequireChild(MissionLeftPanelView::FEEDBACKS + "/" + p.last));
    }
    // The real flight reports its end; the panel hides the cards overlay.
    flights[0]->OnEndAnimation.Invoke();
    // The end had to be raised by hand, as a recorded burst never finishes by itself.
    EXPECT_FALSE(CardsOverlayShown());
    EXPECT_EQ(notes.back(), "end");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionLeftPanelGaugeTest, AFlightThatCannotFlyReportsItsWholeRunAtOnce) {
    Init();
    eng::SceneObject& bare = Card(false);
    eng::SceneObject& card = Card(true);
    struct Case {
        std::string name;
        std::function<void()> launch;
        std::string error;
    };
    // The first three launches are normal cases with too little to show and log nothing; the last
    // two have enough points but a card without departure points, and log one error each.
    const std::vector<Case> cases{
        {"loss of 1 at 1", [&] { panel->LaunchSatisfactionFeedbackBad(-1, 1); }, ""},
        {"gain of 1 at 2", [&] { panel->LaunchSatisfactionFeedbackGood(&card, 1, 2); }, ""},
        {"no budget change", [&] { panel->LaunchFeedbackDiamond(&card, 0); }, ""},
        {"gain from a bare card", [&] { panel->LaunchSatisfactionFeedbackGood(&bare, 5, 2); },
         "LaunchFeedbackGood - card Card_1 doesn't have a particle emitter"},
        {"budget from a bare card", [&] { panel->LaunchFeedbackDiamond(&bare, 5); },
         "LaunchFeedbackDiamond - card Card_1 doesn't have a particle emitter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes.clear();
        // Cleared for each row, so that the single error expected belongs to this launch.
        kit.Log().Clear();
        c.launch();
        // No frame has run since the launch, so all three notifications came inside the call, in
        // their usual order. Code that waits for the end of a flight is therefore not left
        // waiting.
        EXPECT_EQ(notes, (std::vector<std::string>{"start", "first destroy", "end"}));
        EXPECT_FALSE(CardsOverlayShown());
        const std::vector<std::string> errors = Errors();
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        }
    }
    for (RecordingFlight* flight : flights) EXPECT_EQ(flight->bursts, 0);
    // No card: nothing at all.
    notes.clear();
    // Unlike a bare card, a null card does not bring the three notifications, so a caller waiting
    // for an end would get none.
    panel->LaunchSatisfactionFeedbackGood(nullptr, 5, 2);
    panel->LaunchFeedbackDiamond(nullptr, 5);
    EXPECT_TRUE(notes.empty());
}

TEST_F(MissionLeftPanelGaugeTest, ATapOnTheCardsOverlayStopsTheThreeFlightsInOrder) {
    Init();
    // Only the gain flight is launched, yet the tap must stop all three.
    panel->LaunchSatisfactionFeedbackGood(&Card(true), 30, 2);
    kit.RunFor(0.05);
    ASSERT_TRUE(CardsOverlayShown());
    notes.clear();
    // The driver's path begins with "UIScene/", which the paths looked up from root leave out.
    ASSERT_TRUE(ui.Tap("UIScene/" + MissionLeftPanelView::CARDS_OVERLAY));
    // Each stop raises the flight's end notification, which the panel passes on as "end" before it
    // stops the next flight.
    EXPECT_EQ(notes, (std::vector<std::string>{"Happiness_FeedbackGood stop", "end", "Happiness_FeedbackBad stop",
                                               "end", "Diamond_FeedbackGood stop", "end"}));
    EXPECT_FALSE(CardsOverlayShown());
}

}  // namespace

// A stop destroys every particle of a flight; the flight's path and particle
// template stay, so the next card's flight still flies and ends.
TEST_F(MissionLeftPanelGaugeTest, AStoppedFlightKeepsItsPathAndTemplateForTheNextBurst) {
    Init();
    for (RecordingFlight* flight : flights) {
        // The recording burst creates no particles, so one is placed by hand where a real flight
        // keeps its own.
        eng::SceneObject& particle = eng::CreateObject("Petal");
        particle.SetParent(flight->ParticlesParent.Get());
        // The qualified name bypasses the recording override and runs the real stop.
        flight->ParticlePathAnimation::StopParticleAnimation();
        // Gives deferred destruction time to happen, so that the checks see what is really left.
        kit.RunFor(0.05);
        EXPECT_NE(flight->Object().FindChild("Path"), nullptr) << flight->Object().Name();
        // The size alone would not notice destroyed points, as their references stay in the list,
        // so each reference is tested as well.
        EXPECT_EQ(flight->PathPoints.size(), 4u) << flight->Object().Name();
        for (const eng::Ref<eng::SceneObject>& point : flight->PathPoints) EXPECT_TRUE(point);
        EXPECT_TRUE(flight->ParticleTemplate) << flight->Object().Name();
        EXPECT_EQ(flight->ParticlesParent->ChildCount(), 0u) << flight->Object().Name();
    }
}
