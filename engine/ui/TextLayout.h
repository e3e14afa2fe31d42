#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class FontFaces;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
    int fontSize = 14;
    float lineSpacing = 1.0f;
    float width = 160.0f;
    float height = 30.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // The real font's metrics; without them the fixed-advance model below.
    std::shared_ptr<const FontFaces> faces;
};

// What the layout of a text found. Indexes and counts are UTF-16 code units
// of the text as given (rich-text tags included in the indexes, never in the
// counts).
struct TextLayoutResult {
    int fontSize = 0;                // the size used (best fit may pick another)
    std::vector<int> lineStarts;     // first character index of each shown line (the first is 0)
    int visibleCharacterCount = 0;   // characters on the shown lines, line breaks excluded
    float preferredWidth = 0.0f;     // widest line without wrapping
    float preferredHeight = 0.0f;    // height of all lines at the width given
    bool truncated = false;          // some lines did not fit the height
};

// Lays a text out in its box. With a font's faces every character advances
// by the face's own metrics; without them (a font resource that names no
// files) by a deterministic model: half the font size, the full size for wide
// East Asian characters. Either way wide East Asian characters may start a
// new line anywhere. A line is `fontSize * lineSpacing` high.
// Wrapping breaks after a space when it can and inside a word only when the
// word alone is wider than the box; spaces at the end of a line take no room.
// Recognised rich-text tags (b, i, color, size, material) take no room and
// are not characters; anything else in angle brackets is plain text.
TextLayoutResult LayoutText(const std::string& text, const TextLayoutSettings& settings);

float CharacterAdvance(char32_t codePoint, int fontSize);

// Where the characters of the shown lines go, for drawing: the same line
// breaks and advances as `LayoutText`. x is from the line's left edge;
// trailing spaces and line breaks are left out.
struct PlacedGlyph {
    int index = 0;  // UTF-16 index in the text as given
    char32_t codePoint = 0;
    float x = 0.0f;
};
struct PlacedLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0.0f;
};
struct PlacedText {
    int fontSize = 0;
    std::vector<PlacedLine> lines;
};
PlacedText PlaceText(const std::string& text, const TextLayoutSettings& settings);

}  // namespace eng
