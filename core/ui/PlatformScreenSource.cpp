/*
 * Registers a capture-free callback that casts the platform screen's width and height to a float
 * vector.
 */
#include "core/ui/PlatformScreenSource.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UiScreen.h"

namespace jyr::utils::ui {

void FollowPlatformScreen() {
    eng::UiScreen::SetSource([] {
        return glm::vec2(static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height()));
    });
}

}  // namespace jyr::utils::ui
