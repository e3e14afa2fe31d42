/*
 * Checks how a localisation file becomes nested dictionaries, from type to object to property to
 * text, and what lookups in them answer. Table, ObjectItem and ManyObjectItems write the XML, Load
 * runs it through the loader, and the tests then ask GetLocationValue or walk the dictionary. A
 * malformed document gives a null container and an error in the fixture's log, whereas a lookup
 * that finds nothing gives an empty text and a line on the engine console. Hence tests that expect
 * a text also check that the console stayed silent.
 */
#include <gtest/gtest.h>

#include "data/model/LocalizableContentContainer.h"
#include "data/xml/XMLLoader.h"
#include "engine/runtime/Console.h"
#include "tests/kit/DataTestKit.h"

namespace {

using jyr::model::LocalizableContentContainer;
using jyr::model::LocMarevoConsts;
using jyr::utils::XMLLoader;

// Returns null when the document is rejected, so callers test the pointer before reading through
// it.
std::shared_ptr<LocalizableContentContainer> Load(const std::string& text) {
    auto bytes = datatest::ToBytes(text);
    return XMLLoader::LoadDatas<LocalizableContentContainer>(bytes);
}

// One table "kind / object / property = text" written out by hand, with room to vary its parts.
std::string Table(const std::string& objectItems, const std::string& rootOpen = "") {
    // The namespace is bound to the prefix m and not made the default, so the unprefixed item,
    // key, value, dictionary and string elements are in no namespace, as the reader wants them.
    // The closing tag keeps the prefix, so a rootOpen given by the caller has to open the same
    // prefixed name.
    return (rootOpen.empty() ? "<m:LocalizableContentContainer xmlns:m=\"urn:marevo:game-data\">" : rootOpen) +
           "<m:localizationDico><item><key><string>LocMarevoConsts+Loc_Item_Card</string></key>"
           "<value><dictionary>" +
           objectItems + "</dictionary></value></item></m:localizationDico></m:LocalizableContentContainer>";
}

// Both arguments go in as raw XML, unescaped. TextsReadWhateverTheirRunsOfCharacterData depends on
// that to pass entities, CDATA sections and child elements through text.
std::string ObjectItem(const std::string& objectId, const std::string& text) {
    return "<item><key><string>" + objectId + "</string></key><value><dictionary>"
           "<item><key><string>Name</string></key><value><string>" + text + "</string></value></item>"
           "</dictionary></value></item>";
}

// Enough objects that lookups go through the dictionary's index rather than a scan.
std::string ManyObjectItems(int count) {
    // Ids are numbered from 0 to count - 1, so with 40 objects a further Card_17 is a duplicate.
    std::string items;
    for (int i = 0; i < count; ++i) items += ObjectItem("Card_" + std::to_string(i), "Text " + std::to_string(i));
    return items;
}

class LocalisationFileTest : public datatest::DataTest {};

TEST_F(LocalisationFileTest, ReadsTheThreeLevelsInTheirForms) {
    // Comments and blanks between the entries are allowed; the default namespace may be undeclared on the strings.
    std::shared_ptr<LocalizableContentContainer> container = Load(
        "<LocalizableContentContainer xmlns=\"urn:marevo:game-data\"><localizationDico>\n"
        "  <!-- cards -->\n"
        "  <item><key><string xmlns=\"\">LocMarevoConsts+Loc_Item_Card</string></key>"
        "<value><dictionary xmlns=\"\">"
        "<item><key><string>Card_Harbour_Walk</string></key><value><dictionary>"
        "<item><key><string>Name</string></key><value><string>Harbour walk</string></value></item>\n"
        "<item><key><string>Description</string></key><value><string>Worth XXX points &amp; more</string></value></item>"
        "</dictionary></value></item>"
        "</dictionary></value></item>\n"
        "</localizationDico></LocalizableContentContainer>");
    ASSERT_TRUE(container);
    // Opened after the load, so the silence checked below is that of the two lookups.
    eng::ConsoleCapture console;
    EXPECT_EQ(container->GetLocationValue("Card_Harbour_Walk", LocMarevoConsts::Loc_Item_Card::Name), "Harbour walk");
    EXPECT_EQ(container->GetLocationValue("Card_Harbour_Walk", LocMarevoConsts::Loc_Item_Card::Description),
              "Worth XXX points & more");
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(LocalisationFileTest, AnEmptyTableReadsAsNoText) {
    for (const char* dico : {"<m:localizationDico/>", "<m:localizationDico></m:localizationDico>"}) {
        std::shared_ptr<LocalizableContentContainer> container = Load(
            std::string("<m:LocalizableContentContainer xmlns:m=\"urn:marevo:game-data\">") + dico +
            "</m:LocalizableContentContainer>");
        ASSERT_TRUE(container);
        EXPECT_TRUE(container->localisableContent.Empty());
        // Each round has a capture of its own, hence exactly one line is expected for either
        // spelling of an empty table.
        eng::ConsoleCapture console;
        EXPECT_EQ(container->GetLocationValue("Loc_Bilan", LocMarevoConsts::Loc_Bilan::VICTORY), "");
        EXPECT_EQ(console.Texts(eng::ConsoleStream::Error),
                  std::vector<std::string>{"GetLocationValue - This container doesn't contain localization for "
                                           "Type : LocMarevoConsts+Loc_Bilan"});
    }
}

TEST_F(LocalisationFileTest, MalformedTablesFailTheWholeFile) {
    struct Case {
        const char* what;
        std::string text;
    };
    // In the fourth row the default namespace also covers the string inside the key, which puts it
    // in the data namespace just as the m prefix does in the third. The accepted form undeclares
    // it with an empty xmlns.
    const std::vector<Case> cases{
        {"two entries with one object id", Table(ObjectItem("Card_A", "One") + ObjectItem("Card_A", "Two"))},
        {"an object id repeated among many", Table(ManyObjectItems(40) + ObjectItem("Card_17", "Again"))},
        {"key string in the data namespace",
         Table("<item><key><m:string>Card_A</m:string></key><value><dictionary/></value></item>")},
        {"key string under the data namespace as default",
         "<LocalizableContentContainer xmlns=\"urn:marevo:game-data\"><localizationDico>"
         "<item><key><string>LocMarevoConsts+Loc_Item_Card</string></key><value><dictionary xmlns=\"\"/></value>"
         "</item></localizationDico></LocalizableContentContainer>"},
        {"an element that is not an item", Table("<entry/>")},
        {"a prefixed item", Table("<m:item><key><string>A</string></key><value><dictionary/></value></m:item>")},
        {"value before key", Table("<item><value><dictionary/></value><key><string>A</string></key></item>")},
        {"item without value", Table("<item><key><string>A</string></key></item>")},
        {"text instead of a nested table",
         Table("<item><key><string>A</string></key><value><string>B</string></value></item>")},
        {"stray text", Table("loose text")},
        {"stray text before an item", Table("loose" + ObjectItem("Card_A", "One"))},
        {"stray text after an item", Table(ObjectItem("Card_A", "One") + "loose")},
        {"text instead of the key's string",
         Table("<item><key>Card_A</key><value><dictionary/></value></item>")},
        {"text before the key's string",
         Table("<item><key>x<string>Card_A</string></key><value><dictionary/></value></item>")},
        {"text after the key's string",
         Table("<item><key><string>Card_A</string>x</key><value><dictionary/></value></item>")},
        {"text at the head of an item",
         Table("<item>x<key><string>Card_A</string></key><value><dictionary/></value></item>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, or an error left by an earlier one would satisfy the check below.
        log->Clear();
        EXPECT_FALSE(Load(c.text));
        EXPECT_TRUE(log->ContainsError("Problem with scenario loading "));
    }
    // The same table with distinct ids reads.
    EXPECT_TRUE(Load(Table(ObjectItem("Card_A", "One") + ObjectItem("Card_B", "Two"))));
}

TEST_F(LocalisationFileTest, ARepeatedKeyIsNamedInTheFailure) {
    // The first list has two entries and the second 41, so a duplicate is caught in a small
    // dictionary and in an indexed one.
    for (const std::string& objects :
         {ObjectItem("Card_A", "One") + ObjectItem("Card_A", "Two"), ManyObjectItems(40) + ObjectItem("Card_17", "x")}) {
        log->Clear();
        EXPECT_FALSE(Load(Table(objects)));
        EXPECT_EQ(log->Texts(jyr::utils::LogCategory::ERROR).size(), 1U);
        EXPECT_TRUE(log->ContainsError("is already in the dictionary"));
    }
    // The log holds the second round alone by now, since each round starts by clearing it.
    EXPECT_TRUE(log->ContainsError("the key 'Card_17' is already in the dictionary"));
}

// Each form of text in a "string" element and what it reads as.
TEST_F(LocalisationFileTest, TextsReadWhateverTheirRunsOfCharacterData) {
    struct Case {
        const char* written;
        const char* read;
    };
    // Character data directly in the string element is joined across CDATA sections, comments and
    // child elements, and its blanks are kept. What a child element contains is dropped: "inner"
    // is lost, while the "after" behind it is read.
    const std::vector<Case> cases{
        {"Harbour walk", "Harbour walk"},
        {"", ""},
        {"  spaced  ", "  spaced  "},
        {"Fish &amp; chips &#233;", "Fish & chips \xc3\xa9"},
        {"<![CDATA[a <b> c]]>", "a <b> c"},
        {"one<![CDATA[two]]>three", "onetwothree"},
        {"<![CDATA[two]]>three", "twothree"},
        {"before<b/>after", "beforeafter"},
        {"<b>inner</b>after", "after"},
        {"<!-- note -->after", "after"},
        {"before<!-- note -->after", "beforeafter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        std::shared_ptr<LocalizableContentContainer> container = Load(Table(ObjectItem("Card_A", c.written)));
        ASSERT_TRUE(container);
        eng::ConsoleCapture console;
        EXPECT_EQ(container->GetLocationValue("Card_A", LocMarevoConsts::Loc_Item_Card::Name), c.read);
        // A missing entry would also read as an empty string, so for the row with empty text it is
        // the silent console that shows the entry was found.
        EXPECT_TRUE(console.Lines().empty());
    }
}

TEST_F(LocalisationFileTest, AManyObjectTableReadsEveryTextInFileOrder) {
    std::shared_ptr<LocalizableContentContainer> container = Load(Table(ManyObjectItems(40)));
    ASSERT_TRUE(container);
    const LocalizableContentContainer::ObjectTexts* objects =
        container->localisableContent.Find("LocMarevoConsts+Loc_Item_Card");
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->Count(), 40U);
    // File order is not sorted order: sorted as text, Card_10 would follow Card_1 and the check at
    // position 2 would fail. The count asserted above makes the loop cover all 40.
    int position = 0;
    for (const auto& [objectId, properties] : *objects) {
        EXPECT_EQ(objectId, "Card_" + std::to_string(position));
        ++position;
    }
    eng::ConsoleCapture console;
    // The first and last entries and two in between.
    for (int i : {0, 8, 9, 39}) {
        EXPECT_EQ(container->GetLocationValue("Card_" + std::to_string(i), LocMarevoConsts::Loc_Item_Card::Name),
                  "Text " + std::to_string(i));
    }
    EXPECT_TRUE(console.Lines().empty());
}

}  // namespace
