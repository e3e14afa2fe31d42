/*
 * Checks how texts are looked up and which translator id goes with each. The fixture builds small
 * localisation documents, loads them into a DataManager as bytes and queries a LocalisationManager
 * connected to it. An answer is a LocString pairing the content with the translator id, and the
 * failure cases differ in which of the two becomes "ERROR". The id rules are also tested alone
 * through the static TranslatorId, which needs no table.
 */
#include "data/managers/LocalisationManager.h"

#include <gtest/gtest.h>

#include "tests/kit/DataTestKit.h"

namespace {

using jyr::managers::LocalisationManager;
using jyr::model::LocMarevoConsts;
using jyr::views::LocString;
using datatest::LocalisationDocument;
using datatest::ToBytes;

// Kinds are written in the tables, and passed to TranslatorId, as this prefix followed by the
// enumeration's name.
constexpr const char* KIND_PREFIX = "LocMarevoConsts+";

class LocalisationManagerTest : public datatest::DataTest {
protected:
    // The manager is connected before any table is loaded. Tables that a test adds later are still
    // found, because lookups go through the data manager.
    void SetUp() override {
        DataTest::SetUp();
        localisation.SetDataManager(&data);
    }
    // A failed ASSERT in this helper ends only the helper; the calling test carries on with its
    // lookups.
    void LoadUIGame(const std::vector<datatest::LocEntry>& entries) {
        auto bytes = ToBytes(LocalisationDocument(entries));
        ASSERT_TRUE(data.SetData_LocUIGame(bytes));
    }
    void LoadCards(const std::vector<datatest::LocEntry>& entries) {
        auto bytes = ToBytes(LocalisationDocument(entries));
        ASSERT_TRUE(data.SetData_LocCards(bytes));
    }
    // The same id goes into the mission document and serves as the key it is added under. The
    // texts belong to that one mission and are reached through its id.
    void LoadMission(const std::string& id, const std::vector<datatest::LocEntry>& entries) {
        auto mission = ToBytes(datatest::DataDocument("Mission", "", "id=\"" + id + "\""));
        auto loc = ToBytes(LocalisationDocument(entries));
        ASSERT_TRUE(data.AddMission(id, mission, loc));
    }
    static std::string Kind(const char* name) { return std::string(KIND_PREFIX) + name; }

    // Declared before localisation, so it is destroyed after the manager that holds its address.
    jyr::managers::DataManager data;
    LocalisationManager localisation;
};

// Two rows show the plain rule, object id plus value name: Qte_1 with Question gives
// Qte_1_Question. The others are exceptions by kind. Cards and locations turn underscores into
// spaces, missions shorten "Mission" to "M", and TutoText and Title become Popup and Name. A media
// text of the long form keeps only its middle and number, so ItemCard_Sea_View_Media_Text_2
// becomes "Sea View_2", while Tip_7 falls back to the plain rule.
TEST_F(LocalisationManagerTest, TranslatorIdsByKindOfText) {
    struct Case {
        const char* kind;
        const char* objectId;
        const char* valueName;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"Loc_Bilan", "Loc_Bilan", "VICTORY", "Loc_Bilan_FieldName_VICTORY"},
        {"Loc_Item_Card", "C_12", "Name", "C 12_Name"},
        {"Loc_Location", "Area_Old_Town", "Description", "Area Old Town_Description"},
        {"Loc_Mission", "Mission_03", "Name", "M_03_Name"},
        {"Loc_Media_Text", "ItemCard_Sea_View_Media_Text_2", "Tips", "Sea View_2"},
        {"Loc_Media_Text", "Tip_7", "Tips", "Tip_7_Tips"},
        {"Loc_Media_Video", "Video_Harbour", "Title", "Video_Harbour_Name"},
        {"Loc_Qte_Text_Answer", "Answer_Mission_1", "Answer", "Answer_M_1"},
        {"Loc_Qte", "Qte_1", "Question", "Qte_1_Question"},
        {"Loc_Tuto_Step", "Step_10", "TutoText", "Step_10_Popup"},
        {"Loc_Bonus_Card", "Bonus_Guide", "Name", "Bonus_Guide_Name"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalisationManager::TranslatorId(Kind(c.kind), c.objectId, c.valueName), c.expected)
            << c.kind << " " << c.objectId;
    }
}

