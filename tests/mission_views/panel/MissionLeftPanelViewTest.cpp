// The registry's mission panel bound to the shipped scene:
// the mission's set-up, the turns, the counters and their end events from
// their animations, the score count on simulated time, and the profile popup
// opened and closed through the event system with the tutorial's hooks.
#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mission_views/InteractionSingleClick.h"
#include "mission_views/MissionLeftPanelView.h"
#include "progression/TutorialManager.h"
#include "tests/kit/MissionTestKit.h"
#include "tests/kit/UiDriver.h"

namespace {

using jyr::views::LocString;
using jyr::views::MissionLeftPanelView;

// Relative to the scene root, as Object expects; the taps need "UIScene/" in front of it.
const std::string POPUP = "Canvas/UI/LeftPanel/Profil_Popup";

// Notes each hook the panel raises; a step bound to a hook waits for it.
struct RecordingTutorial final : jyr::managers::TutorialManager {
    // The continuation is dropped and not called, so a hook moves no tutorial forward and only the
    // count changes.
    void NextTutorialStep(std::function<void()> /*next*/, std::vector<std::any> /*args*/) override { ++steps; }
    int steps = 0;
};

// Tests drive the panel through its public calls or through taps, let simulated time pass with
// kit, then read texts, animator states and event counters back from the scene.
class MissionLeftPanelViewTest : public missiontest::MissionRulesTest {
protected:
    void SetUp() override {
        MissionRulesTest::SetUp();
        auto standIn = std::make_unique<RecordingTutorial>();
        // The raw pointer is taken before the move, after which the registry owns the object and
        // standIn is empty.
        tutorial = standIn.get();
        registry.tutorialManager = std::move(standIn);
        // A fixed screen size, set before the scene loads, keeps the taps from depending on a
        // default resolution.
        eng::Screen::SetResolution(1920, 1080);
        eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        root = LoadShippedUiScene();
        ASSERT_NE(root, nullptr);
        panel = jyr::managers::GlobalViewsManager::Instance()->missionLeftPanelView.Get();
        ASSERT_NE(panel, nullptr);
        // This hierarchy is gone when SetUp returns, so the panel has to find its objects during
        // Bind.
        jyr::utils::SceneObjectHierarchy hierarchy(*root, 100, '/');
        panel->Bind(hierarchy);
        if (eng::SceneObject* fading = root->FindChild("Canvas/UI/Fading")) fading->SetActive(false);
        // In each pair the first text is the one shown. XXX stands for the number of turns: 3
        // gives "3 turns", while a single turn uses the first text as it is.
        panel->InitLocalisation(nullptr, {"1 turn", "TURN"}, {"XXX turns", "TURNS"}, {"Mission profile", "PROFILE"});
        // The inner lambda refers to the counter passed in, a member of the fixture, so it stays
        // valid after this helper returns.
        const auto count = [](int& counter) { return [&counter] { ++counter; }; };
        // Keys 1 to 3 are taken by these handlers; tests that add their own use 4 and 5 with the
        // same owner.
        panel->OnEndAnimationBudget.Add(eng::HandlerKey::Explicit(this, 1), count(budgetEnds)).Release();
        panel->OnEndAnimationScore.Add(eng::HandlerKey::Explicit(this, 2), count(scoreEnds)).Release();
        panel->OnEndLerpScore.Add(eng::HandlerKey::Explicit(this, 3), count(lerpEnds)).Release();
    }

    void TearDown() override {
        MissionRulesTest::TearDown();
        jyr::managers::GlobalViewsManager::Reset();
    }

    // The defaults give a gauge from 0 to 100 with the win threshold at 80. It may be called again
    // in one test to start another mission on the same panel; the half second lets the opening
    // animations settle before anything is read.
    void Init(int turns = 3, int min = 0, int max = 100, int win = 80) {
        panel->InitLeftPanel("Mission1", {"A family trip", "TITLE"}, turns, {"Stay", "STAY"}, "1200",
                             {"Family", "PROFILE_1"}, {{"Culture", "M1"}, {"Food", "M2"}}, {"Loves travel", "APP"}, min,
                             max, 10, win);
        panel->ShowWithoutPopup();
        kit.RunFor(0.5);
    }
    eng::SceneObject& Object(const std::string& path) { return *root->RequireChild(path); }
    std::string TextAt(const std::string& path) { return Object(path).GetComponent<eng::Text>()->text; }
    // Layers are separate: the score indicator plays its feedback on layer 1, so reading layer 0
    // there would miss it.
    std::string StateOf(const std::string& path, int layer = 0) {
        return Object(path).GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(layer).ShortName();
    }
    // Errors pile up over the whole test until the log is cleared, so the counts expected below
    // cover every call made before them.
    std::vector<std::string> Errors() { return kit.Log().Texts(jyr::utils::LogCategory::ERROR); }

