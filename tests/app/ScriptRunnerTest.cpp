#include "app/ScriptRunner.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Collider.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"
#include "tests/engine/ui/UiTestObjects.h"

namespace {

using app::ScriptRunner;
using State = ScriptRunner::State;

class ScriptRunnerTest : public testing::Test {
protected:
    app::PlayScript Parse(const std::string& text) {
        auto script = app::ParsePlayScript(text);
        EXPECT_TRUE(script) << script.error;
        return script.ValueOr(app::PlayScript{});
    }

    // Ticks frames of 0.1 s until the runner ends; at most `frames` frames.
    State Run(ScriptRunner& runner, int frames = 200, const std::function<void(int)>& eachFrame = {}) {
        State state = runner.Update(runtime);
        for (int frame = 0; frame < frames && state == State::Running; ++frame) {
            runtime.Tick(0.1f);
            if (eachFrame) eachFrame(frame);
            state = runner.Update(runtime);
        }
        return state;
    }

    app::ConsoleTap console;
    eng::Runtime runtime;
    eng::SceneObject& root = eng::CreateObject("MainRoot");
};

TEST_F(ScriptRunnerTest, WaitsEndWhenTheirConditionHolds) {
    eng::SceneObject& panel = root.CreateChild("Panel");
    panel.SetActive(false);
    ScriptRunner runner(Parse("wait-active MainRoot/Panel within 5\nwait-log \"ready\" within 5\nwait 1\n"), console);
    std::vector<std::string> steps;
    const State state = Run(runner, 200, [&](int frame) {
        steps.push_back(runner.CurrentStepName().substr(0, 6));
        if (frame == 9) panel.SetActive(true);
        if (frame == 14) eng::Console::Info("the panel is ready");
    });
    EXPECT_EQ(state, State::Succeeded);
    ASSERT_GE(steps.size(), 16u);
    EXPECT_EQ(steps[9], "step 1");
    EXPECT_EQ(steps[10], "step 2") << "the panel became active in frame 10";
    EXPECT_EQ(steps[15], "step 3");
    EXPECT_NEAR(runtime.time.unscaledTime, 2.5, 1e-5) << "ready at 1.5 s, then a one-second wait";
}

// However many draws the frames before it took, a seed step starts the game's
// draws again from the same point.
TEST_F(ScriptRunnerTest, ASeedStepReplaysTheDrawsThatFollowIt) {
    std::vector<double> draws[2];
    for (int run = 0; run < 2; ++run) {
        for (int i = 0; i < run * 5; ++i) runtime.Random().Real(0.0, 1.0);
        ScriptRunner runner(Parse("seed 9\n"), console);
        ASSERT_EQ(Run(runner), State::Succeeded);
        for (int i = 0; i < 3; ++i) draws[run].push_back(runtime.Random().Real(0.0, 1.0));
    }
    EXPECT_EQ(draws[0], draws[1]);
}

TEST_F(ScriptRunnerTest, ALogWaitOnlyLooksPastTheLineThePreviousOneMatched) {
    eng::Console::Info("ready once");
    ScriptRunner runner(Parse("wait-log ready within 1\nwait-log ready within 1\n"), console);
    EXPECT_EQ(Run(runner), State::TimedOut);
    EXPECT_EQ(runner.Message(), "step 2 (line 2: wait-log ready within 1): timed out after 1 s: no console line holds "
                                "\"ready\"");
}

TEST_F(ScriptRunnerTest, ATextWaitReadsTheTextOfTheObjectOrOfAHiddenChild) {
    eng::SceneObject& gauge = root.CreateChild("Gauge");
    eng::SceneObject& value = gauge.CreateChild("Value");
    value.AddComponent<eng::Text>().text = "0/8";
    value.SetActive(false);  // a hidden count is still read
    ScriptRunner runner(Parse("wait-text MainRoot/Gauge \"8/8\" within 5\nwait-text MainRoot/Gauge/Value 8/8\n"),
                        console);
    std::vector<std::string> steps;
    const State state = Run(runner, 200, [&](int frame) {
        steps.push_back(runner.CurrentStepName().substr(0, 6));
        if (frame == 4) value.GetComponent<eng::Text>()->text = "8/8";
    });
    EXPECT_EQ(state, State::Succeeded);
    ASSERT_EQ(steps.size(), 5u) << "both waits end in the frame the text changed";
    EXPECT_EQ(steps[4], "step 1");
}

TEST_F(ScriptRunnerTest, ATextWaitThatTimesOutSaysWhatTheObjectShows) {
    root.CreateChild("Plain");
    root.CreateChild("Label").AddComponent<eng::Text>().text = "3/8";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"MainRoot/Missing", "'MainRoot/Missing' does not exist"},
        {"MainRoot/Plain", "'MainRoot/Plain' shows no text"},
        {"MainRoot/Label", "'MainRoot/Label' reads \"3/8\", not \"8/8\""},
    };
    for (const auto& [path, why] : cases) {
        ScriptRunner runner(Parse("wait-text " + path + " 8/8 within 1\n"), console);
        EXPECT_EQ(Run(runner), State::TimedOut) << path;
        EXPECT_EQ(runner.Message(),
                  "step 1 (line 1: wait-text " + path + " 8/8 within 1): timed out after 1 s: " + why);
    }
}

