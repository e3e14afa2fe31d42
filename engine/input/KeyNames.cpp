/*
 * Translates between keys and their names through one table, where a key's numeric value is the
 * index of its name. Going from name to key scans the table, and going from key to name indexes it
 * directly, so both depend on the table keeping the enumerators' order.
 */
#include "engine/input/KeyNames.h"

#include <array>

namespace eng {

namespace {

// In the order of the enumerators, from `None` up to `Count`.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> NAMES{
    "None", "Backspace", "Tab", "Return", "Escape", "Space", "Delete", "KeypadEnter", "UpArrow", "DownArrow",
    "RightArrow", "LeftArrow", "Home", "End", "PageUp", "PageDown", "LeftShift", "RightShift", "LeftControl", "RightControl", "A", "B",
    "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X",
    "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// A missing name would leave the last entry empty and fail here, while one too many would not fit
// the array.
static_assert(NAMES.back() == "F12", "one name per key, in the enumerators' order");

}  // namespace

// The scan starts at 1 so that the text "None" finds nothing.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (size_t i = 1; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    // The range check also covers `Count` and values cast from outside the enum.
    if (key == KeyCode::None || index >= NAMES.size()) return {};
    return NAMES[index];
}

}  // namespace eng