    eng::SceneObject* root = nullptr;
    MissionLeftPanelView* panel = nullptr;
    RecordingTutorial* tutorial = nullptr;
    // The driver is built from kit, a member of the base class, which therefore exists before this
    // one is constructed.
    kit::UiDriver ui{kit};
    int budgetEnds = 0, scoreEnds = 0, lerpEnds = 0;
};

TEST_F(MissionLeftPanelViewTest, TheMissionIsSetUpInThePanelAndItsProfilePopup) {
    struct Case {
        int turns;
        std::string stay;
    };
    // One turn and several turns take different texts, so both are tried; the stay label and the
    // turns are joined by " - ".
    for (const Case& c : {Case{1, "Stay - 1 turn"}, Case{3, "Stay - 3 turns"}}) {
        SCOPED_TRACE(c.turns);
        Init(c.turns);
        EXPECT_EQ(TextAt(POPUP + "/Info_Stopover/Text"), c.stay);
    }
    EXPECT_EQ(TextAt(POPUP + "/Title_Text"), "A family trip");
    EXPECT_EQ(TextAt(POPUP + "/Info_Text"), "Mission profile");
    EXPECT_EQ(TextAt(POPUP + "/Info_Profil/Text"), "Family");
    // The purposes are joined in the order they were given, with a comma between them.
    EXPECT_EQ(TextAt(POPUP + "/Info_Purpose/Text"), "Culture, Food");
    EXPECT_EQ(TextAt(POPUP + "/Info_Travel/Text"), "Loves travel");
    EXPECT_EQ(TextAt(POPUP + "/Info_Budget/Text"), "1200");
    EXPECT_EQ(TextAt(POPUP + "/Consigne/Consigne_Text"),
              "Choose your area and the accommodation, the starting point of the mission.");
    EXPECT_EQ(TextAt("Canvas/UI/LeftPanel/Indicators/Diamond_Indicator/Value"), "1200");
    EXPECT_EQ(TextAt("Canvas/UI/LeftPanel/Indicators/Target_Indicator/Value"), "0");
    EXPECT_EQ(TextAt("Canvas/UI/LeftPanel/Indicators/Score_Turn/Title"), "SCORE TOUR");
    EXPECT_FALSE(Object("Canvas/UI/LeftPanel/Indicators/Score_Turn").IsActiveSelf());
    EXPECT_FALSE(Object("Canvas/UI/LeftPanel/Indicators/Happy_Indicator").IsActiveSelf());
    EXPECT_FALSE(Object(POPUP + "/Info_Hotel").IsActiveSelf());
    // Shown without its popup.
    EXPECT_TRUE(Object("Canvas/UI/LeftPanel/Indicators").IsActiveInHierarchy());
    EXPECT_FALSE(Object(POPUP).IsActiveSelf());

    // The hotel line is hidden until a location is set, and clearing the location hides it again.
    panel->SetLocation({"Old town", "LOC_OLD"});
    EXPECT_TRUE(Object(POPUP + "/Info_Hotel").IsActiveSelf());
    EXPECT_EQ(TextAt(POPUP + "/Info_Hotel/Text"), "Old town");
    panel->ClearLocation();
    EXPECT_FALSE(Object(POPUP + "/Info_Hotel").IsActiveSelf());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionLeftPanelViewTest, TheBonusMarkerSitsAtTheThresholdsShareOfTheGauge) {
    const float min = jyr::utils::UIConsts::MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MIN;
    const float span = jyr::utils::UIConsts::MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MAX - min;
    struct Case {
        int min, max, win;
        float share;
    };
    // The share is (win - min) / (max - min): 80 / 100 = 0.8, then (0 + 50) / 100 = 0.5 with a
    // negative minimum, then 0 / 100 = 0. The marker's x follows as min + share * span.
    for (const Case& c : {Case{0, 100, 80, 0.8f}, Case{-50, 50, 0, 0.5f}, Case{0, 100, 0, 0.0f}}) {
        SCOPED_TRACE(c.win);
        Init(3, c.min, c.max, c.win);
        EXPECT_FLOAT_EQ(panel->satisfactionLimitWin, c.share);
        EXPECT_FLOAT_EQ(eng::RectTransform::Of(Object("Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Gauge/Max"))
                            .anchoredPosition.x,
                        min + c.share * span);
    }
    EXPECT_TRUE(Errors().empty());
    // Equal bounds leave nothing to divide: the limits sit at the start, with an error.
    Init(3, 50, 50, 50);
    // Dividing here would be 0 / 0, a NaN that equals nothing, so these exact comparisons would
    // fail if the case were not caught first.
    EXPECT_EQ(panel->satisfactionLimitWin, 0.0f);
    EXPECT_EQ(panel->satisfactionLimitLose, 0.0f);
    // Both limits are affected, yet one set-up logs a single error.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("the same satisfaction minimum and maximum (50)"), std::string::npos);
}

TEST_F(MissionLeftPanelViewTest, TheTurnIndicatorShowsTheTurnAndOnlyThePictoSetOfItsTurns) {
    Init();
    // One picto set for each supported maximum; 11, tried at the end, has no entry.
    EXPECT_EQ(panel->turnGOBynumberMaxTurn.size(), 10u);
    panel->SetVisibilityTurns(true);
    panel->SetVisualNumberOfTurns(2, 3);
    // The text changes at the call, but the animators need frames to reach their new states.
    kit.Frames(2);
    EXPECT_EQ(TextAt("Canvas/UI/Turn_Indicator/Turn_Picto/Text"), "2/3");
    for (const auto& [turns, picto] : panel->turnGOBynumberMaxTurn) {
        // Every entry is checked, not just the third, so a set left on from another maximum would
        // be found.
        EXPECT_EQ(picto->IsActiveSelf(), turns == 3) << turns;
    }
    EXPECT_EQ(StateOf("Canvas/UI/Turn_Indicator/Turn_Picto"), "Turn_2");
    EXPECT_EQ(StateOf("Canvas/UI/Turn_Indicator"), "Shown");
    // The stay length on the left panel is a separate number: it reads 2 while the turn picto
    // still says "2/3".
    panel->SetLengthOfStayLogo(2);
    EXPECT_EQ(TextAt("Canvas/UI/LeftPanel/Indicators/Turn_Indicator/Value"), "2");

    // A maximum without a picto set is logged and the call returns, so a wrong mission length does
    // not stop the game.
    panel->SetVisualNumberOfTurns(1, 11);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("SetVisualNumberOfTurns - Number of turn max 11 doesn't exist in turnGOBynumberMaxTurn"),
              std::string::npos);
}

