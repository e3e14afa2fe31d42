#pragma once

#include <string>

namespace jyr::views {

// A displayed text and its translator id; "ERROR" marks a missing text.
// NOTE: the localisation layer owns this type; this copy is the same record
// and gives way to that layer's header once it is in the build.
struct LocString {
    std::string content;
    std::string id;
};

}  // namespace jyr::views
