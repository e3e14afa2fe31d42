/*
 * Feeds DataManager small XML documents written inside the tests and checks what its queries
 * answer, which errors it logs and which records it keeps. A document goes in through Load() or
 * AddMission() of the fixture, and the queries then read the stored records back. The log collects
 * messages over a whole test, so a test clears it before a step whose messages it wants to see
 * alone. Several queries log while they answer, so the query has to run before its message is
 * looked for. Time comes from a clock the fixture controls, which lets a test move it between two
 * queries.
 */
#include "data/managers/DataManager.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/runtime/Console.h"
#include "tests/kit/DataTestKit.h"

namespace {

using namespace jyr::model;
using datatest::DataDocument;
using datatest::ToBytes;
using jyr::managers::DataManager;

class DataManagerTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The lambda reads the member at each call, so assigning a new value to now moves the
        // manager's time at once, without setting the clock again.
        data.SetLocalClock([this] { return now; });
    }

    // Loads a document through a setter, failing the test when it does not parse.
    void Load(bool (DataManager::*setter)(DataManager::Bytes), const std::string& text) {
        auto bytes = ToBytes(text);
        // On failure the document itself is printed, which shows which of several loads in a test
        // went wrong.
        ASSERT_TRUE((data.*setter)(bytes)) << text;
    }
    // Returns the result instead of asserting it, because some tests expect the manager to refuse
    // the files.
    bool AddMission(const std::string& id, const std::string& mission, const std::string& loc) {
        auto missionBytes = ToBytes(mission);
        auto locBytes = ToBytes(loc);
        return data.AddMission(id, missionBytes, locBytes);
    }
    // A well-formed text document without entries. It is accepted as the text half of a mission,
    // whereas an empty string is refused.
    std::string EmptyLoc() const { return datatest::LocalisationDocument({}); }
    // Both arguments are ready-made XML elements, usually from Strings(), and are placed side by
    // side under the root.
    void LoadMissions(const std::string& ordered, const std::string& others = "") {
        Load(&DataManager::SetData_Missions, DataDocument("Missions", ordered + others));
    }
    // Strings("otherMissions", {"X"}) gives <otherMissions><string>X</string></otherMissions>. The
    // items are inserted as they are, so they must not contain characters that XML reserves.
    static std::string Strings(const std::string& wrapper, const std::vector<std::string>& items) {
        std::string text = "<" + wrapper + ">";
        for (const std::string& item : items) text += "<string>" + item + "</string>";
        return text + "</" + wrapper + ">";
    }

    DateTime now = MakeDateTime(2024, 6, 15, 12, 0, 0);
    DataManager data;
};