TEST_F(MissionLeftPanelViewTest, TheCountersRaiseTheirEndsWhenTheirAnimationsEnd) {
    Init();
    panel->SetBudget(800, true);
    panel->SetScore(40, true);
    // The numbers change at once; only the end events wait for the animations.
    EXPECT_EQ(TextAt("Canvas/UI/LeftPanel/Indicators/Diamond_Indicator/Value"), "800");
    EXPECT_EQ(TextAt("Canvas/UI/LeftPanel/Indicators/Target_Indicator/Value"), "40");
    kit.Frames(2);
    // After two frames neither end may have come: an event raised directly by the setter would
    // already show as 1.
    EXPECT_EQ(budgetEnds, 0);
    EXPECT_EQ(scoreEnds, 0);
    kit.RunFor(0.7);
    EXPECT_EQ(budgetEnds, 1);
    EXPECT_EQ(scoreEnds, 1);
    // Without the animation the number changes and nothing is awaited.
    panel->SetBudget(700, false);
    kit.RunFor(0.7);
    EXPECT_EQ(TextAt("Canvas/UI/LeftPanel/Indicators/Diamond_Indicator/Value"), "700");
    // The count stays at 1 from the animated change before, as a silent change raises no end.
    EXPECT_EQ(budgetEnds, 1);

    // The second argument sets how long the feedback lasts. Two frames and 0.9 s make about 0.93
    // s, still short of 1.0; another 0.2 s passes it, and the end comes exactly once.
    panel->SetScoreWithControlledAnimation(90, 1.0f);
    kit.Frames(2);
    EXPECT_EQ(StateOf("Canvas/UI/LeftPanel/Indicators/Target_Indicator", 1), "Feedback");
    kit.RunFor(0.9);
    EXPECT_EQ(scoreEnds, 1);
    kit.RunFor(0.2);
    EXPECT_EQ(scoreEnds, 2);
    kit.Frames(2);
    // The state returns to Normal a little after the event, hence the two frames in between.
    EXPECT_EQ(StateOf("Canvas/UI/LeftPanel/Indicators/Target_Indicator", 1), "Normal");
}

