/*
 * Starts an Xvfb server when neither DISPLAY nor WAYLAND_DISPLAY holds a non-empty value;
 * otherwise `server` stays null and the existing display serves.
 */
#include "app/envmap/OwnDisplay.h"

#include <cstdlib>

namespace envmaptool {

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

OwnDisplay::OwnDisplay() {
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return;
    server = std::make_unique<XvfbServer>("1280x720x24", false);
}

OwnDisplay::~OwnDisplay() = default;

}  // namespace envmaptool
