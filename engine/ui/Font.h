#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Outcome.h"
#include "engine/ui/FontFaces.h"

namespace eng {

// A font as the UI sees it: a name that texts refer to, and the real font
// files that draw and measure it. A font resource is a small text file
// "<resource path>.font": each line "face <file>" names a font file (an
// absolute path, or one relative to the resource), tried in order for each
// character; '#' starts a comment. A resource that names no face measures
// with the layout's fixed-advance model. The font's name is its file name, so
// "Fonts/ARIALUNI" is the font "ARIALUNI".
class Font {
public:
    static constexpr std::string_view KIND = "font";
    static std::vector<std::string> Extensions() { return {".font"}; }
    static Outcome<std::shared_ptr<Font>> Read(const std::filesystem::path& file);

    // The font at the resource path ("Fonts/ARIALUNI") of the current
    // runtime's resources; null, with a logged error naming the path, when it
    // is missing or unreadable.
    static std::shared_ptr<const Font> Load(std::string_view resourcePath);

    // The faces of the font a text names ("ARIALUNI", under "Fonts/") in the
    // current runtime's resources; null, quietly, when there is no runtime,
    // no such resource or it names no face: the text then measures with the
    // fixed-advance model.
    static std::shared_ptr<const FontFaces> FacesNamed(std::string_view fontName);

    explicit Font(std::string name, std::shared_ptr<const FontFaces> faces = nullptr)
        : name(std::move(name)), faces(std::move(faces)) {}

    const std::string& Name() const { return name; }
    // Null when the resource names no face.
    const std::shared_ptr<const FontFaces>& Faces() const { return faces; }

private:
    std::string name;
    std::shared_ptr<const FontFaces> faces;
};

}  // namespace eng