TEST_F(MissionLeftPanelViewTest, TheScoreCountsTowardsItsTargetTruncatedAndEndsOnce) {
    struct Case {
        int from, to;
        std::string afterOneFrame;
    };
    // 150 points a second at 60 frames a second: 2.5 points a frame.
    for (const Case& c : {Case{100, 130, "102"}, Case{130, 100, "127"}, Case{2, -40, "0"}}) {
        SCOPED_TRACE(c.from);
        Init();
        // The counter belongs to the fixture and would otherwise carry the ends of the cases
        // before.
        lerpEnds = 0;
        panel->SetScore(c.from, false);
        panel->SetScoreWithLerp(c.to);
        kit.Tick();
        EXPECT_EQ(TextAt("Canvas/UI/LeftPanel/Indicators/Target_Indicator/Value"), c.afterOneFrame);
        // Half a second covers 75 points, more than the 30 needed at most, so the count is over
        // and any second end would have been raised.
        kit.RunFor(0.5);
        // A negative target stops at zero: -40 ends at 0.
        EXPECT_EQ(TextAt("Canvas/UI/LeftPanel/Indicators/Target_Indicator/Value"), std::to_string(std::max(c.to, 0)));
        EXPECT_EQ(panel->currentScore, std::max(c.to, 0));
        EXPECT_EQ(lerpEnds, 1);
        EXPECT_FALSE(panel->lerpActive_Score);
    }
    // A score text that is no number starts nothing.
    Object("Canvas/UI/LeftPanel/Indicators/Target_Indicator/Value").GetComponent<eng::Text>()->text = "12a";
    // The count starts from the number on display, read back from its text. "12a" shows that
    // leading digits are not enough; the whole text must be a number.
    panel->SetScoreWithLerp(50);
    EXPECT_FALSE(panel->lerpActive_Score);
    // This must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find("ChangeValueScoreInLerp - sScore is not an int"), std::string::npos);
}

TEST_F(MissionLeftPanelViewTest, TheProfilePopupOpensAndClosesByTapWithTheTutorialsHooks) {
    // Both hooks lead to the same counter, so steps is the total of openings and closings that
    // raised one.
    tutorial->OnCharacsShown.Add(tutorial, &jyr::managers::TutorialManager::NextTutorialStep);
    tutorial->OnCharacsClosed.Add(tutorial, &jyr::managers::TutorialManager::NextTutorialStep);
    // Three mission starts: each button still acts once per tap.
    Init();
    Init();
    Init();
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/LeftPanel/Profil_Button"));
    // Time for the opening to finish before the objects are checked.
    kit.RunFor(0.4);
    EXPECT_TRUE(panel->isAlreadyOpenLeftPopup);
    EXPECT_TRUE(Object(POPUP).IsActiveSelf());
    EXPECT_TRUE(Object("Canvas/UI/LeftPanel/Overlay/Scrim").IsActiveSelf());
    EXPECT_EQ(tutorial->steps, 1);
    // Opening an open popup does nothing.
    panel->SetVisilityLeftPopup(true, false);
    EXPECT_EQ(tutorial->steps, 1);

    // A handler added by each of the three starts would show here: closing repeats its hook, so
    // steps would go from 1 to 4 and not to 2.
    ASSERT_TRUE(ui.Tap("UIScene/" + POPUP + "/Close_Button"));
    kit.RunFor(0.4);
    EXPECT_FALSE(panel->isAlreadyOpenLeftPopup);
    EXPECT_FALSE(Object(POPUP).IsActiveSelf());
    EXPECT_EQ(tutorial->steps, 2);
    // Closing a closed popup repeats the closing hook.
    panel->SetVisilityLeftPopup(false, false);
    EXPECT_EQ(tutorial->steps, 3);
    // Inside the zoomed card the hooks stay quiet.
    panel->SetVisilityLeftPopup(true, true);
    // The second argument marks the zoomed card: opening and closing both leave steps at 3.
    panel->SetVisilityLeftPopup(false, true);
    EXPECT_EQ(tutorial->steps, 3);

    // The overlay's click closes the popup.
    panel->SetVisilityLeftPopup(true, false);
    kit.RunFor(0.4);
    // Invoking the click directly passes by the event system, so this tests the panel's handler
    // and not what lies under the pointer.
    Object("Canvas/UI/LeftPanel/Overlay").GetComponent<jyr::views::InteractionSingleClick>()->OnClick.Invoke();
    // No time is simulated in between: the flag changes with the click, before the closing
    // animation ends.
    EXPECT_FALSE(panel->isAlreadyOpenLeftPopup);
    panel->EnableOverlayInteraction(false);
    panel->SetVisilityLeftPopup(true, false);
    Object("Canvas/UI/LeftPanel/Overlay").GetComponent<jyr::views::InteractionSingleClick>()->OnClick.Invoke();
    // The same direct call now has no effect, so turning the overlay off must stop the handler
    // itself and not just the pointer's hits.
    EXPECT_TRUE(panel->isAlreadyOpenLeftPopup);
}

