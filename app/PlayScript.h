#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace app {

// One input of a play script. A script has one step a line; blank lines and
// lines starting with '#' are skipped; a text with blanks is written in
// double quotes (\" and \\ inside them stand for " and \):
//
//   wait 1.5                              seconds of unscaled frame time
//   wait-active MainRoot/Canvas within 10 an object at a path is active
//   wait-log "Starting Game" within 10    a console line holds the text
//   wait-text Canvas/Gauge/Value "8/8" within 10   the object's text reads so
//   tap Canvas/UI/Login/Connect_Button    the mouse presses and releases over its centre
//   type "ada@example.org"                into the focused input field
//   key Return                            a key's name as eng::KeyCode spells it
//   screenshot shots/login.png
//
// A wait without "within" gives up after DEFAULT_WITHIN seconds. A text wait
// reads the first Text component of the object and its descendants, inactive
// ones included (a hidden gauge keeps its count).
struct PlayStep {
    enum class Kind { Wait, WaitActive, WaitLog, WaitText, Tap, Type, Key, Screenshot };

    static constexpr double DEFAULT_WITHIN = 10.0;

    Kind kind;
    std::string argument;  // path, text, key name or file
    std::string text;      // wait-text: the text the object must show
    double seconds = 0.0;  // wait: how long; wait-active, wait-log, wait-text: the limit
    int line = 0;
    std::string source;  // the line as written, for messages
};

struct PlayScript {
    std::vector<PlayStep> steps;
};

// Parses a script; the first bad line fails it ("line 3: ...").
eng::Outcome<PlayScript> ParsePlayScript(const std::string& text);

}  // namespace app
