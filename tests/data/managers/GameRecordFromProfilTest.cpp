/*
 * Checks how a player's profile becomes the game record that gets stored, and how that record
 * becomes a profile again. The tests change a profile through its update methods, take the record
 * with GetGameFromProfilPlayer and compare it, either flattened to text triples or field by field.
 * For the way back, a second manager is given the record through CreateProfilPlayer and is then
 * questioned or asked for its own record. The first test uses a bare manager, while the others
 * start from the profile that NewProfil prepares in the fixture.
 */
#include <gtest/gtest.h>

#include "backend/wire/json/ResourceParser.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "tests/data/managers/ProfilTestKit.h"

namespace {

using jyr::managers::PlayerProfilBackupManager;
using jyr::managers::SavedDataType;
using Game = PlayerProfilBackupManager::Game;

// Plain copy of one record element. The defaulted comparison lets a whole list be checked with one
// EXPECT_EQ, which also pins the order of the elements.
struct ElementText {
    std::string id, type, value;
    bool operator==(const ElementText&) const = default;
};

// Missing fields become "<null>", so a field that was never set can't pass for one that holds an
// empty string. The elements list itself must be present, as it is dereferenced without a check.
std::vector<ElementText> Texts(const Game& game) {
    std::vector<ElementText> texts;
    for (const auto& element : *game.elements) {
        texts.push_back({element->id.value_or("<null>"), element->type.value_or("<null>"),
                         element->value.value_or("<null>")});
    }
    return texts;
}

// Type and id are both needed to pick out an element. The result points into the given vector, so
// that vector has to outlive it; null means there is no match.
const ElementText* Find(const std::vector<ElementText>& texts, const std::string& type, const std::string& id) {
    for (const auto& text : texts) {
        if (text.type == type && text.id == id) return &text;
    }
    return nullptr;
}

using GameRecordFromProfilTest = profiltest::ProfilTest;

// The manager here has had no data manager, clock or profile set, yet it still has to give a
// record.
TEST_F(GameRecordFromProfilTest, AnEmptyProfilGivesTheEightFixedElementsInOrder) {
    PlayerProfilBackupManager fresh;
    auto game = fresh.GetGameFromProfilPlayer();
    ASSERT_TRUE(game);
    const std::vector<ElementText> expected{
        {"0", "dailyReward", "0"},           {"tuto_achievement", "Misc", "False"}, {"tuto_collect", "Misc", "False"},
        {"tuto_menu_1", "Misc", "False"},    {"tuto_menu_2", "Misc", "False"},      {"tuto_menu_3", "Misc", "False"},
        {"music", "settings", "50"},         {"fx", "settings", "50"}};
    EXPECT_EQ(Texts(*game), expected);
    ASSERT_TRUE(game->business_hour);
    EXPECT_EQ(game->business_hour->id, "business_hour");
    EXPECT_EQ(game->business_hour->type, "business_hour");
    EXPECT_EQ(game->business_hour->value, "0");
    EXPECT_EQ(game->version, 0);
    // Absent and empty differ in the record: counters and tournaments stay null, while missions is
    // a list with nothing in it.
    EXPECT_FALSE(game->counters);
    EXPECT_FALSE(game->tournaments);
    ASSERT_TRUE(game->missions);
    EXPECT_TRUE(game->missions->empty());
}

// The daily reward is stored unusually: the day number is the element's id and the time is its
// value. Day 3 at 1000 seconds becomes {"3", "dailyReward", "1000"}, so the lookup below has to
// ask for id "3".
TEST_F(GameRecordFromProfilTest, KindsComeInTheirFixedOrderWithTheirTexts) {
    NewProfil();
    profil.UpdateSavedDailyReward_DayNumber(3);
    profil.UpdateSavedDailyReward_TimeLastUpdateInSeconds(1000);
    profil.UpdateSavedNewsViewed("News_1");
    profil.UpdateSavedMissionsOnHoldForTournament("T1", "Mission4");
    profil.UpdateSavedRewardsClaimedForTournament("T2", true);
    auto texts = Texts(*profil.GetGameFromProfilPlayer());

    // Runs of the same type shrink to one entry. A kind split into two separate runs would show up
    // twice and fail the comparison, so this checks grouping as well as order.
    std::vector<std::string> types;
    for (const auto& text : texts) {
        if (types.empty() || types.back() != text.type) types.push_back(text.type);
    }
    EXPECT_EQ(types, (std::vector<std::string>{"achievement", "bonus_card", "combo", "item_card", "qte", "video",
                                               "element", "dailyReward", "Misc", "settings", "news",
                                               "tournamentsMission", "tournamentsRewards"}));
    // The first seven terms, 15 in total, belong to the kinds from achievement to element. The
    // next three are the one news and two tournament entries added above, and the 8 are the fixed
    // elements of an empty profile, which makes 26.
    EXPECT_EQ(texts.size(), 2u + 2 + 1 + 3 + 2 + 2 + 3 + 1 + 1 + 1 + 8);
    EXPECT_EQ(*Find(texts, "dailyReward", "3"), (ElementText{"3", "dailyReward", "1000"}));
    EXPECT_EQ(*Find(texts, "news", "News_1"), (ElementText{"News_1", "news", "-1"}));
    EXPECT_EQ(*Find(texts, "tournamentsMission", "T1"), (ElementText{"T1", "tournamentsMission", "Mission4"}));
    EXPECT_EQ(*Find(texts, "tournamentsRewards", "T2"), (ElementText{"T2", "tournamentsRewards", "True"}));
    EXPECT_EQ(*Find(texts, "bonus_card", "Bonus_A"), (ElementText{"Bonus_A", "bonus_card", "-1"}));
}

// The percentage is cut, not rounded: 0.999 gives 99. The 0.53 case guards the arithmetic, because
// 0.53F is held as slightly less than 0.53. Multiplying it by 100 and cutting would give 52,
// whereas 53 is expected.
TEST_F(GameRecordFromProfilTest, VolumesAreWholePercents) {
    NewProfil();
    const std::vector<std::pair<float, const char*>> cases{
        {0.5F, "50"}, {1.0F, "100"}, {0.999F, "99"}, {0.333F, "33"}, {0.53F, "53"}, {0.0F, "0"}};
    for (const auto& [volume, text] : cases) {
        profil.UpdateSavedDataSettingsMusicVolume(volume);
        auto texts = Texts(*profil.GetGameFromProfilPlayer());
        EXPECT_EQ(Find(texts, "settings", "music")->value, text) << volume;
    }
}

// Covers how authorisation and score combine into the stored flags. Setting a score of 150 is
// enough to make Mission5 active, though nothing authorises it by name.
TEST_F(GameRecordFromProfilTest, MissionsLockedAndActive) {
    NewProfil();
    profil.AuthorizeMission("Mission1");
    profil.AuthorizeMission("Mission4");
    profil.UpdateSavedMission_Score("Mission5", 150);
    profil.UpdateSavedMission("Mission4", true, 0, 2);
    // The two flags are independent. Mission2 is expected with locked true and active false, so
    // neither can be worked out from the other.
    struct Case {
        const char* id;
        int score;
        bool locked, active;
        int attempts, successes, rewards;
    };
    const std::vector<Case> cases{
        {"Mission1", 2612, true, true, 2, 2, 3},   // tutorial, authorised
        {"Mission2", 2612, true, false, 2, 2, 3},  // tutorial, locked
        {"Mission4", 0, true, true, 1, 1, 2},      // authorised without score
        {"Mission5", 150, true, true, 0, 0, 0},    // a score counts as authorised
    };
    auto game = profil.GetGameFromProfilPlayer();
    // Missions this test never touches, such as Mission3, are in the record too.
    ASSERT_EQ(game->missions->size(), 5u);
    for (const Case& c : cases) {
        const auto& mission = *std::find_if(game->missions->begin(), game->missions->end(),
                                            [&](const auto& m) { return m->id == c.id; });
        EXPECT_EQ(mission->type, "mission") << c.id;
        EXPECT_EQ(mission->score, c.score) << c.id;
        EXPECT_EQ(mission->locked, c.locked) << c.id;
        EXPECT_EQ(mission->active, c.active) << c.id;
        EXPECT_EQ(mission->attempts, c.attempts) << c.id;
        EXPECT_EQ(mission->successes, c.successes) << c.id;
        EXPECT_EQ(mission->rewards, c.rewards) << c.id;
        EXPECT_EQ(mission->time, 0) << c.id;
    }
    // A locked mission without score is stored locked and inactive.
    profil.CreateProfilPlayer(nullptr, false);
    // Creating the profile without a record has started it afresh, so the authorisation given to
    // Mission4 above no longer counts. The game taken earlier is a separate record and isn't used
    // from here on.
    auto lockedGame = profil.GetGameFromProfilPlayer();
    const auto& locked = lockedGame->missions->at(3);
    EXPECT_EQ(locked->id, "Mission4");
    EXPECT_FALSE(locked->locked);
    EXPECT_FALSE(locked->active);
}

// Writes a profile with many kinds of data, reads it into a second manager and expects that
// manager to write exactly the same text. Any state that reading alters has to be avoided during
// setup, or the two texts would differ.
TEST_F(GameRecordFromProfilTest, TheStoredRecordReadsBackAsTheSameProfil) {
    NewProfil();
    profil.UpdateSavedBusinessHour(321, jyr::managers::OperationType::Replace);
    profil.UpdateSavedBusinessHour_TimeLastUpdateInSeconds(123456);
    profil.UpdateSavedDailyReward_DayNumber(4);
    profil.UpdateSavedDailyReward_TimeLastUpdateInSeconds(98765);
    profil.UpdateAllDataModifyDuringMission("Mission4", true, 0, 0, {"Item_A", "Item_C"}, {"Bonus_A"}, {"Bonus_B"},
                                            {"Item_C"}, {"Qte_A"}, {"Qte_B"}, {"Combo_A"}, 0);
    profil.UpdateSavedVisualElementPopped("Item_C");
    // A won card without its building and a locked tutorial mission are the
    // two states that read back changed (see the tests around them).
    profil.UpdateSavedVisualElementUnlocked("Item_A");
    // Reading a record authorises the tutorial missions, as the last test shows for Mission2.
    // Doing it beforehand leaves the reader nothing to change.
    for (const char* tutorial : {"Mission1", "Mission2", "Mission3"}) profil.AuthorizeMission(tutorial);
    profil.UpdateSavedVideoSeen("Video_B");
    profil.UpdateSavedVideoSeen("Video_B");
    profil.UpdateSavedAchievement("Ach_A", 4);
    profil.UpdateSavedAchievementClaimed("Ach_B");
    profil.UpdateSavedDataTutorialMap1(true);
    profil.UpdateSavedDataTutorialCollection(true);
    profil.UpdateSavedDataSettingsMusicVolume(0.8F);
    profil.UpdateSavedDataSettingsFXVolume(0.25F);
    // News_7 is put before News_3 on purpose: the list must come back in viewing order, not
    // sorted.
    profil.UpdateSavedNewsViewed("News_7");
    profil.UpdateSavedNewsViewed("News_3");
    profil.UpdateSavedMissionsOnHoldForTournament("T1", "Mission5");
    profil.UpdateSavedRewardsClaimedForTournament("T1", false);
    profil.UpdateSavedRewardsClaimedForTournament("T2", true);
    profil.AuthorizeMission("Mission4");
    // One win and one loss: Mission4 ends with 2 launches and 1 win. The lost run passes 0 for
    // score and reward, but the earlier 700 and 2 must stand.
    profil.UpdateSavedMission("Mission4", true, 700, 2);
    profil.UpdateSavedMission("Mission4", false, 0, 0);

    // Through the service's JSON form, as the record travels.
    Libs::IO::ResourceParser<Game> parser;
    const std::string stored = parser.Write(*profil.GetGameFromProfilPlayer());
    auto read = parser.Read(stored);
    ASSERT_TRUE(read.ValueOr(nullptr)) << stored;

    // The second manager shares the data and clock of the first, so its player state can only come
    // from the record.
    PlayerProfilBackupManager reloaded;
    reloaded.SetDataManager(&data);
    reloaded.SetWallClock(&clock);
    reloaded.CreateProfilPlayer(read.ValueOr(nullptr), false);
    // Equal texts alone would not reveal a value that is dropped on writing, since it would be
    // missing from both. The getters below therefore compare with the values set at the start.
    EXPECT_EQ(parser.Write(*reloaded.GetGameFromProfilPlayer()), stored);

    auto mission = reloaded.GetSavedMission("Mission4");
    EXPECT_EQ(mission->state, 1);
    EXPECT_EQ(mission->score, 700);
    EXPECT_EQ(mission->nbReward, 2);
    EXPECT_EQ(mission->nbLaunch, 2);
    EXPECT_EQ(mission->nbWin, 1);
    EXPECT_EQ(reloaded.GetSavedBusinessHour(), 321);
    EXPECT_EQ(reloaded.GetSavedBusinessHour_TimeLastUpdateInSeconds(), 123456);
    EXPECT_EQ(reloaded.GetSavedDailyReward_DayNumber(), 4);
    EXPECT_EQ(reloaded.GetSavedDailyReward_TimeLastUpdateInSeconds(), 98765);
    // Volumes travel as whole percents, so 0.25 survives as 25. A finer value would lose its
    // fraction on the way.
    EXPECT_FLOAT_EQ(reloaded.GetSavedDataSettingsFXVolume(), 0.25F);
    EXPECT_EQ(reloaded.GetCollectionItemSavedState("Item_C", SavedDataType::VisualElements), 1);
    EXPECT_EQ(reloaded.GetCollectionItemSavedState("Ach_B", SavedDataType::Achievement), -1);
    EXPECT_EQ(*reloaded.GetSavedNewsViewed(), (std::vector<std::string>{"News_7", "News_3"}));
    EXPECT_EQ(reloaded.GetSavedMissionIDOnHoldForTournament("T1"), "Mission5");
    EXPECT_FALSE(reloaded.IsTournamentHasRewardsClaimed("T1"));
}

// Shows the changes made by reading itself. Mission5 returns authorised because of its score and
// Mission2 as a tutorial mission, while the untouched Mission4 stays at state 0. The record is
// handed over directly, without the JSON step.
TEST_F(GameRecordFromProfilTest, PlayedAndTutorialMissionsComeBackAuthorised) {
    NewProfil();
    profil.UpdateSavedMission_Score("Mission5", 150);
    profil.UpdateSavedItemCardObtain("Item_B");
    PlayerProfilBackupManager reloaded;
    reloaded.SetDataManager(&data);
    reloaded.CreateProfilPlayer(profil.GetGameFromProfilPlayer(), false);
    EXPECT_EQ(reloaded.GetSavedMission("Mission5")->state, 1);
    EXPECT_EQ(reloaded.GetSavedMission("Mission5")->score, 150);
    EXPECT_EQ(reloaded.GetSavedMission("Mission4")->state, 0);
    EXPECT_EQ(reloaded.GetSavedMission("Mission2")->state, 1);
    EXPECT_EQ(reloaded.GetSavedMission("Mission2")->score, 2612);
    // A won card whose building was never recorded gets it on reading.
    EXPECT_EQ(reloaded.GetCollectionItemSavedState("Item_B", SavedDataType::VisualElements), 0);
}

}  // namespace
