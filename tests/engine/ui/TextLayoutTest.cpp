#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using eng::HorizontalWrapMode;
using eng::LayoutText;
using eng::TextLayoutSettings;
using eng::VerticalWrapMode;

// Font size 10: a character advances 5 units, a line is 10 units high.
TextLayoutSettings Box(float width, float height) {
    TextLayoutSettings s;
    s.fontSize = 10;
    s.width = width;
    s.height = height;
    return s;
}

TEST(TextLayoutTest, WrapsAtSpacesAndInsideWordsOnlyWhenAWordIsTooLong) {
    struct Case {
        const char* text;
        float width;
        std::vector<int> lineStarts;
    };
    const std::vector<Case> cases{
        {"hello world", 100, {0}},                 // 55 units fit in one line
        {"hello world", 50, {0, 6}},               // "hello " then "world"
        {"hello world", 25, {0, 6}},               // each word fills a line exactly
        {"abcdefghij", 25, {0, 5}},                // one long word is cut by characters
        {"a\nb\n\nc", 100, {0, 2, 4, 5}},          // forced breaks, an empty line included
        {"trailing\n", 100, {0, 9}},               // a final break opens an empty last line
        {"", 100, {0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutText(c.text, Box(c.width, 1000)).lineStarts, c.lineStarts) << c.text << " at " << c.width;
    }
}

TEST(TextLayoutTest, TruncationHidesWholeLinesAndTheirCharacters) {
    const auto full = LayoutText("one two three", Box(25, 1000));
    EXPECT_EQ(full.lineStarts, (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(full.visibleCharacterCount, 13);
    EXPECT_FALSE(full.truncated);

    const auto cut = LayoutText("one two three", Box(25, 25));
    EXPECT_EQ(cut.lineStarts, (std::vector<int>{0, 4}));
    EXPECT_EQ(cut.visibleCharacterCount, 8);
    EXPECT_TRUE(cut.truncated);

    EXPECT_EQ(LayoutText("one", Box(25, 5)).visibleCharacterCount, 0);

    TextLayoutSettings overflow = Box(25, 5);
    overflow.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("one two three", overflow).visibleCharacterCount, 13);
}

TEST(TextLayoutTest, RichTextTagsTakeNoRoomButKeepTheirIndexes) {
    // Without the tags "ab cd" wraps after "ab " at width 15.
    const auto rich = LayoutText("<b>ab</b> <color=#ff0000>cd</color>", Box(15, 1000));
    EXPECT_EQ(rich.lineStarts, (std::vector<int>{0, 25}));
    EXPECT_EQ(rich.visibleCharacterCount, 5);

    TextLayoutSettings plain = Box(1000, 1000);
    plain.richText = false;
    EXPECT_EQ(LayoutText("<b>x</b>", plain).visibleCharacterCount, 8);
    // An unknown tag is text even with rich text on.
    EXPECT_EQ(LayoutText("<blink>", Box(1000, 1000)).visibleCharacterCount, 7);
}

TEST(TextLayoutTest, WideCharactersTakeAFullSizeAndMayStartAnyLine) {
    // Three ideographs of 10 units each in a 25-unit box: two per line.
    const auto layout = LayoutText("\u65e5\u672c\u8a9e\u3002", Box(25, 1000));
    EXPECT_EQ(layout.lineStarts, (std::vector<int>{0, 2}));
    EXPECT_EQ(layout.preferredWidth, 40.0f);
    // Indexes are UTF-16 units: a character outside the basic plane counts two.
    EXPECT_EQ(LayoutText("\U0001F600a", Box(1000, 1000)).visibleCharacterCount, 3);
}

TEST(TextLayoutTest, BestFitPicksTheLargestSizeThatShowsEverything) {
    TextLayoutSettings s = Box(60, 20);
    s.bestFit = true;
    s.minSize = 4;
    s.maxSize = 30;
    // "abcdef": 6 characters of size/2 on one line need size <= 20 and height size <= 20.
    EXPECT_EQ(LayoutText("abcdef", s).fontSize, 20);
    // Too much text for any size in range: the smallest one, cut off.
    s.maxSize = 5;
    s.minSize = 5;
    const auto tooLong = LayoutText(std::string(200, 'x'), s);
    EXPECT_EQ(tooLong.fontSize, 5);
    EXPECT_TRUE(tooLong.truncated);
}

TEST(TextLayoutTest, PreferredSizeIgnoresTheBoxWidthForTheWidth) {
    const auto layout = LayoutText("ab cd\nefg", Box(10, 1000));
    EXPECT_EQ(layout.preferredWidth, 25.0f);
    EXPECT_EQ(layout.preferredHeight, 40.0f);  // "ab ", "cd", "ef", "g" at width 10
    TextLayoutSettings noWrap = Box(10, 1000);
    noWrap.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("ab cd\nefg", noWrap).lineStarts, (std::vector<int>{0, 6}));
}

}  // namespace
