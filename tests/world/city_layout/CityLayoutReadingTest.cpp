/*
 * Checks how layout text becomes buildings and platform ids: how positions and orientations are
 * parsed, what happens to numbers that do not parse, and how layout files are found by name. Most
 * tests hand literal text and a made-up source name straight to CityLayout, and that source name
 * comes back at the front of logged errors. The last test instead writes assets through the
 * fixture's kit and goes through the loaders. The table tests share one log across their cases, so
 * they clear it before each one.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "engine/world3d/EulerAngles.h"
#include "tests/kit/MarevoFixture.h"
#include "world/CityLayout.h"

namespace {

using jyr::world::Building;
using jyr::world::CityLayout;

// The second building sits inside a Block, so a count of two also proves that nested buildings are
// found. Its position has no spaces and its orientation has four numbers, which varies the
// accepted shapes.
const char* const TWO_BUILDINGS = R"(<?xml version="1.0"?>
<City>
  <Building><PlatformID>4</PlatformID><ID>1</ID><Type>houseA</Type><Position>(1.5, 0, -2)</Position><Orientation>(0, 90, 0)</Orientation></Building>
  <Block>
    <Building><PlatformID>7</PlatformID><ID>2</ID><Type>apartmentC</Type><Position>(-0.25,1,3.5)</Position><Orientation>(10, 20, 30, 1)</Orientation></Building>
  </Block>
</City>)";

class CityLayoutReadingTest : public testing_support::MarevoFixture {};

// Sets a comma-decimal locale for the process while alive, when the machine has one.
class CommaDecimalLocale {
public:
    // std::locale throws for a name the machine lacks, and the catch then moves on to the next
    // name. The throw comes before the global locale is changed, so when no name works nothing has
    // been touched and active stays false.
    CommaDecimalLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            try {
                previous = std::locale::global(std::locale(name));
                std::setlocale(LC_ALL, name);
                active = true;
                return;
            } catch (const std::runtime_error&) {
            }
        }
    }
    // Restores only what the constructor changed. The C library's locale is set separately and
    // last, so the process ends up in "C" for it.
    ~CommaDecimalLocale() {
        if (!active) return;
        std::locale::global(previous);
        std::setlocale(LC_ALL, "C");
    }
    bool Active() const { return active; }

private:
    std::locale previous;
    bool active = false;
};

TEST_F(CityLayoutReadingTest, BuildingsAreReadInOrderWithPositionsScaledByTen) {
    for (bool commaLocale : {false, true}) {
        SCOPED_TRACE(commaLocale ? "comma-decimal locale" : "C locale");
        // Declared inside the loop body so that the locale is put back when the pass ends, also
        // when the skip or a failed ASSERT returns early.
        std::unique_ptr<CommaDecimalLocale> locale;
        if (commaLocale) {
            locale = std::make_unique<CommaDecimalLocale>();
            if (!locale->Active()) GTEST_SKIP() << "no comma-decimal locale on this machine";
            // Proves that the locale really writes decimals with a comma; otherwise this pass
            // would test nothing beyond the first one.
            ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
        }
        const std::vector<Building> buildings = CityLayout::ReadBuildings(TWO_BUILDINGS, "test.xml");
        ASSERT_EQ(buildings.size(), 2u);
        EXPECT_EQ(buildings[0].platformID, 4);
        EXPECT_EQ(buildings[0].ID, 1);
        EXPECT_EQ(buildings[0].type, "houseA");
        // 1.5 becomes 15 and -2 becomes -20. Exact comparison is possible because these inputs and
        // their products have exact float values.
        EXPECT_EQ(buildings[0].position, glm::vec3(15.0f, 0.0f, -20.0f));
        EXPECT_EQ(buildings[0].orientation, eng::QuaternionFromEuler(glm::vec3(0.0f, 90.0f, 0.0f)));
        EXPECT_EQ(buildings[1].platformID, 7);
        EXPECT_EQ(buildings[1].type, "apartmentC");
        EXPECT_EQ(buildings[1].position, glm::vec3(-2.5f, 10.0f, 35.0f));
        // Only the first three numbers of an orientation are read.
        EXPECT_EQ(buildings[1].orientation, eng::QuaternionFromEuler(glm::vec3(10.0f, 20.0f, 30.0f)));
    }
}

// Each case breaks one field of the first building, while a sound building with ID 10 follows it.
// Getting exactly that one back shows that a bad number drops its own building and not the rest of
// the file.
TEST_F(CityLayoutReadingTest, ABuildingWithANumberThatDoesNotParseIsReportedAndSkipped) {
    struct Case {
        const char* platform;
        const char* position;
        const char* orientation;
        const char* token;
    };
    // The token is the piece the error must quote. Positions are split at commas, so "(1,5 2, 0)"
    // gives 1, "5 2" and 0, and the middle piece is named. "(1.5; 2; 3)" has no comma, so its
    // whole content is one piece, without the parentheses. "(1, 2)" has sound numbers but too few
    // of them, so the full text is quoted, parentheses included.
    const std::vector<Case> cases = {
        {"x4", "(1, 2, 3)", "(0, 0, 0)", "'x4'"},
        {"4", "(1.5.2, 0, 0)", "(0, 0, 0)", "'1.5.2'"},
        {"4", "(1,5 2, 0)", "(0, 0, 0)", "'5 2'"},
        {"4", "(1.5; 2; 3)", "(0, 0, 0)", "'1.5; 2; 3'"},
        {"4", "(1, 2)", "(0, 0, 0)", "'(1, 2)'"},
        {"4", "(1, 2, 3)", "(0, abc, 0)", "'abc'"},
        {"4", "(1, 2, 3)", "", "''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " " + c.orientation);
        kit.Log().Clear();
        const std::string xml = std::string("<City><Building><PlatformID>") + c.platform +
                                "</PlatformID><ID>9</ID><Type>houseB</Type><Position>" + c.position +
                                "</Position><Orientation>" + c.orientation +
                                "</Orientation></Building><Building><PlatformID>1</PlatformID><ID>10</ID>"
                                "<Type>houseC</Type><Position>(0,0,0)</Position><Orientation>(0,0,0)</Orientation>"
                                "</Building></City>";
        const auto buildings = CityLayout::ReadBuildings(xml, "cityGeneration/XML/Broken");
        ASSERT_EQ(buildings.size(), 1u);
        EXPECT_EQ(buildings[0].ID, 10);
        // The message counts buildings from one and also quotes the ID from the file, so the first
        // building is "building 1" although its ID is 9.
        EXPECT_TRUE(kit.Log().ContainsError("cityGeneration/XML/Broken: " + std::string(c.token) +
                                            " is not a number; building 1 (ID '9') is skipped"));
    }
}

// Both documents give an empty list, and only the log tells them apart: a well-formed city without
// buildings is silent, while text that is cut off is reported. The silent document has to come
// first, because the log is not cleared in between.
TEST_F(CityLayoutReadingTest, DocumentsWithoutBuildingsGiveNone) {
    EXPECT_TRUE(CityLayout::ReadBuildings("<City><Street/></City>", "empty.xml").empty());
    EXPECT_FALSE(kit.Log().ContainsError(""));
    EXPECT_TRUE(CityLayout::ReadBuildings("<City><Building>", "cut.xml").empty());
    EXPECT_TRUE(kit.Log().ContainsError("cut.xml: not a layout file"));
}

TEST_F(CityLayoutReadingTest, AllowedPlatformsAreCommaSeparatedIdsWithBadEntriesSkipped) {
    struct Case {
        const char* csv;
        std::vector<int> ids;
        bool error;
    };
    // Spaces, line breaks of either style and a trailing comma are accepted: "1,2, 5 ," gives 1, 2
    // and 5, and the blank after the last comma adds nothing. A word among the numbers is dropped
    // and its neighbours stay.
    const std::vector<Case> cases = {
        {"3", {3}, false},
        {"1,2, 5 ,", {1, 2, 5}, false},
        {"1\n2\r\n3\n", {1, 2, 3}, false},
        {"", {}, false},
        {"1,two,3", {1, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        kit.Log().Clear();
        EXPECT_EQ(CityLayout::ReadAllowedPlatforms(c.csv, "limits.csv"), c.ids);
        // Compared in both directions, so the lists without a bad entry must also not produce this
        // message.
        EXPECT_EQ(kit.Log().ContainsError("limits.csv: 'two' is not a platform id; it is skipped"), c.error);
    }
}

TEST_F(CityLayoutReadingTest, LayoutFilesAreResourcesUnderTheirFolders) {
    kit.WriteAsset("cityGeneration/XML/Old.xml", TWO_BUILDINGS);
    kit.WriteAsset("cityGeneration/CSV/OnlySeven.csv", "7");
    const auto xml = CityLayout::LoadXml("Old");
    ASSERT_TRUE(xml);
    // The path carries the folder but not the extension, while Name gives back just the name that
    // was asked for.
    EXPECT_EQ(xml.path, "cityGeneration/XML/Old");
    EXPECT_EQ(xml.Name(), "Old");
    EXPECT_EQ(CityLayout::ReadBuildings(xml).size(), 2u);
    EXPECT_EQ(CityLayout::ReadAllowedPlatforms(CityLayout::LoadCsv("OnlySeven")), std::vector<int>{7});
    EXPECT_FALSE(CityLayout::LoadXml("Missing"));
    // A missing file gives a handle that tests false, and reading buildings from it yields an
    // empty list, so callers may pass the handle on unchecked.
    EXPECT_TRUE(CityLayout::ReadBuildings(CityLayout::LoadXml("Missing")).empty());
}

}  // namespace
