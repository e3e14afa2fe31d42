/*
 * Checks how a game record received from the service is turned into a player profile. Tests
 * assemble a record from typed elements and missions, pass it to CreateProfilPlayer through Read,
 * and compare the resulting states with the catalogue. The catalogue decides which entries exist,
 * while the record supplies their values. Broken or absent values fall back to a default, mostly
 * with an error in the log. Discovery mode and a record without business hours are covered as the
 * two ways in which the record's values are not used.
 */
#include <gtest/gtest.h>

#include "data/managers/PlayerProfilBackupManager.h"
#include "tests/data/managers/ProfilTestKit.h"

namespace {

using jyr::managers::SavedDataType;
using Game = jyr::managers::PlayerProfilBackupManager::Game;
using StringElement = jyr::managers::PlayerProfilBackupManager::StringElement;
using GameMission = jyr::managers::PlayerProfilBackupManager::GameMission;

// A game record with business hours, the given elements and missions.
class ProfilFromGameRecordTest : public profiltest::ProfilTest {
protected:
    // The defaults form a record that is accepted: business hours are present, the time is not
    // zero, and both lists exist but are empty. Tests then spoil or fill one part at a time.
    std::shared_ptr<Game> Record(int time = 1234) {
        auto game = std::make_shared<Game>();
        game->business_hour = std::make_shared<Assets::Scripts::Backend::Mission::Business_Hour>();
        game->business_hour->value = "120";
        game->time = time;
        game->elements.emplace();
        game->missions.emplace();
        return game;
    }
    // A null argument leaves that member unset, which is how a test makes an element without a
    // type.
    static void Add(Game& game, const char* type, const char* id, const char* value) {
        auto element = std::make_shared<StringElement>();
        if (type) element->type = type;
        if (id) element->id = id;
        if (value) element->value = value;
        game.elements->push_back(element);
    }
    static void AddMission(Game& game, const char* id, bool locked, int score, int attempts, int successes,
                           int rewards) {
        auto mission = std::make_shared<GameMission>();
        mission->id = id;
        mission->locked = locked;
        mission->score = score;
        mission->attempts = attempts;
        mission->successes = successes;
        mission->rewards = rewards;
        game.missions->push_back(mission);
    }
    // The assertion sits in a helper, so a failure leaves only this function and the calling test
    // goes on. The fixture builds no profile in SetUp, so the check does not pass on one left from
    // there.
    void Read(const std::shared_ptr<Game>& game) {
        profil.CreateProfilPlayer(game, false);
        ASSERT_TRUE(profil.IsPlayerProfilBackupExist());
    }
};

// Discovery needs no record. Cards, buildings, combos, videos and quizzes come out at 1, bonus
// cards at 99 copies, and achievements at -1, the mark of a claimed one.
TEST_F(ProfilFromGameRecordTest, DiscoveryOpensEverything) {
    profil.CreateProfilPlayer(nullptr, true);
    for (const char* id : {"Item_A", "Item_B", "Item_C"}) {
        EXPECT_EQ(State(SavedDataType::Item, id), 1);
        EXPECT_EQ(State(SavedDataType::VisualElements, id), 1);
    }
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_B"), 99);
    EXPECT_EQ(State(SavedDataType::Combo, "Combo_A"), 1);
    EXPECT_EQ(State(SavedDataType::Video, "Video_B"), 1);
    EXPECT_EQ(State(SavedDataType::QTE, "Qte_A"), 1);
    EXPECT_EQ(State(SavedDataType::Achievement, "Ach_B"), -1);
    EXPECT_EQ(profil.GetAllSavedMissions()->size(), 5u);
    for (const auto& mission : *profil.GetAllSavedMissions()) EXPECT_EQ(mission->state, 1) << mission->id;
    // The flags start at false here, so a value of true must have been written by the call.
    bool flags[5] = {};
    profil.getTutorialsState(flags[0], flags[1], flags[2], flags[3], flags[4]);
    for (bool flag : flags) EXPECT_TRUE(flag);
    EXPECT_EQ(profil.GetSavedBusinessHour(), 9999);
    EXPECT_EQ(profil.GetSavedDailyReward_DayNumber(), 1);
    EXPECT_EQ(profil.GetSavedBusinessHour_TimeLastUpdateInSeconds(), profiltest::FixedNowSeconds());
}

// Missing business hours void the whole record, not just the balance: Item_A is sent as won but
// reads 0, and the balance is the 50000 of a new profile.
TEST_F(ProfilFromGameRecordTest, ARecordWithoutBusinessHoursBuildsANewProfil) {
    auto game = Record();
    Add(*game, "item_card", "Item_A", "1");
    game->business_hour = nullptr;
    Read(game);
    EXPECT_EQ(profil.GetSavedBusinessHour(), 50000);
    EXPECT_EQ(State(SavedDataType::Item, "Item_A"), 0);
    EXPECT_EQ(State(SavedDataType::VisualElements, "Item_A"), -1);
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_A"), -1);
    EXPECT_EQ(State(SavedDataType::QTE, "Qte_A"), -1);
    EXPECT_EQ(profil.GetAllSavedMissions()->front()->state, 0);
    EXPECT_FLOAT_EQ(profil.GetSavedDataSettingsFXVolume(), 0.5F);
}

TEST_F(ProfilFromGameRecordTest, WithoutTheWholeCatalogueThePreviousProfilStays) {
    NewProfil();
    profil.UpdateSavedItemCardObtain("Item_A");
    // An unclosed tag makes the parse fail, and afterwards the cards part of the catalogue counts
    // as empty.
    auto broken = datatest::ToBytes("<Cards>");
    EXPECT_FALSE(data.SetData_Cards(broken));
    profil.CreateProfilPlayer(Record(), false);
    EXPECT_TRUE(log->ContainsError("GetCards - Cards is empty"));
    // The state of 1 comes from the earlier profile. One built from this empty record would hold
    // 0, so the old profile was kept rather than half replaced.
    EXPECT_EQ(State(SavedDataType::Item, "Item_A"), 1);
}

TEST_F(ProfilFromGameRecordTest, BusinessHoursAndTheirStamp) {
    // A record time of 0 counts as no time, so the stamp is taken from the clock. A balance that
    // is not a number becomes 0.
    auto game = Record(0);
    game->business_hour->value = "lots";
    Read(game);
    EXPECT_EQ(profil.GetSavedBusinessHour(), 0);
    EXPECT_EQ(profil.GetSavedBusinessHour_TimeLastUpdateInSeconds(), profiltest::FixedNowSeconds());

    // With a nonzero time the stamp is the record's own 777. The negative balance ends at 0, as
    // the balance is not allowed below it.
    game = Record(777);
    game->business_hour->value = " -3 ";
    Read(game);
    EXPECT_EQ(profil.GetSavedBusinessHour_TimeLastUpdateInSeconds(), 777);
    EXPECT_EQ(profil.GetSavedBusinessHour(), 0);
}

// The element's id carries the day number and its value the stamp in seconds, so both have to be
// read from the same element.
TEST_F(ProfilFromGameRecordTest, DailyRewardNeedsExactlyOneElement) {
    auto game = Record();
    Add(*game, "dailyReward", "3", "1000");
    Read(game);
    EXPECT_EQ(profil.GetSavedDailyReward_DayNumber(), 3);
    EXPECT_EQ(profil.GetSavedDailyReward_TimeLastUpdateInSeconds(), 1000);

    // Added to the same record, which now holds two such elements. Neither is preferred: day and
    // stamp both fall back to 0 and the error is logged.
    Add(*game, "dailyReward", "4", "2000");
    Read(game);
    EXPECT_TRUE(log->ContainsError("Elements of type dailyReward are empty or superior at 1"));
    EXPECT_EQ(profil.GetSavedDailyReward_DayNumber(), 0);
    EXPECT_EQ(profil.GetSavedDailyReward_TimeLastUpdateInSeconds(), 0);
}

TEST_F(ProfilFromGameRecordTest, SettingsAndTutorialFlags) {
    auto game = Record();
    // The volume is sent as a percentage, so 80 becomes 0.8. The missing fx entry is reported and
    // takes 0.5.
    Add(*game, "settings", "music", "80");
    // Surrounding spaces and letter case do not matter when a flag is read, so " true " and
    // "FALSE" are both understood.
    Add(*game, "Misc", "tuto_menu_2", " true ");
    Add(*game, "Misc", "tuto_collect", "FALSE");
    Add(*game, "Misc", "tuto_achievement", "1");
    Read(game);
    EXPECT_FLOAT_EQ(profil.GetSavedDataSettingsMusicVolume(), 0.8F);
    EXPECT_FLOAT_EQ(profil.GetSavedDataSettingsFXVolume(), 0.5F);
    EXPECT_TRUE(log->ContainsError("Entry fx doesn't exist"));
    // Each variable starts at the opposite of the value expected below, so an output that was not
    // written would fail its check.
    bool map1 = true, map2 = false, map3 = true, collect = true, achievement = true;
    profil.getTutorialsState(map1, map2, map3, collect, achievement);
    EXPECT_FALSE(map1);
    EXPECT_TRUE(map2);
    EXPECT_FALSE(map3);
    EXPECT_FALSE(collect);
    // Only "True" and "False" are flags.
    EXPECT_FALSE(achievement);
    EXPECT_TRUE(log->ContainsError("Failed to parse in bool value for entry tuto_achievement"));
}

TEST_F(ProfilFromGameRecordTest, AWonCardOwesItsBuilding) {
    struct Case {
        const char* item;
        const char* element;
        int expectedItem;
        int expectedElement;
    };
    // A won card whose building is at -1 raises the building to 0; one already at 1 is not
    // lowered. Without the card the building stays at -1. In the last case "x" is not a number, so
    // the card falls to 0 while the building keeps its own 0.
    const std::vector<Case> cases{{"1", "-1", 1, 0}, {"1", "1", 1, 1}, {"0", "-1", 0, -1}, {"x", "0", 0, 0}};
    for (const Case& c : cases) {
        auto game = Record();
        Add(*game, "item_card", "Item_A", c.item);
        Add(*game, "element", "Item_A", c.element);
        Read(game);
        EXPECT_EQ(State(SavedDataType::Item, "Item_A"), c.expectedItem) << c.item << "/" << c.element;
        EXPECT_EQ(State(SavedDataType::VisualElements, "Item_A"), c.expectedElement) << c.item << "/" << c.element;
    }
    EXPECT_TRUE(log->ContainsError("Failed to parse in int value for entry Item_A"));
    // Item_B is in the catalogue but not in these records, which is logged by id.
    EXPECT_TRUE(log->ContainsError("Entry Item_B doesn't exist"));
}

TEST_F(ProfilFromGameRecordTest, AKindAbsentFromTheRecordStartsAtItsDefaults) {
    auto game = Record();
    // The record holds one known quiz and one bonus card that the catalogue lacks; other kinds are
    // absent. That separates a missing kind from a missing or unknown entry within a kind.
    Add(*game, "qte", "Qte_A", "1");
    Add(*game, "bonus_card", "Bonus_Unknown", "4");
    Read(game);
    // One catalogue entry per item of every kind, whether the record holds the kind or not.
    EXPECT_EQ(profil.GetSavedDataByType(SavedDataType::Item)->size(), 3u);
    EXPECT_EQ(profil.GetSavedDataByType(SavedDataType::VisualElements)->size(), 3u);
    EXPECT_EQ(profil.GetSavedDataByType(SavedDataType::Bonus)->size(), 2u);
    EXPECT_EQ(State(SavedDataType::Item, "Item_B"), 0);
    EXPECT_EQ(State(SavedDataType::VisualElements, "Item_B"), -1);
    EXPECT_EQ(State(SavedDataType::Combo, "Combo_A"), 0);
    EXPECT_EQ(State(SavedDataType::Video, "Video_A"), 0);
    EXPECT_EQ(State(SavedDataType::Achievement, "Ach_A"), 0);
    EXPECT_EQ(State(SavedDataType::QTE, "Qte_A"), 1);
    // The quiz kind is present, so the missing Qte_B is reported by id and gets -1, the state of a
    // quiz never answered.
    EXPECT_EQ(State(SavedDataType::QTE, "Qte_B"), -1);
    EXPECT_TRUE(log->ContainsError("Entry Qte_B doesn't exist"));
    // Elements that match no catalogue item are not carried over.
    EXPECT_EQ(State(SavedDataType::Bonus, "Bonus_Unknown"), -1);
    // Together with the size of 2 above, this shows that the list is laid out from the catalogue:
    // the unknown card neither takes a place nor pushes Bonus_A from the front.
    EXPECT_EQ(profil.GetSavedDataByType(SavedDataType::Bonus)->front()->id, "Bonus_A");

    // A later reward of a kind the record lacked finds its entry.
    profil.UpdateSavedCombosObtain("Combo_A");
    EXPECT_EQ(State(SavedDataType::Combo, "Combo_A"), 1);
}

TEST_F(ProfilFromGameRecordTest, MissionsFollowTheOrderedListAndTheLockedMark) {
    auto game = Record();
    // Attempts become launches, successes become wins, and rewards become the reward count. The
    // numbers differ from one another so that a mix-up would show.
    AddMission(*game, "Mission4", false, 800, 3, 2, 1);
    AddMission(*game, "Mission5", true, 0, 0, 0, 0);
    AddMission(*game, "Mission9", true, 50, 1, 1, 1);
    Read(game);
    auto missions = profil.GetAllSavedMissions();
    ASSERT_EQ(missions->size(), 5u);
    auto fourth = profil.GetSavedMission("Mission4");
    EXPECT_EQ(fourth->state, 0);
    EXPECT_EQ(fourth->score, 800);
    EXPECT_EQ(fourth->nbLaunch, 3);
    EXPECT_EQ(fourth->nbWin, 2);
    EXPECT_EQ(fourth->nbReward, 1);
    // The record's locked mark is carried as state 1, and an unlocked or absent mission has state
    // 0.
    EXPECT_EQ(profil.GetSavedMission("Mission5")->state, 1);
    auto first = profil.GetSavedMission("Mission1");
    EXPECT_EQ(first->state, 0);
    EXPECT_EQ(first->score, 0);
    EXPECT_TRUE(log->ContainsError("Entry Mission1 doesn't exist"));
    // The record does contain Mission9, but the ordered list does not, so no entry is made for it.
    EXPECT_EQ(profil.GetSavedMission("Mission9"), nullptr);
}

TEST_F(ProfilFromGameRecordTest, NewsTournamentMarksAndUntypedElements) {
    auto game = Record();
    Add(*game, "news", "News_1", "-1");
    // A news value that is not a number is logged, yet the id is kept: having been viewed depends
    // on the id alone.
    Add(*game, "news", "News_2", "seen");
    Add(*game, "tournamentsMission", "T1", "Mission4");
    Add(*game, "tournamentsRewards", "T1", "False");
    Add(*game, "tournamentsRewards", "T2", "maybe");
    Add(*game, nullptr, "Item_A", "1");
    // A null element in the list must be passed over without stopping the reading of the others.
    game->elements->push_back(nullptr);
    Read(game);
    EXPECT_EQ(*profil.GetSavedNewsViewed(), (std::vector<std::string>{"News_1", "News_2"}));
    EXPECT_TRUE(log->ContainsError("Failed to parse in int value for entry News_2"));
    EXPECT_EQ(profil.GetSavedMissionIDOnHoldForTournament("T1"), "Mission4");
    EXPECT_FALSE(profil.IsTournamentHasRewardsClaimed("T1"));
    // "maybe" is neither true nor false. The tournament then counts as claimed, the same answer as
    // for one with no mark.
    EXPECT_TRUE(profil.IsTournamentHasRewardsClaimed("T2"));
    EXPECT_TRUE(log->ContainsError("Failed to parse in bool value for entry T2"));
    EXPECT_TRUE(log->Contains("An element of the game record has no type and is skipped"));
    EXPECT_EQ(State(SavedDataType::Item, "Item_A"), 0);
}

// These helpers work without a profile. For a null element they return a recognisable result
// instead of failing: -1 or the text ERROR, and false even though true was passed in.
TEST_F(ProfilFromGameRecordTest, ElementHelpersReportAnAbsentElement) {
    EXPECT_EQ(profil.TransformInSavedData(nullptr, 3).id, "ERROR");
    EXPECT_EQ(profil.TransformInSavedData(nullptr, 3).state, -1);
    EXPECT_EQ(profil.TransformInSavedStringData(nullptr).state, "ERROR");
    EXPECT_FALSE(profil.TransformInSavedBoolData(nullptr, true).state);
    // Four calls are made above, and the log holds four errors.
    EXPECT_EQ(log->Texts(jyr::utils::LogCategory::ERROR).size(), 4u);
    EXPECT_TRUE(log->ContainsError("Element is empty"));
}

}  // namespace