TEST_F(ScriptRunnerTest, AnObjectThatNeverAppearsTimesOutNamingTheStep) {
    ScriptRunner runner(Parse("wait 0.5\nwait-active MainRoot/Missing within 2\n"), console);
    EXPECT_EQ(Run(runner), State::TimedOut);
    EXPECT_EQ(runner.Message(),
              "step 2 (line 2: wait-active MainRoot/Missing within 2): timed out after 2 s: 'MainRoot/Missing' does "
              "not exist");
    EXPECT_NEAR(runtime.time.unscaledTime, 2.5, 1e-5);
}

// A screen-space canvas under MainRoot with a name field and an Ok button,
// and the event system the runner's taps go through.
class ScriptRunnerUiTest : public ScriptRunnerTest {
protected:
    ScriptRunnerUiTest() {
        eng::ResetModules();
        eng::InstallModules(runtime);
        eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        root.AddComponent<eng::Canvas>();

        eng::SceneObject& nameBox = Box(root, "Name", {100, 100}, {300, 40});
        nameBox.AddComponent<eng::Image>();
        eng::Text& label = Box(nameBox, "Text", {0, 0}, {300, 40}).AddComponent<eng::Text>();
        label.raycastTarget = false;
        field = &nameBox.AddComponent<eng::InputField>();
        field->textComponent = eng::Ref<eng::Text>(label);
        field->onSubmit.Add(eng::HandlerKey::Explicit(this), [this](std::string text) { journal.push_back("submit " + text); }).Release();

        eng::SceneObject& ok = Box(root, "Ok", {500, 100}, {200, 40});
        ok.AddComponent<eng::Image>();
        ok.AddComponent<eng::Button>().onClick.Add(eng::HandlerKey::Explicit(this), [this] { journal.push_back("Ok"); }).Release();
    }
    ~ScriptRunnerUiTest() override { eng::ResetModules(); }

    static eng::SceneObject& Box(eng::SceneObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        eng::SceneObject& box = parent.CreateChild(name);
        eng::RectTransform& rect = eng::RectTransform::Of(box);
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = min;
        rect.sizeDelta = size;
        return box;
    }

    eng::InputField* field = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ScriptRunnerUiTest, InputStepsReachTheUiAsThePlayersInputWould) {
    ScriptRunner runner(Parse("tap MainRoot/Name\ntype \"Ada L\"\nkey Return\ntap MainRoot/Ok\n"), console);
    EXPECT_EQ(Run(runner, 20), State::Succeeded) << runner.Message();
    EXPECT_EQ(field->GetText(), "Ada L");
    EXPECT_EQ(journal, (std::vector<std::string>{"submit Ada L", "Ok"}));
    // Each tap: the mouse arrives, presses, releases; the text and the key each take their frames.
    EXPECT_NEAR(runtime.time.unscaledTime, 0.1 * (3 + 1 + 2 + 3), 1e-5);
}

