/*
 * Checks the editing rules behind a text field: which characters a content type keeps, how the
 * length limit counts, what a password shows and how the caret and selection move. Text goes in
 * and comes out as UTF-8, while caret positions and the limit count UTF-16 units.
 */
#include "engine/ui/TextEditing.h"

#include <gtest/gtest.h>

namespace {

using eng::ContentType;
using eng::TextEditing;

// A limit of 0 means no limit: the content type cases use it and lose no characters to length.
TextEditing Field(ContentType type, int limit = 0) {
    TextEditing field;
    field.contentType = type;
    field.characterLimit = limit;
    return field;
}

TEST(TextEditingTest, ContentTypesHoldForTypedAndSetText) {
    struct Case {
        ContentType type;
        const char* input;
        const char* kept;
    };
    // Characters that break a rule are dropped one by one and the rest is kept. A minus counts
    // only in front, a second decimal point goes, and an address loses a repeated dot or @. In
    // these literals a hex escape swallows any hex digits after it, so a letter from a to f must
    // not directly follow \xA9.
    const std::vector<Case> cases{
        {ContentType::Standard, "Any text: \xC3\xA9!", "Any text: \xC3\xA9!"},
        {ContentType::Standard, "two\nlines", "twolines"},
        {ContentType::IntegerNumber, "-12a3-4.5", "-12345"},
        {ContentType::IntegerNumber, "1-2", "12"},
        {ContentType::DecimalNumber, "-1.2.3x", "-1.23"},
        {ContentType::Alphanumeric, "ab_c 12\xC3\xA9", "abc12"},
        {ContentType::Pin, "12ab34", "1234"},
        {ContentType::EmailAddress, "ann..lee@@mail.org Z", "ann.lee@mail.orgZ"},
        {ContentType::EmailAddress, "a+b@x\xC3\xA9.io", "a+b@x.io"},
    };
    for (const Case& c : cases) {
        TextEditing typed = Field(c.type);
        typed.Insert(c.input);
        EXPECT_EQ(typed.TextUtf8(), c.kept) << "typed " << c.input;

        TextEditing set = Field(c.type);
        set.SetText(c.input);
        EXPECT_EQ(set.TextUtf8(), c.kept) << "set " << c.input;
    }
}

TEST(TextEditingTest, CharacterLimitCountsUtf16UnitsForTypedAndSetText) {
    TextEditing field = Field(ContentType::Standard, 4);
    field.SetText("abcdef");
    EXPECT_EQ(field.TextUtf8(), "abcd");
    EXPECT_FALSE(field.Insert("x"));
    field.Backspace();
    // An emoji needs two units; with one unit free it does not fit, a letter does.
    EXPECT_FALSE(field.Insert("\U0001F600"));
    EXPECT_TRUE(field.Insert("z"));
    EXPECT_EQ(field.TextUtf8(), "abcz");

    // Typing over a selection frees its room first.
    field.SetCaret(1);
    // The second argument keeps the selection's other end at 1, so "bc" is selected. Replacing it
    // with "XY" leaves the length at the limit of 4.
    field.SetCaret(3, true);
    EXPECT_TRUE(field.Insert("XY"));
    EXPECT_EQ(field.TextUtf8(), "aXYz");
}

TEST(TextEditingTest, PasswordsShowOneStarPerCharacter) {
    TextEditing field = Field(ContentType::Password);
    field.SetText("p\xC3\xA9ss\U0001F600");
    EXPECT_EQ(field.TextUtf8(), "p\xC3\xA9ss\U0001F600");
    // The five characters are six UTF-16 units and nine UTF-8 bytes, so counting either of those
    // would show too many stars.
    EXPECT_EQ(field.DisplayText(), "*****");
    EXPECT_EQ(Field(ContentType::Standard).DisplayText(), "");
}

TEST(TextEditingTest, CaretAndSelectionEditing) {
    TextEditing field;
    field.SetText("a\U0001F600b");
    EXPECT_EQ(field.GetCaretPosition(), 4);
    // From 4 the caret goes to 3, before "b"; the next step skips both units of the emoji.
    field.MoveLeft(false);
    field.MoveLeft(false);  // over the pair in one step
    EXPECT_EQ(field.GetCaretPosition(), 1);
    field.SetCaret(2);      // inside the pair: moved before it
    EXPECT_EQ(field.GetCaretPosition(), 1);
    // Delete removes the whole pair after the caret, never half of it.
    field.Delete();
    EXPECT_EQ(field.TextUtf8(), "ab");

    field.MoveHome(false);
    field.MoveEnd(true);
    EXPECT_EQ(field.SelectionStart(), 0);
    EXPECT_EQ(field.SelectionEnd(), 2);
    field.MoveLeft(false);  // collapses to the selection's start
    EXPECT_EQ(field.GetCaretPosition(), 0);
    EXPECT_FALSE(field.Backspace());
    field.SelectAll();
    EXPECT_TRUE(field.Backspace());
    EXPECT_EQ(field.TextUtf8(), "");
}

}  // namespace
