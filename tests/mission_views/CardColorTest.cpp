// The colour table the card builders share, and the colours an item card takes from it.
#include <gtest/gtest.h>

#include "core/log/LogCategory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/mission_views/CardVisualsFixture.h"

namespace cardtest {
namespace {

using jyr::views::CardFactory;
using jyr::views::eCardType;
using jyr::views::ItemCardFactory;
using jyr::views::ToColor;

// Two colours far apart, so that Near cannot take one for the other.
const eng::Color RED{1, 0, 0, 1};
const eng::Color GREEN{0, 1, 0, 1};
// The answers expected when a colour is not in the table, one for item cards and one for bonus
// cards. Their parts are given from 0 to 255, unlike the 0 to 1 used above.
const eng::Color ITEM_FALLBACK = ToColor(216, 130, 26, 255);
const eng::Color BONUS_FALLBACK = ToColor(61, 53, 138, 255);

TEST_F(CardVisualsTest, TheFirstImageOfANameKeepsItsColourAcrossBuilders) {
    // Blue occurs twice under this root and once more under the second. Red is met first, so both
    // green entries of that name must be ignored.
    eng::SceneObject& first = ColorsRoot("First", {{"Blue", RED}, {"Blue", GREEN}});
    ItemCardFactory builder(&first);
    eng::SceneObject& second = ColorsRoot("Second", {{"Blue", GREEN}, {"Teal", GREEN}});
    ItemCardFactory later(&second);

    EXPECT_TRUE(Near(builder.GetColor("Blue", false, true), RED));
    EXPECT_TRUE(Near(later.GetColor("Blue", false, true), RED));
    EXPECT_TRUE(Near(builder.GetColor("Teal", false, true), GREEN));  // the table is shared by every builder
    EXPECT_EQ(WarningsContaining("GetColor"), 0);
}

TEST_F(CardVisualsTest, InactiveImagesAndARootWithoutColorsAddNothing) {
    eng::SceneObject& root = ColorsRoot("Root", {{"Blue", RED}});
    // Switched off before the builder is made, because the constructor is what reads the images
    // into the table.
    root.FindChild("Colors/Blue")->SetActive(false);
    ItemCardFactory builder(&root);
    eng::SceneObject& bare = eng::CreateObject("Bare");
    ItemCardFactory none(&bare);

    // The table is shared between builders and outlives them, so this holds only if it is empty
    // when the test starts.
    EXPECT_TRUE(CardFactory::ColorTable().empty());
    EXPECT_TRUE(kit.Console().Contains("Colors"));  // the missing container is reported by the lookup
}

// The shipped scene gives every colour id of the sample cards and its text companion.
TEST_F(CardVisualsTest, TheShippedColourTableCoversEverySampleCard) {
    ItemCardFactory& builder = ItemFactory();
    // Gathers the ids of both card kinds, as both read the same table. Ids may repeat, which only
    // repeats a check.
    std::vector<std::string> ids;
    for (const auto& card : *registry->dataManager->GetCards()->itemCards) ids.push_back(card->colorId);
    for (const auto& card : *registry->dataManager->GetCards()->bonusCards) ids.push_back(card->colorId);
    for (const std::string& id : ids) {
        EXPECT_EQ(CardFactory::ColorTable().count(id), 1u) << id;
        // Without this entry the card's texts and pictograms would take the fallback colour.
        EXPECT_EQ(CardFactory::ColorTable().count(id + "_Text"), 1u) << id;
    }
    // The background and its text companion must differ, or a title would not be readable on its
    // card.
    EXPECT_FALSE(Near(builder.GetColor("Blue", false, true), builder.GetColor("Blue", true, true)));
    EXPECT_EQ(WarningsContaining("GetColor"), 0);
}

TEST_F(CardVisualsTest, GetColorAnswersTheFallbackOfTheCardKindWithAWarning) {
    // The warning is the full text expected in the log; an empty one means that the lookup must
    // log nothing.
    struct Case {
        std::string id;
        bool isText, isItem;
        eng::Color expected;
        std::string warning;
    };
    // The key is the id, with _Text added when a text colour is asked for; isItem only picks the
    // fallback. Blue as text looks for Blue_Text, which this table lacks, so the answer depends on
    // the card kind. An empty id is caught before the suffix is added, as its warning names no
    // key.
    const Case cases[] = {
        {"Blue", false, true, RED, ""},
        {"Blue", true, true, ITEM_FALLBACK, "GetColor - colorID Blue_Text doesn't exists in dico"},
        {"Blue", true, false, BONUS_FALLBACK, "GetColor - colorID Blue_Text doesn't exists in dico"},
        {"Mauve", false, false, BONUS_FALLBACK, "GetColor - colorID Mauve doesn't exists in dico"},
        {"", false, true, ITEM_FALLBACK, "GetColor - colorID is emtpy"},
        {"", true, false, BONUS_FALLBACK, "GetColor - colorID is emtpy"},
    };
    ItemCardFactory builder(&ColorsRoot("Root", {{"Blue", RED}}));
    for (const Case& c : cases) {
        // Cleared for each row, so that the count of one below refers to this lookup alone.
        kit.Log().Clear();
        EXPECT_TRUE(Near(builder.GetColor(c.id, c.isText, c.isItem), c.expected)) << c.id << c.isText;
        const std::vector<std::string> warnings = kit.Log().Texts(jyr::utils::LogCategory::WARNING);
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty()) << c.id;
        } else {
            ASSERT_EQ(warnings.size(), 1u) << c.id;
            // The whole string is compared, so the message in the code and the one in the table
            // must agree letter for letter.
            EXPECT_EQ(warnings.front(), c.warning);
        }
    }
}

