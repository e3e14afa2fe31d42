#pragma once

#include <string>

namespace jyr::views {

// A displayed text and its translator id. A content of "ERROR" marks a text
// that was not found.
struct LocString {
    std::string content;
    std::string id;

    LocString() = default;
    // A content alone has no known translator id.
    explicit LocString(std::string content) : content(std::move(content)), id("ERROR") {}
    LocString(std::string content, std::string id) : content(std::move(content)), id(std::move(id)) {}

    bool operator==(const LocString&) const = default;
};

}  // namespace jyr::views