TEST_F(ScriptRunnerUiTest, InputStepsThatCannotDoWhatTheySayFailNamingWhy) {
    root.CreateChild("Plain");
    Box(root, "Bare", {1000, 100}, {100, 40});  // a rectangle without a graphic takes no pointer
    eng::SceneObject& cover = Box(root, "Cover", {450, 50}, {400, 200});  // drawn over Ok
    cover.AddComponent<eng::Image>();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tap MainRoot/Gone", "'MainRoot/Gone' does not exist"},
        {"tap MainRoot/Plain", "'MainRoot/Plain' is neither a UI object nor in the world"},
        {"tap MainRoot/Bare", "nothing at the centre of 'MainRoot/Bare' takes the pointer"},
        {"tap MainRoot/Ok", "'MainRoot/Ok' is covered by 'MainRoot/Cover'"},
        {"touch-tap MainRoot/Ok", "'MainRoot/Ok' is covered by 'MainRoot/Cover'"},
        {"touch-tap MainRoot/Bare", "nothing at the centre of 'MainRoot/Bare' takes the pointer"},
        {"tap 1050,120", "nothing at 1050,120 takes the pointer"},
        {"type hello", "nothing is selected to type into"},
    };
    for (const auto& [text, why] : cases) {
        ScriptRunner runner(Parse(text), console);
        EXPECT_EQ(Run(runner, 20), State::Failed) << text;
        EXPECT_EQ(runner.Message(), "step 1 (line 1: " + text + "): " + why);
    }
    EXPECT_TRUE(journal.empty());

    // A button takes the selection when tapped, but no typed text.
    cover.SetActive(false);
    ScriptRunner runner(Parse("tap MainRoot/Ok\ntype hello"), console);
    EXPECT_EQ(Run(runner, 20), State::Failed);
    EXPECT_EQ(runner.Message(), "step 2 (line 2: type hello): 'MainRoot/Ok' is selected and takes no typed text");
    EXPECT_EQ(journal, (std::vector<std::string>{"Ok"}));

    // A screen point presses whatever lies there: the cover over Ok, then Ok once the cover is gone.
    journal.clear();
    cover.SetActive(true);
    cover.AddComponent<eng::Button>().onClick.Add(eng::HandlerKey::Explicit(this), [this] { journal.push_back("Cover"); }).Release();
    for (const char* text : {"tap 600,120", "touch-tap 600,120"}) {
        ScriptRunner point(Parse(text), console);
        EXPECT_EQ(Run(point, 20), State::Succeeded) << text << ": " << point.Message();
    }
    cover.SetActive(false);
    ScriptRunner uncovered(Parse("tap 600,120"), console);
    EXPECT_EQ(Run(uncovered, 20), State::Succeeded) << uncovered.Message();
    EXPECT_EQ(journal, (std::vector<std::string>{"Cover", "Cover", "Ok"}));
}

// A slider from 0 to 100 along x 100..500 under MainRoot: the drag presses
// on it, moves along it frame by frame and releases; the slider follows the
// pointer the whole way as it would a player's mouse.
TEST_F(ScriptRunnerUiTest, ADragPressesMovesAlongAndReleasesBetweenAnObjectAndAScreenPoint) {
    eng::SceneObject& zoom = Box(root, "Zoom", {100, 300}, {400, 40});
    zoom.AddComponent<eng::Image>();
    eng::Slider& slider = zoom.AddComponent<eng::Slider>();
    slider.SetMaxValue(100.0f);
    std::vector<float> seen;
    slider.onValueChanged.Add(eng::HandlerKey::Explicit(this), [&](float value) { seen.push_back(value); }).Release();

    ScriptRunner runner(Parse("drag MainRoot/Zoom 500,320\ndrag 460,310 MainRoot/Ok\n"), console);
    EXPECT_EQ(Run(runner, 40), State::Succeeded) << runner.Message();
    // Pressed at the centre (50), nudged 30 px (57.5), four moves to the
    // end; then pressed at 90, nudged 30 px toward Ok's centre, moved a
    // quarter of the way there (98.75), past the slider's end from there on.
    const std::vector<float> expected{50.0f, 57.5f, 62.5f, 75.0f, 87.5f, 100.0f, 90.0f, -1.0f, 98.75f, 100.0f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] >= 0.0f) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
    }
    EXPECT_GT(seen[7], 90.0f);
    EXPECT_LT(seen[7], 97.5f) << "30 px along a slanted way move the slider by less than 7.5";
    EXPECT_TRUE(journal.empty()) << "a drag that ends over a button is no click on it";
    EXPECT_FALSE(eng::Input::State().GetMouseButton(0)) << "released";
}