// A card whose colour has no text companion: background in the colour, texts in the item fallback.
TEST_F(CardVisualsTest, AnItemCardWithoutATextColourTakesTheFallbackForItsTexts) {
    ItemCardFactory builder(&ColorsRoot("Root", {{"Blue", RED}}));
    // This builder is made by the test itself, so it is given its localisation view and its two
    // texts before it builds a card.
    builder.InitLocalisation(localisationView, {"Characteristics", "c"}, {"More", "m"});
    jyr::model::ItemCard card = Item("ItemCard_Harbour_Cruise");
    // The test rests on this sample card using Blue, the one colour in the table. If the sample
    // changes, it stops here with a clear reason.
    ASSERT_EQ(card.colorId, "Blue");

    eng::SceneObject* built = builder.GetCard(eCardType::deck, &card);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(Near(ImageAt(*built, "Image_Color")->color, RED));
    EXPECT_TRUE(Near(TextAt(*built, "Title_Text")->color, ITEM_FALLBACK));
    EXPECT_TRUE(Near(TextAt(*built, "Info_Text")->color, ITEM_FALLBACK));
    EXPECT_TRUE(Near(ImageAt(*built, "Info_Purpose/Picto")->color, ITEM_FALLBACK));
    // At least one, since several texts and pictograms ask for the same missing colour.
    EXPECT_GE(WarningsContaining("GetColor - colorID Blue_Text doesn't exists in dico"), 1);
    // The space after Blue keeps this from matching the warnings about Blue_Text, so it proves
    // that the background colour itself was found.
    EXPECT_EQ(WarningsContaining("colorID Blue doesn't"), 0);
}

TEST_F(CardVisualsTest, AnItemCardWithAnEmptyColourIdTakesTheFallbackEverywhere) {
    jyr::model::ItemCard card = Item("ItemCard_Harbour_Cruise");
    // With no id, background and title have no key to look up and end in the same fallback colour.
    card.colorId = "";
    eng::SceneObject* built = ItemFactory().GetCard(eCardType::selection, &card);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(Near(ImageAt(*built, "Image_Color")->color, ITEM_FALLBACK));
    EXPECT_TRUE(Near(TextAt(*built, "Title_Text")->color, ITEM_FALLBACK));
    // Background and title each ask for a colour, which gives two warnings at the least.
    EXPECT_GE(WarningsContaining("GetColor - colorID is emtpy"), 2);
}

}  // namespace
}  // namespace cardtest