TEST_F(MissionLeftPanelViewTest, ThePopupMovedAwayComesBackToItsSiblingPosition) {
    Init();
    eng::SceneObject& popup = Object(POPUP);
    eng::SceneObject& home = Object("Canvas/UI/LeftPanel");
    // Noted before the popup is lent, as its siblings close the gap once it leaves.
    const std::size_t position = popup.GetSiblingIndex();
    eng::SceneObject& container = root->CreateChild("Container");
    container.CreateChild("First");
    container.CreateChild("Second");
    container.CreateChild("Third");
    struct Case {
        int index;
        std::size_t placed;
    };
    // Lent to a screen still opening: its container is scaled to nothing.
    container.AddComponent<eng::RectTransform>().localScale = glm::vec3(0.0f);
    // rect follows the live object, while place, size and scale are copies from before the move to
    // compare with.
    const eng::RectTransform& rect = eng::RectTransform::Of(popup);
    const glm::vec2 place = rect.anchoredPosition, size = rect.sizeDelta;
    const glm::vec3 scale = rect.localScale;
    // -1 is the last place.
    for (const Case& c : {Case{1, 1}, Case{-1, 3}}) {
        // With three children already there, index 1 puts the popup between First and Second, and
        // -1 puts it after Third, at 3.
        SCOPED_TRACE(c.index);
        panel->setParent(&container, false, c.index);
        EXPECT_EQ(popup.Parent(), &container);
        EXPECT_EQ(popup.GetSiblingIndex(), c.placed);
        // With true the popup goes home and the index passed is ignored: 0 is given, yet the old
        // position comes back.
        panel->setParent(&home, true, 0);
        EXPECT_EQ(popup.Parent(), &home);
        EXPECT_EQ(popup.GetSiblingIndex(), position);
        EXPECT_EQ(rect.anchoredPosition, place) << "back where it was in the panel";
        EXPECT_EQ(rect.sizeDelta, size);
        // The container's zero scale is the hard case: a move that kept the world scale could
        // bring the popup home with a scale of zero.
        EXPECT_EQ(rect.localScale, scale);
    }
}

TEST_F(MissionLeftPanelViewTest, ACardsScoreIsShownOnTheCardAndEndsWithItsAnimation) {
    int cardEnds = 0;
    panel->OnEndAnimationScoreTurn.Add(eng::HandlerKey::Explicit(this, 4), [&cardEnds] { ++cardEnds; }).Release();
    // A card is built by hand with the parts the panel looks for: an animator below it and a Value
    // text under that.
    eng::SceneObject& card = eng::CreateObject("Card_Museum");
    eng::SceneObject& feedback = card.CreateChild("Front").CreateChild("ScoreFeedback");
    // The controller path is set while the object is inactive, so the animator already has it when
    // it is switched on.
    feedback.SetActive(false);
    feedback.AddComponent<eng::Animator>().controllerPath = "Animations/ScoreFeedback";
    feedback.SetActive(true);
    eng::Text& value = feedback.CreateChild("Value").AddComponent<eng::Text>();
    kit.Tick();

    panel->LaunchScoreTurnFeedback(&card, "+30");
    EXPECT_EQ(value.text, "+30");
    // The text is there at once, but the end must wait: none after two frames, one within the next
    // 1.5 s.
    kit.Frames(2);
    EXPECT_EQ(cardEnds, 0);
    kit.RunFor(1.5);
    EXPECT_EQ(cardEnds, 1);
    EXPECT_TRUE(Errors().empty());

    struct Case {
        eng::SceneObject* card;
        std::string logged;
    };
    eng::SceneObject& bare = eng::CreateObject("Card_Bare");
    // A null card and a card without an animator are told apart by their messages, and neither may
    // crash.
    for (const Case& c :
         {Case{nullptr, "CardGO is empty"}, Case{&bare, "There are no animator on animator of card Card_Bare"}}) {
        // Clearing the log in each round lets the check below expect exactly one error.
        kit.Log().Clear();
        panel->LaunchScoreTurnFeedback(c.card, "+5");
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(c.logged), std::string::npos) << Errors()[0];
    }
    // A launch that failed raises no end, so the count is still that of the first card.
    EXPECT_EQ(cardEnds, 1);
}