// The touch steps go through the input state with one finger, as a phone's
// player would: the button takes the finger's tap, the slider follows the
// finger's drag as it follows the mouse's, and no mouse is ever seen.
TEST_F(ScriptRunnerUiTest, TouchStepsTapAndDragWithAFingerInsteadOfTheMouse) {
    eng::SceneObject& zoom = Box(root, "Zoom", {100, 300}, {400, 40});
    zoom.AddComponent<eng::Image>();
    eng::Slider& slider = zoom.AddComponent<eng::Slider>();
    slider.SetMaxValue(100.0f);
    std::vector<float> seen;
    slider.onValueChanged.Add(eng::HandlerKey::Explicit(this), [&](float value) { seen.push_back(value); }).Release();
    std::vector<int> fingersDown;

    ScriptRunner runner(Parse("touch-tap MainRoot/Ok\ntouch-drag MainRoot/Zoom 500,320\n"), console);
    EXPECT_EQ(Run(runner, 40,
                  [&](int) {
                      const eng::InputState& input = eng::Input::State();
                      fingersDown.push_back(input.GetTouchCount() > 0 ? input.GetTouch(0)->fingerId : -1);
                  }),
              State::Succeeded)
        << runner.Message();
    EXPECT_EQ(journal, (std::vector<std::string>{"Ok"}));
    const std::vector<float> expected{50.0f, 57.5f, 62.5f, 75.0f, 87.5f, 100.0f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
    EXPECT_FALSE(eng::Input::State().IsMousePresent()) << "a touch step moves no mouse";
    EXPECT_EQ(std::count(fingersDown.begin(), fingersDown.end(), 0), 2 + 7) << "tap: down, up; drag: down to up";
    runtime.Tick(0.1f);
    EXPECT_EQ(eng::Input::State().GetTouchCount(), 0) << "the finger is lifted";
}

TEST_F(ScriptRunnerUiTest, ADragThatCannotStartWhereItSaysFailsNamingWhy) {
    Box(root, "Cover", {450, 50}, {400, 200}).AddComponent<eng::Image>();  // drawn over Ok
    root.CreateChild("Plain");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"drag MainRoot/Gone 10,10", "'MainRoot/Gone' does not exist"},
        {"drag MainRoot/Plain 10,10", "'MainRoot/Plain' is neither a UI object nor in the world"},
        {"drag MainRoot/Ok 10,10", "'MainRoot/Ok' is covered by 'MainRoot/Cover'"},
        {"drag 10,10 MainRoot/Gone", "'MainRoot/Gone' does not exist"},
        {"touch-drag MainRoot/Ok 10,10", "'MainRoot/Ok' is covered by 'MainRoot/Cover'"},
        {"touch-drag 10,10 MainRoot/Plain", "'MainRoot/Plain' is neither a UI object nor in the world"},
    };
    for (const auto& [text, why] : cases) {
        ScriptRunner runner(Parse(text), console);
        EXPECT_EQ(Run(runner, 20), State::Failed) << text;
        EXPECT_EQ(runner.Message(), "step 1 (line 1: " + text + "): " + why);
    }
    // Ending over the covered button is fine: only the press has to land.
    ScriptRunner runner(Parse("drag 10,10 MainRoot/Ok"), console);
    EXPECT_EQ(Run(runner, 20), State::Succeeded) << runner.Message();
}

