/*
 * Records immediate-mode drawing calls into one process-wide list instead of drawing them. Each
 * call appends a command, and begin/end pairs also maintain a stack of open groups that gives
 * every command its depth. Queued presses move through two lists: Press fills the one for the next
 * pass, BeginPass hands it over, and Button consumes entries from it. The recorded list survives
 * EndPass and is emptied only by the next BeginPass or by Reset.
 */
#include "engine/platform/Gui.h"

#include <algorithm>

#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {

struct GuiState {
    std::vector<GuiCommand> current;  // the pass drawn now, or the last one
    bool passOpen = false;
    std::vector<GuiCommandKind> open;  // the groups open now, innermost last
    std::vector<std::string> pressed;  // labels pressed for the next pass
    std::vector<std::string> pressing;  // labels that answer pressed in this pass
};

GuiState& State() {
    static GuiState state;
    return state;
}

const char* Name(GuiCommandKind kind) {
    switch (kind) {
        case GuiCommandKind::BeginArea: return "BeginArea";
        case GuiCommandKind::BeginScrollView: return "BeginScrollView";
        case GuiCommandKind::BeginHorizontal: return "BeginHorizontal";
        case GuiCommandKind::EndArea: return "EndArea";
        case GuiCommandKind::EndScrollView: return "EndScrollView";
        case GuiCommandKind::EndHorizontal: return "EndHorizontal";
        default: return "drawing";
    }
}

// The default covers BeginHorizontal, because only the three begin kinds are ever put on the stack
// of open groups.
GuiCommandKind EndOf(GuiCommandKind begin) {
    switch (begin) {
        case GuiCommandKind::BeginArea: return GuiCommandKind::EndArea;
        case GuiCommandKind::BeginScrollView: return GuiCommandKind::EndScrollView;
        default: return GuiCommandKind::EndHorizontal;
    }
}

// The returned reference is into the growing vector, so the caller must fill in the command before
// anything else is recorded.
GuiCommand& Record(GuiCommandKind kind) {
    GuiState& state = State();
    GuiCommand& command = state.current.emplace_back();
    command.kind = kind;
    command.depth = static_cast<int>(state.open.size());
    return command;
}

// Called after the begin command is recorded and matched by a pop before the end command is, so
// both carry the same depth: an outermost BeginArea gets 0, a label inside it 1, and its EndArea 0
// again.
void Open(GuiCommandKind kind) { State().open.push_back(kind); }

// Closes the innermost group when it is of the expected kind; anything else
// is a drawing fault of the caller, reported and ignored.
void Close(GuiCommandKind begin, GuiCommandKind end) {
    GuiState& state = State();
    // Only the innermost group is compared, so EndArea inside an open BeginHorizontal is refused
    // and both groups stay open.
    if (state.open.empty() || state.open.back() != begin) {
        Console::Error(std::string("Gui: ") + Name(end) + " without a matching " + Name(begin));
        return;
    }
    state.open.pop_back();
    Record(end);
}

}  // namespace

void Gui::BeginArea(GuiRect rect) {
    Record(GuiCommandKind::BeginArea).rect = rect;
    Open(GuiCommandKind::BeginArea);
}

void Gui::EndArea() { Close(GuiCommandKind::BeginArea, GuiCommandKind::EndArea); }

GuiVector Gui::BeginScrollView(GuiVector position, float width, float height) {
    GuiCommand& command = Record(GuiCommandKind::BeginScrollView);
    command.scroll = position;
    command.rect = {0, 0, width, height};
    Open(GuiCommandKind::BeginScrollView);
    return position;
}

void Gui::EndScrollView() { Close(GuiCommandKind::BeginScrollView, GuiCommandKind::EndScrollView); }

void Gui::BeginHorizontal() {
    Record(GuiCommandKind::BeginHorizontal);
    Open(GuiCommandKind::BeginHorizontal);
}

void Gui::EndHorizontal() { Close(GuiCommandKind::BeginHorizontal, GuiCommandKind::EndHorizontal); }

void Gui::Label(const std::string& text) { Record(GuiCommandKind::Label).text = text; }

void Gui::Box(GuiRect rect, const std::string& text) {
    GuiCommand& command = Record(GuiCommandKind::Box);
    command.rect = rect;
    command.text = text;
}

bool Gui::Button(const std::string& label, float minHeight, float maxWidth) {
    GuiCommand& command = Record(GuiCommandKind::Button);
    command.text = label;
    command.minHeight = minHeight;
    command.maxWidth = maxWidth;
    auto& pressing = State().pressing;
    // One entry is used up per hit: if two buttons share a label and it was pressed once, only the
    // one drawn first answers true.
    auto it = std::find(pressing.begin(), pressing.end(), label);
    if (it == pressing.end()) return false;
    pressing.erase(it);
    return true;
}

void Gui::BeginPass() {
    GuiState& state = State();
    if (state.passOpen) EndPass();
    state.passOpen = true;
    state.current.clear();
    state.open.clear();
    // Presses queued while this pass is drawn land in the emptied list and wait for the following
    // pass. The clear is needed because a moved-from vector has no guaranteed content.
    state.pressing = std::move(state.pressed);
    state.pressed.clear();
}

void Gui::EndPass() {
    GuiState& state = State();
    if (!state.open.empty()) {
        Console::Error(std::string("Gui: the pass ended with ") + Name(state.open.back()) + " still open");
        // Closes from the innermost group outwards; the kind passed is always the top of the
        // stack, so each turn removes one group and records its end command.
        while (!state.open.empty()) {
            GuiCommandKind begin = state.open.back();
            Close(begin, EndOf(begin));
        }
    }
    // A press whose button was not drawn in this pass is dropped here rather than carried over.
    state.pressing.clear();
    state.passOpen = false;
}

const std::vector<GuiCommand>& Gui::LastPass() { return State().current; }

std::uint64_t Gui::AttachToFrameLoop(Runtime& runtime) {
    // No EndPass hook is needed, since BeginPass first closes the pass left open by the previous
    // frame.
    return runtime.Hooks().Add(FrameStage::Animation, [] { BeginPass(); });
}

void Gui::Press(const std::string& label) { State().pressed.push_back(label); }

void Gui::Reset() { State() = GuiState{}; }

}  // namespace eng
