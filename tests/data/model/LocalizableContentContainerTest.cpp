/*
 * Checks the name tables of the localization enums and the container that stores texts by enum
 * type, object id and enum value. Texts go in through AddLocalizableElement and come out through
 * GetLocationValue, both of which get the type from the enum argument rather than from a string. A
 * failed lookup returns an empty string and reports on the console, so the tests open a
 * ConsoleCapture to read what was reported.
 */
#include "data/model/LocalizableContentContainer.h"

#include <gtest/gtest.h>

#include "engine/runtime/Console.h"

namespace {

using jyr::model::LocalizableContentContainer;
using jyr::model::LocMarevoConsts;
using Bilan = LocMarevoConsts::Loc_Bilan;

TEST(LocMarevoConstsTest, EnumerationsAreKeyedByName) {
    EXPECT_EQ(jyr::model::LOC_ENUM_COUNT, 48);
    using Info = jyr::model::LocEnumInfo<LocMarevoConsts::Loc_Language>;
    ASSERT_EQ(Info::count, 16U);
    EXPECT_EQ(Info::values.front(), "English");
    EXPECT_EQ(Info::values[3], "French");
    EXPECT_EQ(Info::values.back(), "Brazilian_Portuguese");
    // With 16 names and the last enumerator at 15, a value's number doubles as its index in
    // values.
    EXPECT_EQ(static_cast<int>(LocMarevoConsts::Loc_Language::Brazilian_Portuguese), 15);
    EXPECT_EQ(jyr::model::LocFullName<Bilan>(), "LocMarevoConsts+Loc_Bilan");
    EXPECT_EQ(jyr::model::LocName<Bilan>(), "Loc_Bilan");
    EXPECT_EQ(jyr::model::LocValueName(Bilan::EXTRA_POINT), "EXTRA_POINT");
    EXPECT_EQ(jyr::model::LocValueName(LocMarevoConsts::Loc_Mission::FeedbackGameOverNotEnoughBudget),
              "FeedbackGameOverNotEnoughBudget");
    EXPECT_EQ(jyr::model::LocEnumInfo<LocMarevoConsts::Loc_Register>::count, 32U);
    EXPECT_EQ(jyr::model::LocEnumInfo<LocMarevoConsts::Loc_Menu_Message>::count, 33U);
    // An enum without enumerators still has an info entry, with a count of 0.
    EXPECT_EQ(jyr::model::LocEnumInfo<LocMarevoConsts::Loc_Tuto_Container>::count, 0U);
    EXPECT_EQ(LocMarevoConsts::BALISE_TO_REPLACE, "XXX");
}

TEST(LocalizableContentContainerTest, LookupWalksKindObjectAndProperty) {
    LocalizableContentContainer container;
    container.AddLocalizableElement("Loc_Bilan", Bilan::FAILED, "Mission failed");
    container.AddLocalizableElement("Loc_Bilan", Bilan::TURN, "Turn XXX");

    eng::ConsoleCapture console;
    EXPECT_EQ(container.GetLocationValue("Loc_Bilan", Bilan::FAILED), "Mission failed");
    EXPECT_EQ(container.GetLocationValue("Loc_Bilan", Bilan::TURN), "Turn XXX");
    // Hits must stay silent. The loop below also relies on this, because it matches console lines
    // from index 0 of the same capture.
    EXPECT_TRUE(console.Lines().empty());

    struct Case {
        std::string text;
        std::string expectedError;
    };
    // The lookups run while this list is built, in the order written, so console line i belongs to
    // misses[i]. Each one fails a level higher than the last: property, then object id, then type.
    const std::vector<Case> misses{
        {container.GetLocationValue("Loc_Bilan", Bilan::VICTORY),
         "GetLocationValue - Doesn't contain Localizable Property VICTORY, for Object Id : Loc_Bilan, for Global "
         "Type : LocMarevoConsts+Loc_Bilan"},
        {container.GetLocationValue("Mission1", Bilan::FAILED),
         "GetLocationValue - Doesn't contain Object Id : Mission1 for Global Type : LocMarevoConsts+Loc_Bilan"},
        {container.GetLocationValue("Loc_Zoom", LocMarevoConsts::Loc_Zoom::EXPLORE),
         "GetLocationValue - This container doesn't contain localization for Type : LocMarevoConsts+Loc_Zoom"},
    };
    ASSERT_EQ(console.Lines().size(), misses.size());
    for (std::size_t i = 0; i < misses.size(); ++i) {
        EXPECT_EQ(misses[i].text, "");
        EXPECT_EQ(console.Lines()[i], (eng::ConsoleLine{eng::ConsoleStream::Error, misses[i].expectedError}));
    }
}

TEST(LocalizableContentContainerTest, AddingAnExistingTextKeepsTheFirst) {
    LocalizableContentContainer container;
    container.AddLocalizableElement("Loc_Bilan", Bilan::VICTORY, "Victory");
    // Opened after the first add, so it holds only what the repeated add reports.
    eng::ConsoleCapture console;
    container.AddLocalizableElement("Loc_Bilan", Bilan::VICTORY, "Other");
    EXPECT_EQ(container.GetLocationValue("Loc_Bilan", Bilan::VICTORY), "Victory");
    EXPECT_TRUE(console.Contains("Already contains : VICTORY, for object id : Loc_Bilan"));
}

}  // namespace
