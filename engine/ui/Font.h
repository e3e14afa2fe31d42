#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace eng {

// A font as the UI sees it: a name that texts refer to. Glyphs come with the
// desktop front-end (the layout model does not depend on them); until then a
// font resource is a small text file "<resource path>.font" (its content, a
// note for the people who ship it, is not read). The font's name is its file
// name, so "Fonts/ARIALUNI" is the font "ARIALUNI".
class Font {
public:
    static constexpr std::string_view KIND = "font";
    static std::vector<std::string> Extensions() { return {".font"}; }
    static Outcome<std::shared_ptr<Font>> Read(const std::filesystem::path& file);

    // The font at the resource path ("Fonts/ARIALUNI") of the current
    // runtime's resources; null, with a logged error naming the path, when it
    // is missing or unreadable.
    static std::shared_ptr<const Font> Load(std::string_view resourcePath);

    explicit Font(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

private:
    std::string name;
};

}  // namespace eng
