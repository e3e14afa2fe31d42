#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/runtime/Outcome.h"

namespace app {

// One input of a play script. A script has one step a line; blank lines and
// lines starting with '#' are skipped; a text with blanks is written in
// double quotes (\" and \\ inside them stand for " and \):
//
//   wait 1.5                              seconds of unscaled frame time
//   wait-active MainRoot/Canvas within 10 an object at a path is active
//   wait-log "Starting Game" within 10    a console line holds the text
//   wait-inactive MainRoot/Popup within 5 an existing object is inactive
//   wait-text Canvas/Hours/Value "5"      an object's text reads exactly this
//   tap Canvas/UI/Login/Connect_Button    the mouse presses and releases over its centre;
//                                         an object in the world (a 3D object, or a UI
//                                         object on a canvas placed in the world) is
//                                         tapped where its camera shows it
//   tap 300,950                           or at a screen point X,Y in pixels, over
//                                         whatever takes the pointer there
//   drag Canvas/Slider/Handle 900,540     the mouse presses at one end, moves to the other
//                                         and releases there; an end is an object's
//                                         centre or a screen point X,Y in pixels
//   touch-tap Canvas/UI/Map/Pin           as tap, with a finger: it goes down over the
//                                         centre and lifts there
//   touch-drag Canvas/Deck/Card 900,540   as drag, with a finger that goes down, moves
//                                         and lifts
//   type "ada@example.org"                into the focused input field
//   key Return                            a key's name as eng::KeyCode spells it
//   screenshot shots/login.png
//   seed 3                                the game's random draws start again from this
//                                         seed, so what follows replays however long
//                                         the waits before it took
//
// A wait without "within" gives up after DEFAULT_WITHIN seconds; a wait for a
// text takes it after the text ("wait-text PATH TEXT within 5") and reads the
// first Text component of the object and its descendants, inactive ones
// included (a hidden gauge keeps its count).
struct PlayStep {
    enum class Kind {
        Wait,
        WaitActive,
        WaitInactive,
        WaitLog,
        WaitText,
        Tap,
        Drag,
        TouchTap,
        TouchDrag,
        Type,
        Key,
        Screenshot,
        Seed
    };

    static constexpr double DEFAULT_WITHIN = 10.0;

    Kind kind;
    std::string argument;  // path, text, key name or file; where a drag starts
    std::string second;  // wait-text: the text; drag: where it ends
    double seconds = 0.0;  // wait: how long; the other waits: the limit
    int line = 0;
    std::string source;  // the line as written, for messages
    std::uint64_t seed = 0;  // seed: the seed
};

struct PlayScript {
    std::vector<PlayStep> steps;
};

// "960,540" as a screen point; nothing when the text is not two numbers
// with a comma between them.
std::optional<glm::vec2> ParseScreenPoint(const std::string& text);

// Parses a script; the first bad line fails it ("line 3: ...").
eng::Outcome<PlayScript> ParsePlayScript(const std::string& text);

}  // namespace app