// A main camera at the origin looking down +z, with a card on a canvas
// placed in the world to its right and a crate of the 3D world to its left,
// both ten units ahead: a tap names them by path and lands where the camera
// shows them, so their own handlers take it as a player's tap would.
class ScriptRunnerWorldTest : public ScriptRunnerUiTest {
protected:
    ScriptRunnerWorldTest() {
        camera.mainCamera = true;
        camera.Object().AddComponent<eng::PhysicsRaycaster>();

        eng::Transform::Of(card).localPosition = {3, 0, 10};
        eng::Transform::Of(card).localScale = glm::vec3(0.01f);
        card.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
        eng::RectTransform::Of(card).sizeDelta = {100, 100};
        card.AddComponent<eng::GraphicRaycaster>();
        eng::SceneObject& back = uitest::MakeBox(card, "Back", {0, 0}, {100, 100});
        back.AddComponent<eng::Button>().onClick.Add(eng::HandlerKey::Explicit(this), [this] { journal.push_back("Card"); }).Release();

        eng::Transform::Of(crate).localPosition = {-3, 0, 10};
        crate.AddComponent<uitest::EventRecorder>(journal, "Crate");
        eng::SceneObject& body = crate.CreateChild("Body");
        eng::Transform::Of(body);
        body.AddComponent<eng::BoxCollider>().size = glm::vec3(2.0f);

        // A marker above them: an object of the world holding its canvas below it.
        eng::Transform::Of(marker).localPosition = {0, 3, 10};
        eng::SceneObject& face = marker.CreateChild("Face");
        eng::Transform::Of(face).localScale = glm::vec3(0.01f);
        face.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
        eng::RectTransform::Of(face).sizeDelta = {100, 100};
        face.AddComponent<eng::GraphicRaycaster>();
        eng::SceneObject& icon = uitest::MakeBox(face, "Icon", {0, 0}, {100, 100});
        icon.AddComponent<eng::Button>().onClick.Add(eng::HandlerKey::Explicit(this), [this] { journal.push_back("Marker"); }).Release();
        runtime.Tick(0.1f);
    }

    eng::Camera& camera = eng::CreateObject("MainCamera").AddComponent<eng::Camera>();
    eng::SceneObject& card = eng::CreateObject("Card");
    eng::SceneObject& crate = eng::CreateObject("Crate");
    eng::SceneObject& marker = eng::CreateObject("Marker");
};

TEST_F(ScriptRunnerWorldTest, ATapOnAnObjectInTheWorldLandsWhereTheCameraShowsIt) {
    ScriptRunner runner(Parse("tap Card/Back\ntap Crate\ntap Marker\ntouch-tap Card/Back\n"), console);
    EXPECT_EQ(Run(runner, 20), State::Succeeded) << runner.Message();
    EXPECT_EQ(journal.front(), "Card");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Marker"), journal.end()) << "the marker's canvas below it";
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Crate.click"), journal.end()) << "the crate's own handler";
    EXPECT_EQ(journal.back(), "Card") << "a finger taps the card as the mouse does";
}

