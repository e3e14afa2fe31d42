/*
 * Turns glyphs into texture coordinates on demand: a lookup by file, glyph id and pixel size comes
 * first, and a miss opens the face, rasterises the glyph and copies its bitmap to the next free
 * place on the current shelf. Shelves fill left to right and stack along v. Running out of height
 * forgets the whole packing and starts again. A GL context must be current from construction to
 * destruction.
 */
#include "engine/render/GlyphAtlas.h"

#include <epoxy/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace eng {

struct GlyphAtlas::Faces {
    FT_Library library = nullptr;
    std::map<std::string, FT_Face> byFile;

    // A face that fails to open is stored as null, so a bad file is tried on disk once.
    FT_Face Open(const std::filesystem::path& file) {
        auto found = byFile.find(file.string());
        if (found != byFile.end()) return found->second;
        FT_Face face = nullptr;
        if (library && FT_New_Face(library, file.c_str(), 0, &face) != 0) face = nullptr;
        byFile.emplace(file.string(), face);
        return face;
    }

    // Faces belong to the library, so they are released before it.
    ~Faces() {
        for (auto& [file, face] : byFile) {
            if (face) FT_Done_Face(face);
        }
        if (library) FT_Done_FreeType(library);
    }
};

GlyphAtlas::GlyphAtlas() : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) != 0) faces->library = nullptr;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows of one-byte pixels need not be multiples of GL's default 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::vector<unsigned char> empty(static_cast<size_t>(SIZE) * SIZE, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, SIZE, SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    if (texture) glDeleteTextures(1, &texture);
}

// Glyph references and texture coordinates handed out earlier stop being valid here; the changed
// reset count is how a caller can tell.
void GlyphAtlas::Clear() {
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
    ++resets;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const std::filesystem::path& file, unsigned glyphId, int pixelSize) {
    const auto key = std::make_tuple(file.string(), glyphId, pixelSize);
    if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    Glyph glyph;
    FT_Face face = faces->Open(file);
    // One face serves several pixel sizes, so the size is set before each load. A width of 0 means
    // the same as the height.
    if (face && pixelSize > 0 && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Glyph(face, glyphId, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int width = static_cast<int>(bitmap.width);
        const int height = static_cast<int>(bitmap.rows);
        // A blank glyph such as a space takes no room. The size limit also ensures that a glyph
        // fits an emptied texture, so the retry below recurses once at most.
        if (width > 0 && height > 0 && width + 2 <= SIZE && height + 2 <= SIZE) {
            // One free pixel after each glyph keeps linear filtering from mixing neighbours. With
            // shelfX 2040 and width 10, 2051 exceeds 2048, so a new shelf starts; if the old one
            // was 20 high at y 0, it starts at y 21.
            if (shelfX + width + 1 > SIZE) {
                shelfX = 0;
                shelfY += shelfHeight + 1;
                shelfHeight = 0;
            }
            if (shelfY + height + 1 > SIZE) {
                Clear();
                return Get(file, glyphId, pixelSize);
            }
            std::vector<unsigned char> rows(static_cast<size_t>(width) * height);
            for (int y = 0; y < height; ++y) {
                // FreeType's rows lie pitch bytes apart, which may be more than the width, so they
                // are copied into tight rows.
                const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
                std::copy(source, source + width, rows.begin() + static_cast<ptrdiff_t>(y) * width);
            }
            glBindTexture(GL_TEXTURE_2D, texture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, width, height, GL_RED, GL_UNSIGNED_BYTE, rows.data());
            glyph.u0 = static_cast<float>(shelfX) / SIZE;
            glyph.v0 = static_cast<float>(shelfY) / SIZE;
            glyph.u1 = static_cast<float>(shelfX + width) / SIZE;
            glyph.v1 = static_cast<float>(shelfY + height) / SIZE;
            glyph.width = width;
            glyph.height = height;
            glyph.left = face->glyph->bitmap_left;
            glyph.top = face->glyph->bitmap_top;
            shelfX += width + 1;
            shelfHeight = std::max(shelfHeight, height);
        }
    }
    // Failed and blank glyphs are stored as well, with zero size, and are not rasterised again
    // until a clear.
    return glyphs.emplace(key, glyph).first->second;
}

}  // namespace eng
