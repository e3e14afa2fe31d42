#pragma once

namespace jyr::utils::ui {

// Makes the UI's screen size the platform screen's (the runner's --screen, a
// window's size), read afresh at each use, so the layouts and the screen-ratio
// helpers see every change of it.
void FollowPlatformScreen();

}  // namespace jyr::utils::ui
