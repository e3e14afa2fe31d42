/*
 * Checks how a block of translated texts picks the answer for a locale and an id. An entry in the
 * wanted locale is preferred, then one in the block's own locale, and the literal text ERROR is
 * given when neither has the id. The tests share one fixture block, which is built anew for each
 * test.
 */
#include "backend/wire/records/L10n.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using Assets::Scripts::Backend::L10n;
using Assets::Scripts::Backend::OptString;
using Assets::Scripts::Backend::Text;

std::shared_ptr<Text> Entry(OptString id, OptString locale, OptString text) {
    return std::make_shared<Text>(Text{std::move(id), std::move(locale), std::move(text)});
}

class L10nTest : public testing::Test {
protected:
    L10nTest() {
        block.locale = "en";
        block.texts.emplace();
        auto& texts = *block.texts;
        // Lookups must tolerate a null entry, since a list read from JSON may hold one.
        texts.push_back(nullptr);
        // Each locale holds this id twice, so taking the first match can be told from taking the
        // last.
        texts.push_back(Entry("title", "en", "Title (first)"));
        texts.push_back(Entry("title", "fr", "Titre"));
        texts.push_back(Entry("title", "en", "Title (last)"));
        texts.push_back(Entry("title", "fr", "Titre bis"));
        texts.push_back(Entry("pitch", "de", "Nur Deutsch"));
    }
    L10n block;
};

TEST_F(L10nTest, ExactMatchWinsAndTheFirstOneCounts) {
    EXPECT_EQ(block.GetLocalizedContent("fr", "title"), "Titre");
    EXPECT_EQ(block.GetLocalizedContent("de", "pitch"), "Nur Deutsch");
}

TEST_F(L10nTest, UnknownLocaleFallsBackToTheLastEntryInTheBlocksOwnLocale) {
    EXPECT_EQ(block.GetLocalizedContent("it", "title"), "Title (last)");
    EXPECT_EQ(block.GetLocalizedContent(std::nullopt, "title"), "Title (last)");
}

TEST_F(L10nTest, NoEntryInTheWantedOrTheOwnLocaleGivesError) {
    EXPECT_EQ(block.GetLocalizedContent("it", "pitch"), "ERROR");
    EXPECT_EQ(block.GetLocalizedContent("en", "missing"), "ERROR");
    EXPECT_EQ(L10n{}.GetLocalizedContent("en", "title"), "ERROR");
}

TEST_F(L10nTest, AFallbackWhoseTextIsNullIsStillTheAnswer) {
    // This becomes the last English title, so it takes over from "Title (last)" as the fallback,
    // and its null text is returned rather than ERROR.
    block.texts->push_back(Entry("title", "en", std::nullopt));
    EXPECT_EQ(block.GetLocalizedContent("it", "title"), std::nullopt);
}

}  // namespace
