#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace eng {

// Glyphs rasterised by FreeType into one single-channel texture, packed in
// shelves. A glyph is rasterised once per face, glyph id and pixel size; when
// the texture is full it is emptied and refilled from the glyphs asked for
// next, so a long session never runs out of room.
class GlyphAtlas {
public:
    static constexpr int SIZE = 2048;

    struct Glyph {
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates
        int width = 0, height = 0;              // bitmap pixels
        int left = 0, top = 0;                  // bitmap origin from the pen, y up
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph of `file`'s face; an empty glyph (no bitmap) when the file or
    // glyph cannot be rasterised.
    const Glyph& Get(const std::filesystem::path& file, unsigned glyph, int pixelSize);
    unsigned Texture() const { return texture; }
    // How many times the texture was emptied to make room.
    int Resets() const { return resets; }

private:
    struct Faces;
    void Clear();
    std::unique_ptr<Faces> faces;
    std::map<std::tuple<std::string, unsigned, int>, Glyph> glyphs;
    unsigned texture = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int resets = 0;
};

}  // namespace eng
