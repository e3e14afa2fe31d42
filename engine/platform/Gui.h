#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Runtime;

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const GuiRect&) const = default;
};

struct GuiVector {
    float x = 0, y = 0;
    bool operator==(const GuiVector&) const = default;
};

enum class GuiCommandKind {
    BeginArea,
    EndArea,
    BeginScrollView,
    EndScrollView,
    BeginHorizontal,
    EndHorizontal,
    Label,
    Box,
    Button,
};

// One drawing call of a pass, with the nesting depth it was made at.
struct GuiCommand {
    GuiCommandKind kind;
    std::string text;
    GuiRect rect;      // areas and boxes; scroll views: width and height
    GuiVector scroll;  // scroll views: the position drawn
    float minHeight = 0, maxWidth = 0;  // buttons; 0 means no limit
    int depth = 0;
};

// Immediate-mode drawing for developer panels. The frame loop opens a pass,
// components draw into it, and the pass is closed; headless, nothing is
// shown: the calls are recorded so tests and the runner can read the last
// pass. Buttons report a press queued with Press for the next pass.
class Gui {
public:
    static void BeginArea(GuiRect rect);
    static void EndArea();
    // Answers the position to keep; nothing scrolls headless, so it is the one given.
    static GuiVector BeginScrollView(GuiVector position, float width, float height);
    static void EndScrollView();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void Label(const std::string& text);
    static void Box(GuiRect rect, const std::string& text);
    // True in the pass after Press was called with this label.
    static bool Button(const std::string& label, float minHeight = 0, float maxWidth = 0);

    // A pass: BeginPass ends the previous pass if it is still open and starts
    // an empty one; EndPass closes the groups left open and reports them.
    static void BeginPass();
    static void EndPass();
    // The calls of the pass being drawn, or of the last one once it is over.
    static const std::vector<GuiCommand>& LastPass();

    // Makes the runtime begin a pass each frame right before its late updates
    // and drawing hooks; the pass then stays readable until the next frame's.
    // Answers the hook's id.
    static std::uint64_t AttachToFrameLoop(Runtime& runtime);

    // Makes the next pass's button with this label answer pressed, once.
    static void Press(const std::string& label);

    static void Reset();
};

}  // namespace eng
