/*
 * Supplies the small catalogue and the fixed clock shared by the profile and tracking tests. The
 * documents are assembled as text, turned into bytes and parsed by the data manager, so tests go
 * through the real loading path.
 */
#include "tests/data/managers/ProfilTestKit.h"

#include <gtest/gtest.h>

namespace profiltest {

using datatest::DataDocument;
using datatest::ToBytes;

std::string CardsDocument() {
    return DataDocument("Cards",
                        "<itemCards><ItemCard id=\"Item_A\"/><ItemCard id=\"Item_B\"/><ItemCard id=\"Item_C\"/>"
                        "</itemCards>"
                        "<bonusCards><BonusCard id=\"Bonus_A\"/><BonusCard id=\"Bonus_B\"/></bonusCards>"
                        "<combos><Combo id=\"Combo_A\"/></combos>");
}

std::string MiscDocument() {
    return DataDocument("Miscellaneous",
                        "<MediaVideos><MediaVideo id=\"Video_A\"/><MediaVideo id=\"Video_B\"/></MediaVideos>"
                        "<Qtes><Qte id=\"Qte_A\"/><Qte id=\"Qte_B\"/></Qtes>"
                        "<achievements><achievementList><Achievement id=\"Ach_A\"/><Achievement id=\"Ach_B\"/>"
                        "</achievementList></achievements>");
}

// Mission9 is kept out of the ordered list on purpose: tests use it as a mission the catalogue
// names but a profile does not hold.
std::string MissionsDocument() {
    return DataDocument("Missions",
                        "<ordonnedMissions><string>Mission1</string><string>Mission2</string>"
                        "<string>Mission3</string><string>Mission4</string><string>Mission5</string>"
                        "</ordonnedMissions><otherMissions><string>Mission9</string></otherMissions>");
}

int FixedNowSeconds() {
    using namespace std::chrono;
    // Midnight of the day is counted directly from 1970 with no time zone shift, then 10:30 adds
    // 37800 seconds.
    auto days = sys_days(year(2026) / 12 / 26).time_since_epoch();
    return static_cast<int>(duration_cast<seconds>(days).count()) + 10 * 3600 + 30 * 60;
}

void ProfilTest::SetUp() {
    DataTest::SetUp();
    profil.SetDataManager(&data);
    clock.Set(eng::LocalDateTime{2026, 12, 26, 10, 30, 0, 0});
    profil.SetWallClock(&clock);
    LoadCatalogue();
}

void ProfilTest::LoadCatalogue() {
    auto cards = ToBytes(CardsDocument());
    auto misc = ToBytes(MiscDocument());
    auto missions = ToBytes(MissionsDocument());
    // A failed assertion here is fatal, so the test body does not run on a partly loaded
    // catalogue.
    ASSERT_TRUE(data.SetData_Cards(cards));
    ASSERT_TRUE(data.SetData_Misc(misc));
    ASSERT_TRUE(data.SetData_Missions(missions));
}

}  // namespace profiltest