TEST_F(DataManagerTest, EachSetterStoresAGoodFileAndForgetsABrokenOne) {
    // One row for each file type: the root element it needs, the setter, a probe that tells
    // whether a record is held, and the error its getter logs when there is none.
    struct Case {
        const char* root;
        bool (DataManager::*setter)(DataManager::Bytes);
        std::function<bool(const DataManager&)> stored;
        const char* emptyError;
    };
    // The getters return different types, so a generic lambda turns each of them into the same
    // kind of yes or no probe.
    auto loc = [](auto getter) { return [getter](const DataManager& d) { return (d.*getter)() != nullptr; }; };
    const std::vector<Case> cases{
        {"UIMenu", &DataManager::SetData_UIMenu, loc(&DataManager::GetUIMenu), "GetUIMenu - UIMenu is empty"},
        {"Cards", &DataManager::SetData_Cards, loc(&DataManager::GetCards), "GetCards - Cards is empty"},
        {"Map", &DataManager::SetData_Map, loc(&DataManager::GetMap), "Map is empty"},
        {"Miscellaneous", &DataManager::SetData_Misc, loc(&DataManager::GetMisc), "GetMisc - Misc is empty"},
        {"Missions", &DataManager::SetData_Missions, loc(&DataManager::GetMissions), "GetMissions - Missions is empty"},
        {"LocalizableContentContainer", &DataManager::SetData_LocUIMenu, loc(&DataManager::GetUIMenuLoc),
         "uiMenuLoc is empty"},
        {"LocalizableContentContainer", &DataManager::SetData_LocCards, loc(&DataManager::GetCardsLoc),
         "LocCards is empty"},
        {"LocalizableContentContainer", &DataManager::SetData_LocMap, loc(&DataManager::GetMapLoc), "LocMap is empty"},
        {"LocalizableContentContainer", &DataManager::SetData_LocMisc, loc(&DataManager::GetMiscLoc),
         "miscLoc is empty"},
        {"LocalizableContentContainer", &DataManager::SetData_LocUIGame, loc(&DataManager::GetUIGameLoc),
         "uiGameLoc is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptyError);
        // The connection flag set by the broken file of one row would still be there in the next
        // and make its check pass without cause.
        eng::PlayerPrefs::DeleteAll();
        log->Clear();
        // A root element with nothing inside is already a good file, and it must load without a
        // single log line.
        auto good = ToBytes(DataDocument(c.root, ""));
        EXPECT_TRUE((data.*c.setter)(good));
        EXPECT_TRUE(c.stored(data));
        EXPECT_TRUE(log->Lines().empty());

        // The inner tag is never closed, so the text is not well-formed XML and parsing fails
        // whatever the record type.
        auto broken = ToBytes(DataDocument(c.root, "<unclosed>"));
        EXPECT_FALSE((data.*c.setter)(broken));
        EXPECT_EQ(eng::PlayerPrefs::GetString("wasConnectionLost"), "1");
        EXPECT_TRUE(log->ContainsError("Problem with scenario loading "));
        // The good record loaded just before must be gone, not kept as a fallback. This call also
        // makes the getter log its own error, which the next line looks for, so the two lines
        // cannot change places.
        EXPECT_FALSE(c.stored(data));
        EXPECT_TRUE(log->ContainsError(std::string(" [ DataManager ] ") + c.emptyError));
    }
}

TEST_F(DataManagerTest, AddMissionKeepsTheFirstCopyAndRefusesBrokenFiles) {
    const std::string first = DataDocument("Mission", "", "id=\"Mission1\" budget=\"100\"");
    const std::string second = DataDocument("Mission", "", "id=\"Mission1\" budget=\"999\"");
    EXPECT_TRUE(AddMission("Mission1", first, EmptyLoc()));
    // Adding an id again reports success although the new file is ignored: the budget stays 100
    // and does not become 999, and only the log tells of it.
    EXPECT_TRUE(AddMission("Mission1", second, EmptyLoc()));
    EXPECT_TRUE(log->ContainsError("You try to add an existing mission"));
    ASSERT_TRUE(data.GetMission("Mission1"));
    EXPECT_EQ(data.GetMission("Mission1")->budget, 100);
    EXPECT_TRUE(data.GetMissionLoc("Mission1"));

    // Stored under the id of the download, whatever id the file holds.
    EXPECT_TRUE(AddMission("Mission2", first, EmptyLoc()));
    // The lookup key is Mission2, while the record inside still carries the id written in its
    // file.
    EXPECT_EQ(data.GetMission("Mission2")->id, "Mission1");

    // Three ways to fail: a budget that is not a number, a text file that is not well-formed, and
    // an empty text file. Both halves must load, or nothing is stored under the id.
    EXPECT_FALSE(AddMission("Mission3", DataDocument("Mission", "", "budget=\"x\""), EmptyLoc()));
    EXPECT_FALSE(AddMission("Mission4", first, "<broken"));
    EXPECT_FALSE(AddMission("Mission5", first, ""));
    // Removes the messages of the failed additions, so those found below come from the lookups
    // alone.
    log->Clear();
    for (const char* id : {"Mission3", "Mission4", "Mission5"}) {
        EXPECT_FALSE(data.GetMission(id));
        EXPECT_TRUE(log->ContainsError(std::string("Mission ") + id + " doesn't exist"));
        EXPECT_TRUE(log->ContainsError(std::string("Mission ") + id + " is empty"));
    }
    EXPECT_FALSE(data.GetMissionLoc("Mission3"));
    EXPECT_TRUE(log->ContainsError("LocMission for mission Mission3 is empty"));
}

TEST_F(DataManagerTest, NextOrdonnedMission) {
    LoadMissions(Strings("ordonnedMissions", {"A", "B", "C"}), Strings("otherMissions", {"X"}));
    struct Case {
        // An empty message means that the query must log nothing.
        std::string given;
        std::string next;
        std::string message;
    };
    // An empty id asks for the first mission. The last mission and an unknown id both answer an
    // empty string and differ only in their message, and "a" shows that ids are compared with
    // case.
    const std::vector<Case> cases{
        {"", "A", ""},
        {"A", "B", ""},
        {"B", "C", ""},
        {"C", "", "Mission C is the last of the ordonned missions list"},
        {"D", "", "Mission D is not in the ordonned missions list"},
        {"a", "", "Mission a is not in the ordonned missions list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        log->Clear();
        EXPECT_EQ(data.GetNextOrdonnedMission(c.given), c.next);
        if (c.message.empty()) {
            EXPECT_TRUE(log->Lines().empty());
        } else {
            // Stops the test before the first line is read from a log that may be empty.
            ASSERT_EQ(log->Lines().size(), 1U);
            EXPECT_NE(log->Lines()[0].text.find(c.message), std::string::npos);
        }
    }
    // The log was cleared at the start of each case, so it now holds just the line of the last
    // one. This shows that an unknown id is logged as an error.
    EXPECT_EQ(log->Texts(jyr::utils::LogCategory::ERROR).size(), 1U);
    // The ordered missions come first in their own order, followed by the others.
    EXPECT_EQ(data.GetAllMissionIDs(), (std::vector<std::string>{"A", "B", "C", "X"}));
    // The query hands out the record's own list.
    EXPECT_EQ(data.GetOrdonnedMissionIDs(), data.GetMissions()->ordonnedMissions);
}

TEST_F(DataManagerTest, MissionListsBeforeAndWithoutTheirData) {
    // Nothing is loaded yet, so the query reports both the absent mission record and the absent
    // list and still answers an empty string.
    EXPECT_EQ(data.GetNextOrdonnedMission("A"), "");
    EXPECT_TRUE(log->ContainsError("GetMissions - Missions is empty"));
    EXPECT_TRUE(log->ContainsError("OrdonnedMissions is empty"));

    // A list element without entries draws the same error as no data at all. The other list is
    // left out of the document and gets an error of its own.
    LoadMissions("<ordonnedMissions/>");
    log->Clear();
    EXPECT_TRUE(data.GetAllMissionIDs().empty());
    EXPECT_TRUE(log->ContainsError("OrdonnedMissions is empty"));
    EXPECT_TRUE(log->ContainsError("OtherMissions is empty"));
    // An empty id normally gives the first mission, but here there is none to give.
    EXPECT_EQ(data.GetNextOrdonnedMission(""), "");
}

TEST_F(DataManagerTest, CardsReleasedLaterAreHiddenFromTheReleasedCardQueries) {
    Load(&DataManager::SetData_Cards,
         DataDocument("Cards",
                      "<itemCards>"
                      "<ItemCard id=\"Always\"/>"
                      "<ItemCard id=\"Tomorrow\"><ReleaseDate>2024-06-16T12:00:00</ReleaseDate></ItemCard>"
                      "<ItemCard id=\"Now\"><ReleaseDate>2024-06-15T12:00:00</ReleaseDate></ItemCard>"
                      "</itemCards>"
                      "<bonusCards><BonusCard id=\"BonusTomorrow\"><ReleaseDate>2024-06-16T00:00:00</ReleaseDate>"
                      "</BonusCard><BonusCard id=\"BonusYesterday\"><ReleaseDate>2024-06-14T00:00:00</ReleaseDate>"
                      "</BonusCard></bonusCards>"
                      "<combos><Combo id=\"Combo_1\"/></combos>"));
    // Generic, so that it reads item cards and bonus cards alike. It keeps the order of the list,
    // which the comparisons below rely on.
    auto ids = [](const auto& list) {
        std::vector<std::string> result;
        for (const auto& card : *list) result.push_back(card->id);
        return result;
    };
    // A card without a release date is always out, and one whose date equals the clock to the
    // second is out as well. The card due a day later is left out, and the others keep their order
    // in the file.
    EXPECT_EQ(ids(data.GetItemCards()), (std::vector<std::string>{"Always", "Now"}));
    EXPECT_EQ(ids(data.GetBonusCards()), std::vector<std::string>{"BonusYesterday"});
    // The filter works on the answer only: the stored record still holds the card that is not out
    // yet.
    EXPECT_EQ(ids(data.GetCards()->itemCards), (std::vector<std::string>{"Always", "Tomorrow", "Now"}));
    // A fresh list each time, while the combo query answers the record's own list.
    EXPECT_NE(data.GetItemCards(), data.GetCards()->itemCards);
    EXPECT_EQ(data.GetCombos(), data.GetCards()->combos);

    // Nothing is loaded again. The filter runs at each query, so moving the clock by one day to
    // the exact release time is enough to show the third card.
    now = MakeDateTime(2024, 6, 16, 12, 0, 0);
    EXPECT_EQ(ids(data.GetItemCards()), (std::vector<std::string>{"Always", "Tomorrow", "Now"}));

    Load(&DataManager::SetData_Cards, DataDocument("Cards", ""));
    // Without the lists in the file these queries answer null and not an empty list, so callers
    // have to check before they walk it.
    EXPECT_FALSE(data.GetItemCards());
    EXPECT_FALSE(data.GetBonusCards());
    EXPECT_FALSE(data.GetCombos());
}

TEST_F(DataManagerTest, BusinessHourStepsInSeconds) {
    Load(&DataManager::SetData_Misc,
         DataDocument("Miscellaneous", Strings("energyRecoveringTimers",
                                               {"00:05:00", "00:30:00", "5 minutes", "01:00:00", "24:00:00",
                                                "1:00:00", "23:59:59", " 00:05:00"})));
    // Good steps are converted, for example 23:59:59 to 23 * 3600 + 59 * 60 + 59 = 86399. A step
    // in a bad format becomes 300, so the result keeps one entry for each step in the file.
    EXPECT_EQ(data.GetTimeToWaitForBusinessHourSteps_Seconds(),
              (std::vector<int>{300, 1800, 300, 3600, 300, 300, 86399, 300}));
    // Steps are counted from 0. Refused are free text, 24 hours, an hour of one digit and a
    // leading space. The last would give 300 either way, so only its message shows that it was
    // refused.
    for (int step : {2, 4, 5, 7}) {
        EXPECT_TRUE(log->ContainsError("In timeToWaitForBusinessHourSteps, step " + std::to_string(step) +
                                       " has not a good format"));
    }
    EXPECT_EQ(log->Texts(jyr::utils::LogCategory::ERROR).size(), 4U);
    // The count takes in the steps with a bad format too: 4 good and 4 bad make 8.
    EXPECT_EQ(data.GetTimeToWaitForBusinessHourSteps_Number(), 8);

    Load(&DataManager::SetData_Misc, DataDocument("Miscellaneous", ""));
    log->Clear();
    EXPECT_TRUE(data.GetTimeToWaitForBusinessHourSteps_Seconds().empty());
    EXPECT_EQ(data.GetTimeToWaitForBusinessHourSteps_Number(), 0);
    EXPECT_TRUE(log->ContainsError("GetTimeToWaitForBusinessHourSteps - timeToWaitForBusinessHourSteps"));
}

TEST_F(DataManagerTest, RewardsDayGivesFiveListsWhateverTheFileHolds) {
    Load(&DataManager::SetData_Misc,
         DataDocument("Miscellaneous", "<rewardsDay3><Reward uniqueID=\"Day3\"/></rewardsDay3>"
                                       "<rewardsDay1><Reward uniqueID=\"Day1_a\"/><Reward uniqueID=\"Day1_b\"/>"
                                       "</rewardsDay1>"));
    auto days = data.GetRewardsDay();
    // The entries are read by index below, so a wrong size must end the test here.
    ASSERT_EQ(days.size(), 5U);
    // The position follows the day number and not the order in the file: day 3 stands first in the
    // document but lands at index 2.
    EXPECT_EQ(days[0]->size(), 2U);
    EXPECT_TRUE(days[1]->empty());
    EXPECT_EQ(days[2]->at(0)->id, "Day3");
    EXPECT_TRUE(days[3]->empty());
    EXPECT_TRUE(days[4]->empty());
    // A day that exists is handed out as the record's own list, not as a copy.
    EXPECT_EQ(days[0], data.GetMisc()->rewardsDay1);
    EXPECT_EQ(log->Texts(jyr::utils::LogCategory::ERROR).size(), 3U);
    // The messages count days from 1, so the empty list at index 1 is reported as day2.
    for (const char* day : {"day2", "day4", "day5"}) {
        EXPECT_TRUE(log->ContainsError(std::string("RewardDay list ") + day + " is null"));
    }
}

TEST_F(DataManagerTest, QueriesAnswerEmptyValuesBeforeTheirDataIsLoaded) {
    struct Case {
        const char* what;
        std::function<bool()> emptyAnswer;
        const char* error;
    };
    // The kind of empty answer depends on the query: list queries give a list without entries,
    // lookups of one record and the building table give null, text lookups give "ERROR", and the
    // time for each character falls back to 0.06.
    const std::vector<Case> cases{
        {"quizzes", [&] { return data.GetAllQtes() && data.GetAllQtes()->empty(); }, "GetMisc - Misc is empty"},
        {"videos", [&] { return data.GetAllVideos()->empty(); }, "GetMisc - Misc is empty"},
        {"one video", [&] { return !data.GetVideo("V"); }, "GetMisc - Misc is empty"},
        {"reward days", [&] { return data.GetRewardsDay().empty(); }, "GetMisc - Misc is empty"},
        {"steps", [&] { return data.GetTimeToWaitForBusinessHourSteps_Number() == 0; }, "GetMisc - Misc is empty"},
        {"tournament reward", [&] { return !data.GetTournamentReward("R"); }, "GetCards - Cards is empty"},
        {"countries", [&] { return data.GetCountriesList()->empty(); }, "GetUIMenu - UIMenu is empty"},
        {"tips", [&] { return data.GetLoadingTips()->empty(); }, "GetUIMenu - UIMenu is empty"},
        {"tip time", [&] { return data.GetDisplayTimePerCharacter() == 0.06F; }, "GetUIMenu - UIMenu is empty"},
        {"pickers", [&] { return data.GetAllPickers().empty(); }, "GetMap - Map is empty"},
        {"dioramas", [&] { return data.GetAllDioramas()->empty(); }, "Map is empty"},
        {"diorama", [&] { return !data.GetDioramaFromId("D"); }, "Map is empty"},
        {"building table", [&] { return !data.GetBuildingToDiorama(); }, "Map is empty"},
        {"building", [&] { return data.GetDioramaFromBuilding("B").empty(); }, "Map is empty"},
        {"card text", [&] { return data.GeCardsLoc_Value("C", LocMarevoConsts::Loc_Item_Card::Name) == "ERROR"; },
         "LocCards is empty"},
        {"misc text", [&] { return data.GeMiscLoc_Value("Q", LocMarevoConsts::Loc_Qte::Name) == "ERROR"; },
         "miscLoc is empty"},
        {"menu text",
         [&] { return data.GeMUIMenuLoc_Value("Loc_Login", LocMarevoConsts::Loc_Login::EMAIL) == "ERROR"; },
         "uiMenuLoc is empty"},
        {"mission text",
         [&] { return data.GetMissionLoc_Value("M", LocMarevoConsts::Loc_Mission::Name, "") == "ERROR"; },
         "LocMission for mission M is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Many rows expect the same error text, so a line left over from an earlier row would hide
        // a query that logs nothing.
        log->Clear();
        // Calling the probe runs the query, and with it the logging that the next line checks.
        EXPECT_TRUE(c.emptyAnswer());
        EXPECT_TRUE(log->ContainsError(c.error));
    }
}

TEST_F(DataManagerTest, MapQueries) {
    Load(&DataManager::SetData_Map,
         DataDocument("Map",
                      "<locations>"
                      "<Location id=\"L1\"><pickers><Picker id=\"P1\"/><Picker id=\"P2\"/></pickers></Location>"
                      "<Location id=\"L2\"/>"
                      "<Location id=\"L3\"><pickers><Picker id=\"P3\"/></pickers></Location>"
                      "</locations>"
                      "<Dioramas><Diorama id=\"D1\"/><Diorama id=\"D2\"/></Dioramas>"));
    std::vector<std::string> pickers;
    for (const auto& picker : data.GetAllPickers()) pickers.push_back(picker->id);
    // The pickers of the locations are joined in file order. The location without pickers adds
    // nothing and, as the empty log below shows, is not reported.
    EXPECT_EQ(pickers, (std::vector<std::string>{"P1", "P2", "P3"}));
    EXPECT_EQ(data.GetDioramaFromId("D2")->id, "D2");
    // Ids are compared with case, and an unknown diorama gives null without a message.
    EXPECT_FALSE(data.GetDioramaFromId("d2"));
    EXPECT_EQ(data.GetAllDioramas(), data.GetMap()->dioramas);

    // Without a building table one is created empty and kept in the map.
    EXPECT_FALSE(data.GetMap()->buildingToDiorama);
    EXPECT_EQ(data.GetDioramaFromBuilding("B1"), "");
    ASSERT_TRUE(data.GetMap()->buildingToDiorama);
    EXPECT_EQ(data.GetBuildingToDiorama(), data.GetMap()->buildingToDiorama);
    // The entry is added through the handle the manager gave out, and the next lookup finds it, so
    // both work on the same table.
    data.GetBuildingToDiorama()->Add("B1", "D1");
    EXPECT_EQ(data.GetDioramaFromBuilding("B1"), "D1");
    // Covers the whole sequence above: neither the unknown diorama nor the building without an
    // entry logs anything.
    EXPECT_TRUE(log->Lines().empty());

    Load(&DataManager::SetData_Map, DataDocument("Map", ""));
    // A map without dioramas answers an empty list and logs an error, so callers can walk the
    // result without a null check.
    EXPECT_TRUE(data.GetAllDioramas()->empty());
    EXPECT_TRUE(log->ContainsError("dioramas is empty"));
    EXPECT_TRUE(data.GetAllPickers().empty());
}

TEST_F(DataManagerTest, VideoAndTournamentRewardLookups) {
    Load(&DataManager::SetData_Misc,
         DataDocument("Miscellaneous", "<MediaVideos><MediaVideo id=\"V1\"/><MediaVideo id=\"V1\"/></MediaVideos>"));
    // When two videos share an id the first one wins. Comparing the pointers shows which of the
    // two was returned.
    EXPECT_EQ(data.GetVideo("V1"), data.GetMisc()->mediaVideos->at(0));
    EXPECT_FALSE(data.GetVideo("V2"));
    EXPECT_TRUE(log->ContainsError("Video with id V2 doesn't exist in misc"));

    Load(&DataManager::SetData_Cards, DataDocument("Cards", ""));
    EXPECT_FALSE(data.GetTournamentReward("R1"));
    // An absent reward list and an unknown id in a present list both answer null, but each has its
    // own message.
    EXPECT_TRUE(log->ContainsError("TournamentRewards is empty"));
    Load(&DataManager::SetData_Cards,
         DataDocument("Cards", "<tournamentRewards><Reward uniqueID=\"R1\" name=\"first\"/>"
                               "<Reward uniqueID=\"R1\" name=\"second\"/></tournamentRewards>"));
    // The names differ only so that the test can tell the two rewards apart: here too the first
    // one wins.
    EXPECT_EQ(data.GetTournamentReward("R1")->name, "first");
    EXPECT_FALSE(data.GetTournamentReward("R2"));
    EXPECT_TRUE(log->ContainsError("There is no reward with id R2 in TournamentRewards"));
}

TEST_F(DataManagerTest, TextLookupsAnswerTheStoredTextOrEmpty) {
    // Each row gives the group, the object id, the field and the text, which together make up the
    // address of one text.
    Load(&DataManager::SetData_LocCards,
         datatest::LocalisationDocument({{"LocMarevoConsts+Loc_Item_Card", "Card_A", "Name", "Harbour walk"}}));
    ASSERT_TRUE(AddMission("Mission1", DataDocument("Mission", ""),
                           datatest::LocalisationDocument(
                               {{"LocMarevoConsts+Loc_Mission", "Mission1", "Name", "First steps"},
                                {"LocMarevoConsts+Loc_Tuto_Step", "Step_1", "TutoText", "Tap here"}})));
    // Opened after loading, so the two console checks below see the lookups and nothing else.
    eng::ConsoleCapture console;
    EXPECT_EQ(data.GeCardsLoc_Value("Card_A", LocMarevoConsts::Loc_Item_Card::Name), "Harbour walk");
    // With an empty last argument the mission's own id serves as the object id. The tutorial text
    // in the next lookup needs the id of its step instead.
    EXPECT_EQ(data.GetMissionLoc_Value("Mission1", LocMarevoConsts::Loc_Mission::Name, ""), "First steps");
    EXPECT_EQ(data.GetMissionLoc_Value("Mission1", LocMarevoConsts::Loc_Tuto_Step::TutoText, "Step_1"), "Tap here");
    EXPECT_TRUE(console.Lines().empty());
    // The container is loaded but has no such field, so the answer is an empty string with one
    // console line. The "ERROR" text is the answer when the container itself is absent.
    EXPECT_EQ(data.GeCardsLoc_Value("Card_A", LocMarevoConsts::Loc_Item_Card::Description), "");
    EXPECT_EQ(console.Lines().size(), 1U);
}

TEST_F(DataManagerTest, ResetAtHomePageAndAtLogOut) {
    int profileResets = 0;
    // Counts the calls, so the test can tell that a reset reached the profile once, and not at all
    // when the argument is false.
    data.SetProfilBackupReset([&] { ++profileResets; });
    const std::string loc = EmptyLoc();
    for (auto setter : {&DataManager::SetData_LocMap, &DataManager::SetData_LocCards, &DataManager::SetData_LocMisc,
                        &DataManager::SetData_LocUIMenu, &DataManager::SetData_LocUIGame}) {
        Load(setter, loc);
    }
    Load(&DataManager::SetData_Cards, DataDocument("Cards", ""));
    ASSERT_TRUE(AddMission("Mission1", DataDocument("Mission", ""), loc));

    // With false only the missions go: the map, card and miscellaneous texts stay and the profile
    // callback is not called.
    data.ResetLocAndProfileValues(false);
    EXPECT_EQ(profileResets, 0);
    EXPECT_TRUE(data.GetMapLoc() && data.GetCardsLoc() && data.GetMiscLoc());
    log->Clear();
    EXPECT_FALSE(data.GetMission("Mission1"));
    EXPECT_TRUE(log->ContainsError("Mission Mission1 doesn't exist"));

    // The mission has to be added again because the first reset dropped it. Otherwise its absence
    // after the second reset would prove nothing.
    ASSERT_TRUE(AddMission("Mission1", DataDocument("Mission", ""), loc));
    data.ResetLocAndProfileValues(true);
    EXPECT_EQ(profileResets, 1);
    EXPECT_FALSE(data.GetMapLoc());
    EXPECT_FALSE(data.GetCardsLoc());
    EXPECT_FALSE(data.GetMiscLoc());
    EXPECT_FALSE(data.GetMission("Mission1"));
    // The menu and game texts and every data record stay.
    EXPECT_TRUE(data.GetUIMenuLoc() && data.GetUIGameLoc() && data.GetCards());

    ASSERT_TRUE(AddMission("Mission2", DataDocument("Mission", ""), loc));
    // InitData() drops the missions as well, so a mission added before it can no longer be found.
    data.InitData();
    EXPECT_FALSE(data.GetMission("Mission2"));
}

}  // namespace
