#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/runtime/Runtime.h"

namespace {

using app::ScriptRunner;
using State = ScriptRunner::State;

class ScriptRunnerTest : public testing::Test {
protected:
    app::PlayScript Parse(const std::string& text) {
        std::string error;
        auto script = app::ParsePlayScript(text, error);
        EXPECT_TRUE(script) << error;
        return script.value_or(app::PlayScript{});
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

TEST_F(ScriptRunnerTest, ALogWaitOnlyLooksPastTheLineThePreviousOneMatched) {
    eng::Console::Info("ready once");
    ScriptRunner runner(Parse("wait-log ready within 1\nwait-log ready within 1\n"), console);
    EXPECT_EQ(Run(runner), State::TimedOut);
    EXPECT_EQ(runner.Message(), "step 2 (line 2: wait-log ready within 1): timed out after 1 s: no console line holds "
                                "\"ready\"");
}

TEST_F(ScriptRunnerTest, AnObjectThatNeverAppearsTimesOutNamingTheStep) {
    ScriptRunner runner(Parse("wait 0.5\nwait-active MainRoot/Missing within 2\n"), console);
    EXPECT_EQ(Run(runner), State::TimedOut);
    EXPECT_EQ(runner.Message(),
              "step 2 (line 2: wait-active MainRoot/Missing within 2): timed out after 2 s: 'MainRoot/Missing' does "
              "not exist");
    EXPECT_NEAR(runtime.time.unscaledTime, 2.5, 1e-5);
}

TEST_F(ScriptRunnerTest, InputStepsWithoutTheirToolkitFailClearly) {
    root.CreateChild("Button");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tap MainRoot/Button", "step 1 (line 1: tap MainRoot/Button): tap needs the UI toolkit"},
        {"tap MainRoot/Gone", "step 1 (line 1: tap MainRoot/Gone): 'MainRoot/Gone' does not exist"},
        {"type hello", "step 1 (line 1: type hello): type needs the UI toolkit"},
        {"key Return", "step 1 (line 1: key Return): key needs the input system"},
    };
    for (const auto& [text, message] : cases) {
        ScriptRunner runner(Parse(text), console);
        EXPECT_EQ(Run(runner), State::Failed) << text;
        EXPECT_EQ(runner.Message(), message);
    }
}

TEST_F(ScriptRunnerTest, AScreenshotWithoutACameraIsReportedAndTheScriptGoesOn) {
    eng::ConsoleCapture capture;
    ScriptRunner runner(Parse("screenshot shot.png\nwait 0.1\n"), console);
    EXPECT_EQ(Run(runner), State::Succeeded);
    EXPECT_TRUE(capture.Contains("screenshot shot.png not taken: no camera"));
}

}  // namespace
