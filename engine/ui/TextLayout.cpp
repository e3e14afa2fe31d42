/*
 * Breaks text into lines at a width, measures them and, for drawing, gives the characters their x.
 * Both entry points turn UTF-8 into UTF-16, then into glyphs with the tags dropped, and BreakLines
 * splits that list greedily by advance widths. LayoutText reports measurements and settles the
 * font size under best fit. PlaceText asks it for that size and repeats the breaking, so the two
 * agree only while both go through BreakLines and ShownLines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/FontFaces.h"
#include "engine/ui/Utf16.h"

namespace eng {

namespace {

// Slack for float rounding in widths and heights, so that text which exactly fills its box still
// fits.
constexpr float EPSILON = 0.001f;

struct Glyph {
    int index = 0;   // UTF-16 index of its first unit
    int units = 1;   // 1, or 2 for a surrogate pair
    char32_t codePoint = 0;
};

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Length in units of a recognised tag starting at `i` ('<'), or 0.
size_t RichTagLength(const std::u16string& text, size_t i) {
    static constexpr std::u16string_view names[] = {u"b", u"i", u"color", u"size", u"material"};
    const size_t close = text.find(u'>', i);
    if (close == std::u16string::npos) return 0;
    std::u16string_view body(text.data() + i + 1, close - i - 1);
    // Closing tags match by the same names once the slash is gone.
    if (!body.empty() && body.front() == u'/') body.remove_prefix(1);
    const size_t equals = body.find(u'=');
    const std::u16string_view name = body.substr(0, equals);
    // An equals sign with no value after it makes the whole thing plain text.
    if (equals != std::u16string_view::npos && equals + 1 == body.size()) return 0;
    for (const auto& known : names) {
        if (name == known) return close - i + 1;
    }
    return 0;
}

// Skipped tags leave gaps in the indexes, so a glyph's place in the list can differ from its
// index: behind a three-unit tag, glyph 0 has index 3.
std::vector<Glyph> Glyphs(const std::u16string& text, bool richText) {
    std::vector<Glyph> glyphs;
    glyphs.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == u'<') {
            if (const size_t tag = RichTagLength(text, i)) {
                i += tag;
                continue;
            }
        }
        Glyph g;
        g.index = static_cast<int>(i);
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            g.units = 2;
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            g.codePoint = 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        } else {
            g.codePoint = text[i];
        }
        i += g.units;
        glyphs.push_back(g);
    }
    return glyphs;
}

struct Line {
    size_t first = 0;  // glyph range [first, end)
    size_t end = 0;
    float width = 0.0f;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

float Advance(const FontFaces* faces, char32_t c, int fontSize) {
    return faces ? faces->Advance(c, fontSize) : CharacterAdvance(c, fontSize);
}

// Fills one line per pass of the outer loop and returns at least one, even for empty text; a final
// line break adds an empty last line. At size 10 without faces and a width of 20, "ab cd" would
// reach 25 at the d, so the line ends after the space with width 10 and "cd" starts the next.
std::vector<Line> BreakLines(const std::vector<Glyph>& glyphs, const FontFaces* faces, int fontSize, float maxWidth,
                             bool wrap) {
    std::vector<Line> lines;
    size_t start = 0;
    while (true) {
        Line line{start, start, 0.0f};
        float width = 0.0f;       // up to the last glyph, trailing spaces included
        float inkWidth = 0.0f;    // without trailing spaces
        size_t breakAfter = 0;    // glyph count of the line at the last break opportunity, 0 when none
        float breakInkWidth = 0.0f;
        size_t next = glyphs.size();
        bool ended = true;
        for (size_t i = start; i < glyphs.size(); ++i) {
            const char32_t c = glyphs[i].codePoint;
            if (c == U'\n') {
                line.end = i;
                next = i + 1;
                ended = false;
                break;
            }
            const float advance = Advance(faces, c, fontSize);
            // A space never triggers a wrap itself; its advance matters only when more ink follows
            // on the same line.
            if (IsSpace(c)) {
                width += advance;
                breakAfter = i + 1 - start;
                breakInkWidth = inkWidth;
                continue;
            }
            // The break falls before the wide character. The line's first glyph is left out, as
            // breaking there would leave the line empty.
            if (IsWide(c) && i > start) {
                breakAfter = i - start;
                breakInkWidth = inkWidth;
            }
            // Requiring i > start puts at least one glyph on a wrapped line; without it, a box
            // narrower than one character would loop forever.
            if (wrap && i > start && width + advance > maxWidth + EPSILON) {
                if (breakAfter > 0) {
                    line.end = start + breakAfter;
                    inkWidth = breakInkWidth;
                } else {
                    line.end = i;
                }
                // No glyph is skipped here, whereas a line break's own glyph belongs to no line.
                next = line.end;
                ended = false;
                break;
            }
            width += advance;
            inkWidth = width;
            line.end = i + 1;
        }
        // Spaces do not move line.end in the loop, so those at the very end of the text are taken
        // in here.
        if (ended) line.end = glyphs.size();
        // The width of a line broken at an opportunity excludes the spaces it ends with.
        line.width = inkWidth;
        lines.push_back(line);
        if (ended) break;
        start = next;
    }
    return lines;
}

// A line is shown only when its whole height fits: 14-high lines in a height of 30 give 2, since a
// third would need 42. A box lower than one line shows none.
size_t ShownLines(size_t count, const TextLayoutSettings& s, int fontSize) {
    if (s.verticalOverflow != VerticalWrapMode::Truncate) return count;
    const float lineHeight = static_cast<float>(fontSize) * s.lineSpacing;
    size_t shown = 0;
    while (shown < count && lineHeight * static_cast<float>(shown + 1) <= s.height + EPSILON) ++shown;
    return shown;
}

TextLayoutResult LayoutAtSize(const std::u16string& text, const std::vector<Glyph>& glyphs,
                              const TextLayoutSettings& s, int fontSize) {
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const FontFaces* faces = s.faces.get();
    const std::vector<Line> lines = BreakLines(glyphs, faces, fontSize, s.width, wrap);
    const float lineHeight = static_cast<float>(fontSize) * s.lineSpacing;

    TextLayoutResult result;
    result.fontSize = fontSize;
    // Lines cut off below are counted too, so this is the height the whole text needs.
    result.preferredHeight = lineHeight * static_cast<float>(lines.size());
    // Without wrapping, lines end only at line breaks, so the 0 width passed here has no effect.
    for (const Line& line : BreakLines(glyphs, faces, fontSize, 0.0f, false)) {
        result.preferredWidth = std::max(result.preferredWidth, line.width);
    }
    const size_t shown = ShownLines(lines.size(), s, fontSize);
    result.truncated = shown < lines.size();
    for (size_t k = 0; k < shown; ++k) {
        const Line& line = lines[k];
        // The first line starts at the text's start even behind a leading tag.
        const int start = k == 0 ? 0
                          : line.first < glyphs.size() ? glyphs[line.first].index
                                                       : static_cast<int>(text.size());
        result.lineStarts.push_back(start);
        // Trailing spaces count, and a surrogate pair counts as 2.
        for (size_t i = line.first; i < line.end; ++i) result.visibleCharacterCount += glyphs[i].units;
    }
    return result;
}

// With wrapping on, height alone decides, because BreakLines has already broken the text to the
// width.
bool Fits(const TextLayoutResult& r, const TextLayoutSettings& s) {
    if (r.truncated || r.preferredHeight > s.height + EPSILON) return false;
    return s.horizontalOverflow == HorizontalWrapMode::Wrap || r.preferredWidth <= s.width + EPSILON;
}

}  // namespace

// At size 14 a Latin letter takes 7 and a Hangul syllable 14.
float CharacterAdvance(char32_t codePoint, int fontSize) {
    const float size = static_cast<float>(fontSize);
    return IsWide(codePoint) ? size : size * 0.5f;
}

PlacedText PlaceText(const std::string& utf8, const TextLayoutSettings& settings) {
    const std::u16string text = ToUtf16(utf8);
    const std::vector<Glyph> glyphs = Glyphs(text, settings.richText);
    PlacedText placed;
    // Only the size is used, which best fit may have changed; the lines are then broken again at
    // that size.
    placed.fontSize = LayoutText(utf8, settings).fontSize;
    const FontFaces* faces = settings.faces.get();
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const std::vector<Line> lines = BreakLines(glyphs, faces, placed.fontSize, settings.width, wrap);
    const size_t shown = ShownLines(lines.size(), settings, placed.fontSize);
    // Blank lines stay as entries without glyphs, so an entry's position still tells its row.
    for (size_t k = 0; k < shown; ++k) {
        PlacedLine line;
        line.width = lines[k].width;
        // The spaces the line ends with are not drawn.
        size_t end = lines[k].end;
        while (end > lines[k].first && IsSpace(glyphs[end - 1].codePoint)) --end;
        float x = 0.0f;
        for (size_t i = lines[k].first; i < end; ++i) {
            const char32_t c = glyphs[i].codePoint;
            line.glyphs.push_back({glyphs[i].index, c, x});
            x += Advance(faces, c, placed.fontSize);
        }
        placed.lines.push_back(std::move(line));
    }
    return placed;
}

TextLayoutResult LayoutText(const std::string& utf8, const TextLayoutSettings& settings) {
    const std::u16string text = ToUtf16(utf8);
    const std::vector<Glyph> glyphs = Glyphs(text, settings.richText);
    if (!settings.bestFit) return LayoutAtSize(text, glyphs, settings, std::max(settings.fontSize, 0));

    // Best fit takes the largest whole size in [minSize, maxSize] at which
    // nothing is cut off, and the smallest size when none fits.
    const int low = std::max(1, std::min(settings.minSize, settings.maxSize));
    // Limits given the wrong way round collapse to the smaller: a minimum of 40 and a maximum of
    // 10 leave only 10.
    const int high = std::max(low, settings.maxSize);
    for (int size = high; size > low; --size) {
        TextLayoutSettings trial = settings;
        // The trial shows all lines, so Fits compares the full height; the layout returned uses
        // the caller's own overflow mode.
        trial.verticalOverflow = VerticalWrapMode::Overflow;
        if (Fits(LayoutAtSize(text, glyphs, trial, size), settings)) return LayoutAtSize(text, glyphs, settings, size);
    }
    return LayoutAtSize(text, glyphs, settings, low);
}

}  // namespace eng