TEST_F(ScriptRunnerWorldTest, ATapOnAnObjectInTheWorldThatCannotBeReachedFailsNamingWhy) {
    // Halfway to the crate on the camera's line of sight to it, the card
    // takes the pointer meant for the crate.
    eng::Transform::Of(card).localPosition = {-1.5f, 0, 5};
    runtime.Tick(0.1f);
    ScriptRunner covered(Parse("tap Crate"), console);
    EXPECT_EQ(Run(covered, 20), State::Failed);
    EXPECT_EQ(covered.Message(), "step 1 (line 1: tap Crate): 'Crate' is covered by 'Card/Back'");

    // Behind the camera, and beside what it shows: 20 units to the right at
    // 10 ahead, where the 60-degree view is 10.26 units wide each side.
    const std::vector<std::pair<glm::vec3, std::string>> places{
        {{0, 0, -10}, "is behind the camera"},
        {{20, 0, 10}, "is off the screen at 2831,540"},
    };
    for (const auto& [place, why] : places) {
        eng::Transform::Of(card).localPosition = place;
        eng::Transform::Of(crate).localPosition = place;
        runtime.Tick(0.1f);
        for (const char* path : {"Card/Back", "Crate"}) {
            ScriptRunner unreachable(Parse(std::string("tap ") + path), console);
            EXPECT_EQ(Run(unreachable, 20), State::Failed) << path;
            EXPECT_EQ(unreachable.Message(), std::string("step 1 (line 1: tap ") + path + "): '" + path + "' " + why);
        }
    }

    camera.SetEnabled(false);
    for (const char* path : {"Card/Back", "Crate"}) {
        ScriptRunner unseen(Parse(std::string("tap ") + path), console);
        EXPECT_EQ(Run(unseen, 20), State::Failed) << path;
        EXPECT_EQ(unseen.Message(), std::string("step 1 (line 1: tap ") + path + "): no camera shows '" + path + "'");
    }
    EXPECT_TRUE(journal.empty());
}

// The waits for an object to leave and for a text: each ends when its
// condition holds, and a wrong path or a text that never comes times out
// saying what was there instead.
TEST_F(ScriptRunnerTest, WaitsForAnInactiveObjectAndForATextSayWhatTheyFound) {
    eng::SceneObject& panel = root.CreateChild("Panel");
    eng::Text& value = panel.CreateChild("Value").AddComponent<eng::Text>();
    value.text = "5";
    ScriptRunner runner(Parse("wait-text MainRoot/Panel/Value 2 within 5\nwait-inactive MainRoot/Panel within 5\n"),
                        console);
    const State state = Run(runner, 200, [&](int frame) {
        if (frame == 4) value.text = "2";
        if (frame == 9) panel.SetActive(false);
    });
    EXPECT_EQ(state, State::Succeeded) << runner.Message();
    EXPECT_NEAR(runtime.time.unscaledTime, 1.0, 1e-5);

    const std::vector<std::pair<std::string, std::string>> cases{
        {"wait-inactive MainRoot/Gone within 1", "'MainRoot/Gone' does not exist"},
        {"wait-inactive MainRoot within 1", "'MainRoot' is still active"},
        {"wait-text MainRoot/Gone 2 within 1", "'MainRoot/Gone' does not exist"},
    };
    for (const auto& [text, why] : cases) {
        ScriptRunner timed(Parse(text), console);
        EXPECT_EQ(Run(timed), State::TimedOut) << text;
        EXPECT_EQ(timed.Message(), "step 1 (line 1: " + text + "): timed out after 1 s: " + why);
    }
    panel.SetActive(true);
    ScriptRunner wrong(Parse("wait-text MainRoot/Panel/Value \"50 000\" within 1"), console);
    EXPECT_EQ(Run(wrong), State::TimedOut);
    EXPECT_EQ(wrong.Message(),
              "step 1 (line 1: wait-text MainRoot/Panel/Value \"50 000\" within 1): timed out after 1 s: "
              "'MainRoot/Panel/Value' reads \"2\", not \"50 000\"");
}

TEST_F(ScriptRunnerTest, ATapWithoutAnEventSystemFailsClearly) {
    ScriptRunner runner(Parse("tap MainRoot"), console);
    EXPECT_EQ(Run(runner), State::Failed);
    EXPECT_EQ(runner.Message(), "step 1 (line 1: tap MainRoot): no event system is running to deliver the tap");
}

TEST_F(ScriptRunnerTest, AScreenshotWithoutACameraIsReportedAndTheScriptGoesOn) {
    eng::ConsoleCapture capture;
    ScriptRunner runner(Parse("screenshot shot.png\nwait 0.1\n"), console);
    EXPECT_EQ(Run(runner), State::Succeeded);
    EXPECT_TRUE(capture.Contains("screenshot shot.png not taken: no camera"));
}

}  // namespace
