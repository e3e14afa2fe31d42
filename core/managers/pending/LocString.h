#pragma once

#include <string>

namespace jyr::views {

// PENDING: a placeholder kept in core/managers/pending so the registry builds
// while the game data layer is written elsewhere; it is replaced by that
// layer's type when the branches meet.
//
// A displayed text and its translator id.
struct LocString {
    std::string content;
    std::string id;
};

}  // namespace jyr::views