TEST_F(MissionLeftPanelViewTest, TheTranslatorsChordPassesToTheNextFeedbackOnlyWhenEnabled) {
    int passes = 0;
    panel->OnPassFeedback.Add(eng::HandlerKey::Explicit(this, 5), [&passes] { ++passes; }).Release();
    // A and W are held down while Page Down is pressed. They are let go again before the last
    // tick, so that no key stays down for the next chord or for the single press at the end.
    const auto chord = [this] {
        ui.Input().PressKey(eng::KeyCode::A);
        ui.Input().PressKey(eng::KeyCode::W);
        ui.PressKey(eng::KeyCode::PageDown);
        ui.Input().ReleaseKey(eng::KeyCode::A);
        ui.Input().ReleaseKey(eng::KeyCode::W);
        kit.Tick();
    };
    // Tried first with the debug setting untouched, which shows that it is off by default.
    chord();
    EXPECT_EQ(passes, 0);
    panel->SetEnableDebugForTrad(true);
    chord();
    EXPECT_EQ(passes, 1);
    // Page Down alone is no chord.
    ui.PressKey(eng::KeyCode::PageDown);
    EXPECT_EQ(passes, 1);
}

TEST_F(MissionLeftPanelViewTest, TheTravellersFeedbackPopupShowsItsTextAndItsPictureOpensTheProfile) {
    Init();
    const std::string feedback = "Canvas/UI/LeftPanel/FeedbackClient_Popup";
    panel->SetContentClientPopup({"What a lovely beach!", "FEEDBACK_1"});
    panel->SetVisibilityClientPopup(true);
    panel->SetVisibilityClientPopupOverlay(true);
    // The opening needs time to play, while the text was set before the popup was shown.
    kit.RunFor(0.4);
    EXPECT_EQ(TextAt(feedback + "/Popup/Text"), "What a lovely beach!");
    EXPECT_TRUE(Object(feedback + "/Popup").IsActiveSelf());
    EXPECT_TRUE(Object(feedback + "/Overlay").IsActiveSelf());

    // A disabled picture does nothing; enabled, it opens the profile popup.
    panel->SetInterractibilityTravellerProfileButton(false);
    // The tap must still land on the picture, so the flag below shows that the button was disabled
    // and not that the tap missed.
    ASSERT_TRUE(ui.Tap("UIScene/" + feedback + "/Popup/Profil_Background"));
    EXPECT_FALSE(panel->isAlreadyOpenLeftPopup);
    panel->SetInterractibilityTravellerProfileButton(true);
    ASSERT_TRUE(ui.Tap("UIScene/" + feedback + "/Popup/Profil_Background"));
    // Checked without waiting, as the profile popup's flag is set by the tap itself.
    EXPECT_TRUE(panel->isAlreadyOpenLeftPopup);

    panel->SetVisibilityClientPopup(false);
    panel->SetVisibilityClientPopupOverlay(false);
    // Hiding is done within two frames, unlike showing, which is given 0.4 s above.
    kit.Frames(2);
    EXPECT_FALSE(Object(feedback + "/Popup").IsActiveSelf());
    EXPECT_FALSE(Object(feedback + "/Overlay").IsActiveSelf());

    panel->SetVisibilityConsigne(true);
    kit.Frames(2);
    // The banner is checked by its animator's state: shown it rests in Normal, put away in Hidden.
    EXPECT_EQ(StateOf("Canvas/UI/Consigne"), "Normal");
    panel->SetVisibilityConsigne(false);
    kit.Frames(2);
    EXPECT_EQ(StateOf("Canvas/UI/Consigne"), "Hidden");
}

}  // namespace
