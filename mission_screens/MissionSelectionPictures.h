#pragma once

#include <string>

namespace jyr::views {

// Whether a picture exists for that sprite path ("Gui_Assets/Profils/Mission4")
// among the assets, as an SVG source or a PNG. The mission screens keep the
// template's picture when it does not.
bool MissionPictureExists(const std::string& spritePath);

}  // namespace jyr::views