// Without an object id, the lookup uses the enumeration's own name, here Loc_Bilan, as the object.
// Panel shows the other form, where the caller names the object.
TEST_F(LocalisationManagerTest, ScreenTextsUseTheEnumerationNameAsObject) {
    LoadUIGame({{Kind("Loc_Bilan"), "Loc_Bilan", "VICTORY", "Victory!"},
                {Kind("Loc_Bilan"), "Loc_Bilan", "FAILED", ""},
                {Kind("Loc_Settings"), "Panel", "TITLE", "Settings for XXX players"}});
    EXPECT_EQ(localisation.GetUIGameLoc_Value(LocMarevoConsts::Loc_Bilan::VICTORY),
              LocString("Victory!", "Loc_Bilan_FieldName_VICTORY"));
    // A found but empty text, and a missing one, show "ERROR" with the real translator id.
    EXPECT_EQ(localisation.GetUIGameLoc_Value(LocMarevoConsts::Loc_Bilan::FAILED),
              LocString("ERROR", "Loc_Bilan_FieldName_FAILED"));
    EXPECT_EQ(localisation.GetUIGameLoc_Value(LocMarevoConsts::Loc_Bilan::TURN),
              LocString("ERROR", "Loc_Bilan_FieldName_TURN"));
    // The placeholder is the caller's to replace.
    EXPECT_EQ(localisation.GetUIGameLoc_Value("Panel", LocMarevoConsts::Loc_Settings::TITLE).content,
              "Settings for XXX players");

    // With the flag off, the "_FieldName_" part is left out of the id. This comes last because the
    // expectations above need the flag on.
    localisation.FOR_TRAD = false;
    EXPECT_EQ(localisation.GetUIGameLoc_Value(LocMarevoConsts::Loc_Bilan::VICTORY).id, "Loc_Bilan_VICTORY");
}

// When there is no table to search, the id is "ERROR" as well. This differs from a text missing in
// a loaded table, which keeps its real id. The mission lookup fails in the same way, since
// Mission_03 was never added.
TEST_F(LocalisationManagerTest, AMissingTableGivesErrorForBoth) {
    EXPECT_EQ(localisation.GetCardsLoc_Value("C_12", LocMarevoConsts::Loc_Item_Card::Name),
              LocString("ERROR", "ERROR"));
    EXPECT_TRUE(log->ContainsError("LocCards is empty"));
    EXPECT_EQ(localisation.GetUIMenuLoc_Value(LocMarevoConsts::Loc_Login::EMAIL), LocString("ERROR", "ERROR"));
    EXPECT_EQ(localisation.GetMissionLoc_Value("Mission_03", LocMarevoConsts::Loc_Mission::Name),
              LocString("ERROR", "ERROR"));

    // A manager without a data manager must answer like one with no table, and log its own message
    // instead of failing.
    LocalisationManager unwired;
    EXPECT_EQ(unwired.GetMapLoc_Value("Area_1", LocMarevoConsts::Loc_Location::Name), LocString("ERROR", "ERROR"));
    EXPECT_TRUE(log->ContainsError("There is no DataManager to look the text up in"));
}

TEST_F(LocalisationManagerTest, RecordTextsUseTheirIds) {
    LoadCards({{Kind("Loc_Item_Card"), "C_12", "Name", "Cathedral"}});
    EXPECT_EQ(localisation.GetCardsLoc_Value("C_12", LocMarevoConsts::Loc_Item_Card::Name),
              LocString("Cathedral", "C 12_Name"));

    LoadMission("Mission_03", {{Kind("Loc_Mission"), "Mission_03", "Name", "The harbour"},
                               {Kind("Loc_Mission"), "Mission_03", "Description", "A day by the sea"},
                               {Kind("Loc_Tuto_Step"), "Step_1", "TutoText", "Tap here"}});
    // With an empty third argument, the mission's id is the object looked up. Passing "Step_1"
    // instead finds a text of another object stored with the same mission.
    EXPECT_EQ(localisation.GetMissionLoc_Value("Mission_03", LocMarevoConsts::Loc_Mission::Name, ""),
              LocString("The harbour", "M_03_Name"));
    EXPECT_EQ(localisation.GetMissionLoc_Value("Mission_03", LocMarevoConsts::Loc_Tuto_Step::TutoText, "Step_1"),
              LocString("Tap here", "Step_1_Popup"));
}

// Tournament mode, which replaces these texts, is tested with the tournament rules.
TEST_F(LocalisationManagerTest, MissionNamesAndDescriptionsComeFromTheMissionsTexts) {
    // Both lines are stored under the same kind and object, so only the value name, Name or
    // Description, tells them apart.
    LoadMission("Mission_03", {{Kind("Loc_Mission"), "Mission_03", "Name", "The harbour"},
                               {Kind("Loc_Mission"), "Mission_03", "Description", "A day by the sea"}});
    EXPECT_EQ(localisation.GetLoc_MissionName("Mission_03").content, "The harbour");
    EXPECT_EQ(localisation.GetLoc_MissionDescription("Mission_03").content, "A day by the sea");
}

TEST(LocStringTest, Construction) {
    EXPECT_EQ(LocString(), LocString("", ""));
    // A text built without an id is marked "ERROR", whereas a default LocString has both parts
    // empty.
    EXPECT_EQ(LocString("Hello").id, "ERROR");
    LocString original("Hello", "Id_1");
    LocString copy(original);
    EXPECT_EQ(copy, original);
}

}  // namespace
