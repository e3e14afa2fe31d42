#pragma once

#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace eng {

// Keys by the names scripts and settings write them in: the enumerator's own
// spelling ("Return", "Tab", "LeftArrow", "A", "Alpha0", "F1"), case included.
// `None` and `Count` are no keys and have no name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

}  // namespace eng
