/*
 * Opens font files through HarfBuzz and measures characters with them. Open loads each file in the
 * given order and takes the line metrics from the first; Advance then asks Find which face has the
 * character and scales that face's advance to the font size.
 */
#include "engine/ui/FontFaces.h"

#include <hb.h>

namespace eng {

// HarfBuzz reads the cmap and the horizontal metrics of each face; its font
// is kept at the em's own scale so advances are exact font units.
struct FontFaces::Face {
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    float unitsPerEm = 1000.0f;

    // Releases in reverse order of creation. The null checks matter when Open fails midway and
    // drops a partly filled Face.
    ~Face() {
        if (font) hb_font_destroy(font);
        if (face) hb_face_destroy(face);
        if (blob) hb_blob_destroy(blob);
    }
};

FontFaces::~FontFaces() = default;

Outcome<std::shared_ptr<const FontFaces>> FontFaces::Open(const std::vector<std::filesystem::path>& files) {
    using Result = Outcome<std::shared_ptr<const FontFaces>>;
    std::shared_ptr<FontFaces> result(new FontFaces());
    result->files = files;
    for (const auto& file : files) {
        auto face = std::make_unique<Face>();
        face->blob = hb_blob_create_from_file_or_fail(file.c_str());
        if (!face->blob) {
            return Result::Failure("cannot read the font file " + file.string());
        }
        face->face = hb_face_create(face->blob, 0);
        // HarfBuzz gives an empty face, not null, for data it cannot use, so the glyph count tells
        // whether this is a font.
        if (hb_face_get_glyph_count(face->face) == 0) {
            return Result::Failure("not a font file: " + file.string());
        }
        face->unitsPerEm = static_cast<float>(hb_face_get_upem(face->face));
        face->font = hb_font_create(face->face);
        const int upem = static_cast<int>(face->unitsPerEm);
        hb_font_set_scale(face->font, upem, upem);
        result->faces.push_back(std::move(face));
    }
    if (!result->faces.empty()) {
        hb_font_extents_t extents{};
        const Face& first = *result->faces.front();
        if (hb_font_get_h_extents(first.font, &extents)) {
            // Stored as a fraction of the em, so it fits any font size: 1900 units in an em of
            // 2000 give 0.95.
            result->ascender = static_cast<float>(extents.ascender) / first.unitsPerEm;
            result->descender = static_cast<float>(extents.descender) / first.unitsPerEm;
        }
    }
    return Result::Success(std::move(result));
}

FontFaces::GlyphRef FontFaces::Find(char32_t codePoint) const {
    for (size_t i = 0; i < faces.size(); ++i) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(faces[i]->font, codePoint, &glyph)) return {static_cast<int>(i), glyph};
    }
    // No face has the character: glyph 0 of the first face, the font's missing-glyph shape, stands
    // in.
    return {0, 0};
}

float FontFaces::Advance(char32_t codePoint, int fontSize) const {
    // Find returns face 0 even when there are no faces, so this check must come before the index
    // below.
    if (faces.empty()) return 0.0f;
    const GlyphRef ref = Find(codePoint);
    const Face& face = *faces[static_cast<size_t>(ref.face)];
    const hb_position_t units = hb_font_get_glyph_h_advance(face.font, ref.glyph);
    // An advance of 1024 units in an em of 2048 at font size 16 gives 8.
    return static_cast<float>(units) * static_cast<float>(fontSize) / face.unitsPerEm;
}

}  // namespace eng
