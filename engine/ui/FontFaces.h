#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace eng {

// The real font files behind a font resource, tried in order for each
// character (Latin and Cyrillic first, then the CJK face). Layout measures
// with the faces' own advances (font units scaled to the size, no hinting,
// no kerning), so the headless layout and the window place every character
// at the same place; the renderer rasterises the same glyphs.
class FontFaces {
public:
    struct GlyphRef {
        int face = 0;           // index into the files
        unsigned glyph = 0;     // glyph id in that face
    };

    // Opens every file; a failure names the file when one is unreadable.
    static Outcome<std::shared_ptr<const FontFaces>> Open(const std::vector<std::filesystem::path>& files);
    ~FontFaces();

    // The face and glyph that draw the character: the first face that has it,
    // else the first face's missing-glyph box.
    GlyphRef Find(char32_t codePoint) const;
    // The pen advance of the character at a font size, in the size's units.
    float Advance(char32_t codePoint, int fontSize) const;
    // Ascender and descender of the first face as fractions of the size
    // (the descender negative): where the baseline sits in a line.
    float Ascender() const { return ascender; }
    float Descender() const { return descender; }

    const std::vector<std::filesystem::path>& Files() const { return files; }

private:
    struct Face;
    FontFaces() = default;
    std::vector<std::filesystem::path> files;
    std::vector<std::unique_ptr<Face>> faces;
    float ascender = 0.8f;
    float descender = -0.2f;
};

}  // namespace eng
