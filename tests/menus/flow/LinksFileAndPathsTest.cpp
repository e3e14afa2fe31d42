// The links file's lines and the download paths of the data files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/DownloadPaths.h"
#include "menus/LinksFile.h"
#include "menus/MissionIdCheck.h"

namespace {

using jyr::managers::DownloadPaths;
using jyr::managers::EncodePathSegment;
using jyr::managers::IsSafeMissionId;
using jyr::managers::LinksFile;
using Entries = std::vector<LinksFile::Entry>;

// Checks the pure text functions that the menu downloads rest on, without booting the game:
// splitting the links file into key and value entries, building the paths of data files, and
// judging and encoding a mission id before it enters a path. The tests are independent of each
// other and compare results with literal strings. Here the same two entries are joined by each
// kind of line break, with spaces around one equals sign, and must come out identical.
TEST(LinksFileTest, EveryLineBreakGivesTheSameTrimmedEntries) {
    const Entries expected = {{"backend", "http://a/service"}, {"document", "http://a/document/"}};
    for (const std::string& separator : {std::string("\r\n"), std::string("\n"), std::string("\r")}) {
        SCOPED_TRACE(separator == "\r\n" ? "CR LF" : separator == "\n" ? "LF" : "CR");
        const std::string text = "backend = http://a/service" + separator + "document=http://a/document/";
        auto entries = LinksFile::Parse(text);
        ASSERT_TRUE(entries.has_value());
        EXPECT_EQ(*entries, expected);
    }
}

TEST(LinksFileTest, OnlyLinesWithOneEqualsSignAreEntriesAndEmptyLinesAreSkipped) {
    auto entries = LinksFile::Parse("\n\nsd=http://v/a=b\nhd\n\nBackend=x\n testURL =http://t/ \n");
    ASSERT_TRUE(entries.has_value());
    // "Backend" is an entry; only the exact key "backend" is one the flow applies.
    EXPECT_EQ(*entries, (Entries{{"Backend", "x"}, {"testURL", "http://t/"}}));
}

// No value at all is returned for a text without a line break, even when it would be a valid
// entry. That differs from an empty list, so callers must test the result before using it.
TEST(LinksFileTest, ATextWithoutAnyLineBreakIsRejected) {
    EXPECT_FALSE(LinksFile::Parse("backend=http://a/service").has_value());
    EXPECT_FALSE(LinksFile::Parse("").has_value());
    // A CR LF file whose values keep a stray CR still trims it away.
    auto entries = LinksFile::Parse("document=x\r\r\nhd=y\r\n");
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(*entries, (Entries{{"document", "x"}, {"hd", "y"}}));
}

struct PathCase {
    std::string built;
    std::string expected;
};

// The plain form capitalises the first letter and lowers the rest: "MISSIONS" gives "Missions",
// but "UIMenu" gives "Uimenu". Files with inner capitals therefore need the name-kept forms. The
// language goes in twice, as folder and as suffix, and keeps its inner capital in
// "Brazilian_Portuguese".
TEST(DownloadPathsTest, EachFormAsTheMenuFlowRequestsIt) {
    const std::vector<PathCase> cases = {
        {DownloadPaths::PlainNameKept("Game", "UIMenu", "xml"), "Game/UIMenu.xml"},
        {DownloadPaths::LocalisedNameKept("Game", "English", "UIMenu", "xml"), "Game/English/UIMenu_English.xml"},
        {DownloadPaths::Localised("Game", "French", "Cards", "xml"), "Game/French/Cards_French.xml"},
        {DownloadPaths::LocalisedNameKept("Game", "German", "UIGame", "xml"), "Game/German/UIGame_German.xml"},
        {DownloadPaths::Localised("Missions", "Brazilian_Portuguese", "Mission1", "xml"),
         "Missions/Brazilian_Portuguese/Mission1_Brazilian_Portuguese.xml"},
        {DownloadPaths::LocalisedNameKept("Game", "Brazilian_Portuguese", "UIMenu", "xml"),
         "Game/Brazilian_Portuguese/UIMenu_Brazilian_Portuguese.xml"},
        {DownloadPaths::Plain("Game", "Cards", "XML"), "Game/Cards.xml"},
        {DownloadPaths::Plain("Missions", "Mission1", "xml"), "Missions/Mission1.xml"},
        {DownloadPaths::Plain("game", "MISSIONS", "xml"), "Game/Missions.xml"},
        // The plain form alone would spell the name-kept files wrongly.
        {DownloadPaths::Plain("Game", "UIMenu", "xml"), "Game/Uimenu.xml"},
        {DownloadPaths::Capitalize(""), ""},
        {DownloadPaths::Capitalize("eNGLISH"), "English"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(c.built, c.expected);
}

// Refused are the empty id, both kinds of slash, ".." and control characters; a dot inside a name,
// as in "M-3.v2", is fine.
TEST(MissionIdCheckTest, IdsThatWouldLeaveTheirFolderAreRefused) {
    for (const char* id : {"Mission1", "Mission_2", "M-3.v2"}) EXPECT_TRUE(IsSafeMissionId(id)) << id;
    for (const char* id : {"", "../Game/Cards", "a/b", "a\\b", "..", "Mi\nssion", "x\x7f"}) {
        EXPECT_FALSE(IsSafeMissionId(id)) << id;
    }
    EXPECT_EQ(EncodePathSegment("Mission1"), "Mission1");
    // "?" and "#" would end the path part of a URL and "%" would start an escape, so each is
    // encoded.
    EXPECT_EQ(EncodePathSegment("Tour Eiffel?#%"), "Tour%20Eiffel%3F%23%25");
    // Encoding works on bytes: the accented letter is two bytes in UTF-8, C3 and A9, and gives two
    // escapes.
    EXPECT_EQ(EncodePathSegment("Caf\xc3\xa9"), "Caf%C3%A9");
}

}  // namespace
