#include "app/PlayScript.h"

#include <gtest/gtest.h>

namespace {

using app::PlayStep;
using Kind = PlayStep::Kind;

TEST(PlayScriptTest, EveryStepKindParsesWithItsArgument) {
    const auto script = app::ParsePlayScript(R"(# comment line

wait 1.5
wait-active MainRoot/Canvas within 3
wait-log "Starting Game"
tap Canvas/UI/Login/Connect_Button
type "ada \"the\" tester@example.org"
key Return
screenshot shots/login.png
wait-text Loading/Gauge/Value "8/8" within 4
wait-text Login/Error "The files could not be downloaded."
)");
    ASSERT_TRUE(script) << script.error;
    struct Expected {
        Kind kind;
        std::string argument;
        double seconds;
        int line;
    };
    const std::vector<Expected> expected{
        {Kind::Wait, "", 1.5, 3},
        {Kind::WaitActive, "MainRoot/Canvas", 3.0, 4},
        {Kind::WaitLog, "Starting Game", PlayStep::DEFAULT_WITHIN, 5},
        {Kind::Tap, "Canvas/UI/Login/Connect_Button", 0, 6},
        {Kind::Type, "ada \"the\" tester@example.org", 0, 7},
        {Kind::Key, "Return", 0, 8},
        {Kind::Screenshot, "shots/login.png", 0, 9},
        {Kind::WaitText, "Loading/Gauge/Value", 4.0, 10},
        {Kind::WaitText, "Login/Error", PlayStep::DEFAULT_WITHIN, 11},
    };
    ASSERT_EQ(script->steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PlayStep& step = script->steps[i];
        EXPECT_EQ(step.kind, expected[i].kind) << i;
        EXPECT_EQ(step.argument, expected[i].argument) << i;
        EXPECT_EQ(step.seconds, expected[i].seconds) << i;
        EXPECT_EQ(step.line, expected[i].line) << i;
    }
    EXPECT_EQ(script->steps[1].source, "wait-active MainRoot/Canvas within 3");
    EXPECT_EQ(script->steps[7].text, "8/8");
    EXPECT_EQ(script->steps[8].text, "The files could not be downloaded.");
    EXPECT_EQ(script->steps[2].text, "") << "only a text wait has a text";
}

TEST(PlayScriptTest, BadLinesAreRefusedWithTheirNumber) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"jump 3", "line 1: unknown step 'jump'"},
        {"wait\n", "line 1: 'wait' takes one argument"},
        {"# ok\nwait soon", "line 2: 'soon' is not a number of seconds"},
        {"wait -1", "line 1: '-1' is not a number of seconds"},
        {"wait-log \"open", "line 1: a quoted text is not closed"},
        {"wait-active A within", "line 1: 'wait-active' takes one argument"},
        {"wait-active A within x", "line 1: 'x' is not a number of seconds"},
        {"tap \"\"", "line 1: 'tap' needs a non-empty argument"},
        {"tap A B", "line 1: 'tap' takes one argument"},
        {"key Enter", "line 1: 'Enter' is not a key name"},
        {"wait-text A", "line 1: 'wait-text' takes a path and a text"},
        {"wait-text A within 3", "line 1: 'wait-text' takes a path and a text"},
        {"wait-text A \"1/8\" within", "line 1: 'wait-text' takes a path and a text"},
        {"wait-text A \"1/8\" within x", "line 1: 'x' is not a number of seconds"},
    };
    for (const auto& [text, message] : cases) {
        auto script = app::ParsePlayScript(text);
        EXPECT_FALSE(script) << text;
        EXPECT_EQ(script.error, message) << text;
    }
}

}  // namespace
