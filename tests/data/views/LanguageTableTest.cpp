/*
 * Checks the functions that give a language's name, ISO code and font, and the text preparation
 * that depends on the language. Some languages need the ARIALUNI font, and the others keep the
 * font name that the caller passes in as saved. The fixture's log shows which calls reported an
 * unsupported language.
 */
#include "data/views/LanguageTable.h"

#include <gtest/gtest.h>

#include "tests/kit/DataTestKit.h"

namespace {

using namespace jyr::views;

using LanguageTableTest = datatest::DataTest;

// Also makes values that have no enumerator, such as 16 or -1, which the out-of-range test needs.
Loc_Language Language(int number) { return static_cast<Loc_Language>(number); }

TEST_F(LanguageTableTest, CodesNamesAndFontsOfEveryLanguage) {
    struct Row {
        const char* name;
        const char* iso;
        bool arialUni;
    };
    // Rows must stay in the numeric order of the enum, because row i is compared with language
    // number i.
    const std::vector<Row> rows{
        {"English", "en", false}, {"Chinese", "zh", true},   {"German", "de", false},     {"French", "fr", false},
        {"Italian", "it", false}, {"Korean", "ko", true},    {"Bahasa", "id", true},      {"Polish", "pl", true},
        {"Czech", "cs", true},    {"Japanese", "ja", true},  {"Spanish", "es", false},    {"Russian", "ru", true},
        {"Romanian", "ro", true}, {"Hungarian", "hu", true}, {"Portuguese", "po", false},
        {"Brazilian_Portuguese", "br_po", false},
    };
    ASSERT_EQ(rows.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(GetLangInString(Language(i)), row.name);
        EXPECT_EQ(GetLangInISOFormat(Language(i)), row.iso) << row.name;
        EXPECT_EQ(IsLanguageOnArialUni(Language(i)), row.arialUni) << row.name;
        EXPECT_EQ(GetNameFontByLanguage(Language(i), "Saved_Font"), row.arialUni ? "ARIALUNI" : "Saved_Font")
            << row.name;
    }
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(LanguageTableTest, ANumberOutsideTheLanguagesKeepsTheSavedFont) {
    // 16 is the first number past the last language. Such numbers get the code xx and no special
    // font, so the saved font comes back instead of an empty name.
    for (int number : {16, 31, 40, -1}) {
        EXPECT_EQ(GetLangInISOFormat(Language(number)), "xx") << number;
        EXPECT_FALSE(IsLanguageOnArialUni(Language(number))) << number;
        EXPECT_EQ(GetNameFontByLanguage(Language(number), "Saved_Font"), "Saved_Font") << number;
    }
    EXPECT_TRUE(log->ContainsError("Language not supported 16"));
    EXPECT_TRUE(log->ContainsError("Language not supported -1"));
}

TEST_F(LanguageTableTest, AFontSwitchesByLanguageAndBack) {
    // The saved name is passed in unchanged each time, so going back to English returns it even
    // after Russian gave ARIALUNI.
    std::string font = "Saved_Font";
    std::vector<std::string> shown;
    for (Loc_Language language : {Loc_Language::English, Loc_Language::Russian, Loc_Language::English}) {
        shown.push_back(GetNameFontByLanguage(language, font));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Saved_Font", "ARIALUNI", "Saved_Font"}));
}

TEST_F(LanguageTableTest, TextsAreAdaptedForChineseAndJapanese) {
    // The plain space becomes U+00A0, the no-break space, at which a line does not wrap.
    EXPECT_EQ(PrepareContentForLanguage("A B", Loc_Language::Chinese), "A\u00A0B");
    EXPECT_EQ(PrepareContentForLanguage("A B", Loc_Language::English), "A B");
    // Korean shares the ARIALUNI font with Chinese but keeps its spaces, so font and text
    // adaptation are separate choices.
    EXPECT_EQ(PrepareContentForLanguage("A B", Loc_Language::Korean), "A B");
    // Full-width letters, digits and the ideographic space fold to their plain forms first.
    EXPECT_EQ(PrepareContentForLanguage("\uFF21\uFF22\u3000\uFF11 \u30AC", Loc_Language::Japanese),
              "AB\u00A01\u00A0\u30AC");
    // Half-width KA followed by the half-width voiced sound mark composes into the single
    // character GA, so two characters become one.
    EXPECT_EQ(PrepareContentForLanguage("\uFF76\uFF9E", Loc_Language::Japanese), "\u30AC");
    EXPECT_EQ(PrepareContentForLanguage("<b>\u6771 \u4EAC</b>", Loc_Language::Chinese), "<b>\u6771\u00A0\u4EAC</b>");
    EXPECT_TRUE(NeedsLineStartCorrection(Loc_Language::Japanese));
    EXPECT_TRUE(NeedsLineStartCorrection(Loc_Language::Chinese));
    EXPECT_FALSE(NeedsLineStartCorrection(Loc_Language::Korean));
}

}  // namespace
