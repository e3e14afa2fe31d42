/*
 * Holds one process-wide size and density that the getters read directly. The setters check their
 * input and, on refusal, log an error and leave the old values in place.
 */
#include "engine/platform/Screen.h"

#include <string>

#include "engine/runtime/Console.h"

namespace eng {

namespace {
struct ScreenSettings {
    int width = 1920;
    int height = 1080;
    float dpi = 96.0f;
};

ScreenSettings& Settings() {
    static ScreenSettings settings;
    return settings;
}
}  // namespace

int Screen::Width() { return Settings().width; }
int Screen::Height() { return Settings().height; }
float Screen::Dpi() { return Settings().dpi; }

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Console::Error("Screen: refused resolution " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    Settings().width = width;
    Settings().height = height;
}

void Screen::SetDpi(float dpi) {
    // Negated so that NaN, for which every ordered comparison is false, is refused too; "dpi <= 0"
    // would let it through.
    if (!(dpi > 0.0f)) {
        Console::Error("Screen: refused density " + std::to_string(dpi));
        return;
    }
    Settings().dpi = dpi;
}

void Screen::Reset() { Settings() = ScreenSettings{}; }

}  // namespace eng
