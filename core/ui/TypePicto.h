#pragma once

#include <cstdint>

namespace jyr::views {

// The pictogram of the shared information popup. The mission rules name it
// when they ask for the popup, so it lives apart from the popup's view.
enum class TypePicto : std::int32_t { Deck = 0, Turn = 1, Appetence = 2 };

}  // namespace jyr::views
