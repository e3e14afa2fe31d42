/*
 * Feeds play scripts as text to the parser and compares what comes back with tables written by
 * hand. One test parses a single script that uses each step word in the table and checks the
 * resulting steps field by field, in script order. The other gives the parser one faulty script at
 * a time and expects the exact error text, including the line number. Nothing is executed here, so
 * no runtime, scene or console is needed.
 */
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
wait-inactive Canvas/UI/Login within 2
wait-text Canvas/UI/Hours/Value "50 000" within 4
wait-text Canvas/UI/Hours/Value ""
drag Canvas/UI/Zoom/Slider 960.5,-40
drag 10,20 Canvas/UI/Zoom/Button+
type "ada \"the\" tester@example.org"
key Return
screenshot shots/login.png
seed 42
touch-tap Canvas/UI/Map/Pin
touch-drag Canvas/Deck/Card 900,540
)");
    // A failed parse has no script to look into, so the test must end here rather than go on to
    // the steps.
    ASSERT_TRUE(script) << script.error;
    struct Expected {
        Kind kind;
        std::string argument;
        std::string second;
        // The length of a plain wait, or the limit of a conditional one: the number after
        // "within", else DEFAULT_WITHIN. Steps that take no time hold 0.
        double seconds;
        int line;
    };
    // Rows stand in script order because they are matched by index. The seed row has empty texts,
    // since its number is kept in a field of its own and checked after the loop.
    const std::vector<Expected> expected{
        {Kind::Wait, "", "", 1.5, 3},
        {Kind::WaitActive, "MainRoot/Canvas", "", 3.0, 4},
        {Kind::WaitLog, "Starting Game", "", PlayStep::DEFAULT_WITHIN, 5},
        {Kind::Tap, "Canvas/UI/Login/Connect_Button", "", 0, 6},
        {Kind::WaitInactive, "Canvas/UI/Login", "", 2.0, 7},
        {Kind::WaitText, "Canvas/UI/Hours/Value", "50 000", 4.0, 8},
        {Kind::WaitText, "Canvas/UI/Hours/Value", "", PlayStep::DEFAULT_WITHIN, 9},
        {Kind::Drag, "Canvas/UI/Zoom/Slider", "960.5,-40", 0, 10},
        {Kind::Drag, "10,20", "Canvas/UI/Zoom/Button+", 0, 11},
        {Kind::Type, "ada \"the\" tester@example.org", "", 0, 12},
        {Kind::Key, "Return", "", 0, 13},
        {Kind::Screenshot, "shots/login.png", "", 0, 14},
        {Kind::Seed, "", "", 0, 15},
        {Kind::TouchTap, "Canvas/UI/Map/Pin", "", 0, 16},
        {Kind::TouchDrag, "Canvas/Deck/Card", "900,540", 0, 17},
    };
    ASSERT_EQ(script->steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PlayStep& step = script->steps[i];
        EXPECT_EQ(step.kind, expected[i].kind) << i;
        EXPECT_EQ(step.argument, expected[i].argument) << i;
        EXPECT_EQ(step.second, expected[i].second) << i;
        // Exact comparison works because 1.5, 2, 3 and 4 have exact binary forms.
        EXPECT_EQ(step.seconds, expected[i].seconds) << i;
        EXPECT_EQ(step.line, expected[i].line) << i;
    }
    EXPECT_EQ(script->steps[12].seed, 42u);
    // The source text is kept as written, limit included; the runner quotes it in its failure
    // messages.
    EXPECT_EQ(script->steps[1].source, "wait-active MainRoot/Canvas within 3");
}

TEST(PlayScriptTest, BadLinesAreRefusedWithTheirNumber) {
    // "within" sets a limit only as the second-to-last word: "A within x" fails on the number x,
    // while "A within" and "A within 2 more" count as too many arguments.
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
        {"drag A", "line 1: 'drag' takes two arguments"},
        {"drag A B C", "line 1: 'drag' takes two arguments"},
        {"drag A \"\"", "line 1: 'drag' needs a non-empty argument"},
        {"drag 10 A", "line 1: '10' is not a screen point X,Y"},
        {"drag A 10,2,3", "line 1: '10,2,3' is not a screen point X,Y"},
        {"touch-tap", "line 1: 'touch-tap' takes one argument"},
        {"touch-drag A", "line 1: 'touch-drag' takes two arguments"},
        {"touch-drag A \"\"", "line 1: 'touch-drag' needs a non-empty argument"},
        {"touch-drag 10 A", "line 1: '10' is not a screen point X,Y"},
        {"wait-text A", "line 1: 'wait-text' takes two arguments"},
        {"wait-text A B within", "line 1: 'wait-text' takes two arguments"},
        {"seed -4", "line 1: '-4' is not a seed (a whole number of 0 or more)"},
        {"seed", "line 1: 'seed' takes one argument"},
        {"wait-inactive A within 2 more", "line 1: 'wait-inactive' takes one argument"},
    };
    for (const auto& [text, message] : cases) {
        auto script = app::ParsePlayScript(text);
        // EXPECT lets the remaining cases run after a mismatch, and the printed script text tells
        // which one failed.
        EXPECT_FALSE(script) << text;
        EXPECT_EQ(script.error, message) << text;
    }
}

}  // namespace
