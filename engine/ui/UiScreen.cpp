/*
 * Answers size queries by calling one process-wide source each time, so a source that reports a
 * new size is followed without any notice.
 */
#include "engine/ui/UiScreen.h"

namespace eng {

namespace {

constexpr glm::vec2 DEFAULT_SIZE{1920.0f, 1080.0f};

// Built on first use, whatever the static initialisation order.
UiScreen::Source& CurrentSource() {
    static UiScreen::Source source;
    return source;
}

}  // namespace

glm::vec2 UiScreen::Size() {
    const Source& source = CurrentSource();
    return source ? source() : DEFAULT_SIZE;
}

void UiScreen::SetSource(Source source) { CurrentSource() = std::move(source); }

void UiScreen::SetSize(glm::vec2 size) {
    CurrentSource() = [size] { return size; };
}

void UiScreen::Reset() { CurrentSource() = nullptr; }

}  // namespace eng
