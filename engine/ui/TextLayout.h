#pragma once

#include <string>
#include <vector>

namespace eng {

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

// A deterministic stand-in for a font rasteriser, so that layout facts are the
// same on every machine and in every test. Every character advances half the
// font size, except wide East Asian characters, which advance the full size
// and may start a new line anywhere. A line is `fontSize * lineSpacing` high.
// Wrapping breaks after a space when it can and inside a word only when the
// word alone is wider than the box; spaces at the end of a line take no room.
// Recognised rich-text tags (b, i, color, size, material) take no room and
// are not characters; anything else in angle brackets is plain text.
TextLayoutResult LayoutText(const std::string& text, const TextLayoutSettings& settings);

float CharacterAdvance(char32_t codePoint, int fontSize);

}  // namespace eng
