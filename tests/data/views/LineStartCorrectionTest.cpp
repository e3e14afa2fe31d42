/*
 * Checks CorrectLineStarts, which inserts line breaks so that a closing mark does not open a line
 * just because the text wrapped there. It learns where lines start from a layout callback that
 * returns UTF-16 offsets, and BoxOfWidth supplies such a callback for a box with a fixed number of
 * columns. Each inserted break can shift the lines after it, so the callback may be asked several
 * times for one text.
 */
#include "data/views/LineStartCorrection.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

namespace {

using namespace jyr::views;

// Line starts count UTF-16 units, so lengths and breaks have to be measured on this form and not
// on the UTF-8 bytes.
std::u16string ToUtf16(const std::string& text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    return std::u16string(unicode.getBuffer(), static_cast<std::size_t>(unicode.length()));
}

// A box `width` characters wide: a line ends at a line break or when full.
LineStartsOf BoxOfWidth(int width, int* layouts = nullptr) {
    // Both captures are copies, so the function can outlive this call, but the counter behind
    // layouts must live as long as the function is used.
    return [width, layouts](const std::string& text) {
        if (layouts) ++*layouts;
        std::u16string units = ToUtf16(text);
        std::vector<int> starts;
        if (units.empty()) return starts;
        starts.push_back(0);
        int column = 0;
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (units[i] == u'\n') {
                // A break at the very end opens no line, as no character follows it.
                if (i + 1 < units.size()) starts.push_back(static_cast<int>(i + 1));
                column = 0;
                continue;
            }
            // The second half of a surrogate pair takes no column of its own.
            if (units[i] >= 0xDC00 && units[i] <= 0xDFFF) continue;
            // The check comes before the unit is counted, so a text that just fills the box has
            // one line: at width 4, the fifth character is the first to start a new one.
            if (column == width) {
                starts.push_back(static_cast<int>(i));
                column = 0;
            }
            ++column;
        }
        return starts;
    };
}

TEST(LineStartCorrectionTest, AMarkAtALineStartTakesThePreviousCharacterAlong) {
    struct Case {
        const char* name;
        std::string text;
        int width;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"full stop", "\u4E00\u4E8C\u4E09\u56DB\u3002\u4E94", 4, "\u4E00\u4E8C\u4E09\n\u56DB\u3002\u4E94"},
        {"closing bracket", "\u4E00\u4E8C\u4E09\u56DB\u300D", 4, "\u4E00\u4E8C\u4E09\n\u56DB\u300D"},
        {"katakana middle dot", "\u30A2\u30A4\u30A6\u30FB", 3, "\u30A2\u30A4\n\u30A6\u30FB"},
        {"opening bracket stays", "\u4E00\u4E8C\u4E09\u56DB\u300C\u4E94", 4, "\u4E00\u4E8C\u4E09\u56DB\u300C\u4E94"},
        {"no mark", "\u4E00\u4E8C\u4E09\u56DB\u4E94", 4, "\u4E00\u4E8C\u4E09\u56DB\u4E94"},
        {"every line", "\u4E00\u4E8C\u4E09\u3001\u56DB\u4E94\u516D\u4E03\u3002", 3,
         "\u4E00\u4E8C\n\u4E09\u3001\u56DB\u4E94\u516D\n\u4E03\u3002"},
        {"after an explicit break", "\u4E00\n\u3002\u4E8C", 4, "\u4E00\n\u3002\u4E8C"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorrectLineStarts(c.text, BoxOfWidth(c.width)), c.expected) << c.name;
    }
}

TEST(LineStartCorrectionTest, NothingShownNothingChanged) {
    // No line starts at all, as for a text that is not displayed, leaves the text as it was.
    auto hidden = [](const std::string&) { return std::vector<int>{}; };
    EXPECT_EQ(CorrectLineStarts("\u4E00\u3002", hidden), "\u4E00\u3002");
    EXPECT_EQ(CorrectLineStarts("", BoxOfWidth(3)), "");
    // A layout that reports a second line starting at the very beginning.
    auto confused = [](const std::string&) { return std::vector<int>{0, 0}; };
    // The mark sits at offset 0 and has no character before it to take along, so no break may be
    // added.
    EXPECT_EQ(CorrectLineStarts("\u3002\u4E00", confused), "\u3002\u4E00");
}

TEST(LineStartCorrectionTest, APathologicallyNarrowBoxStillEnds) {
    // One character per line: every mark starts a line, and moving the
    // character before it never helps.
    const std::string text = "\u4E00\u3002\u4E8C\u3001\u3001\u3001\u4E09\u3002\u3002";
    const std::size_t original = ToUtf16(text).size();
    int layouts = 0;
    std::string corrected = CorrectLineStarts(text, BoxOfWidth(1, &layouts));
    std::u16string units = ToUtf16(corrected);
    auto breaks = static_cast<std::size_t>(std::count(units.begin(), units.end(), u'\n'));
    // At most one break per original unit: the text has 9 units, so there are at most 9 breaks,
    // and 10 layouts allow for one final pass.
    EXPECT_LE(breaks, original);
    // Breaks account for the whole growth in length, so nothing else was inserted.
    EXPECT_EQ(units.size(), original + breaks);
    EXPECT_LE(layouts, static_cast<int>(original) + 1);
    // The text itself is never lost or reordered.
    units.erase(std::remove(units.begin(), units.end(), u'\n'), units.end());
    EXPECT_EQ(units, ToUtf16(text));
    EXPECT_NE(units.front(), u'\n');
}

TEST(LineStartCorrectionTest, ACharacterOutsideTheBasicPlaneMovesWhole) {
    // U+20000 is two UTF-16 units; the break goes before both.
    const std::string text = "\u4E00\u4E8C\U00020000\u3002";
    EXPECT_EQ(CorrectLineStarts(text, BoxOfWidth(3)), "\u4E00\u4E8C\n\U00020000\u3002");
}

TEST(LineStartCorrectionTest, ForbiddenMarks) {
    for (char16_t mark : {u'\u3001', u'\u3002', u'\u3005', u'\u3009', u'\u300B', u'\u300D', u'\u300F', u'\u3011',
                          u'\u3015', u'\u3017', u'\u3019', u'\u301B', u'\u301F', u'\u303D', u'\u30FB'}) {
        EXPECT_TRUE(IsForbiddenLineStart(mark)) << static_cast<int>(mark);
    }
    // Opening brackets, the ideographic space and ordinary letters may start a line.
    for (char16_t open : {u'\u3008', u'\u300A', u'\u300C', u'\u300E', u'\u3010', u'\u3014', u'\u3016', u'\u3018',
                          u'\u301A', u'\u3000', u'\u303E', u'A'}) {
        EXPECT_FALSE(IsForbiddenLineStart(open)) << static_cast<int>(open);
    }
}

}  // namespace
