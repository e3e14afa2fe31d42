#include <gtest/gtest.h>

#include <memory>

#include "data/managers/PlayerProfilBackupManager.h"
#include "tests/kit/MissionTestKit.h"

namespace {

using jyr::managers::OperationType;
using missiontest::BonusXml;
using missiontest::HoursXml;
using missiontest::Strings;

// The rule managers on the registry's real player profile, built fresh over a
// small catalogue: four bonus cards, a business-hour effect, one wait step.
class PlayerProfilRulesTest : public missiontest::MissionRegistryTest {
protected:
    void SetUp() override {
        MissionRegistryTest::SetUp();
        LoadCatalogue({.bonus = {BonusXml("Bonus_A", {}), BonusXml("Bonus_B", {}), BonusXml("Bonus_C", {}),
                                 BonusXml("Bonus_D", {})},
                       .hours = {HoursXml("Hours3", 3)}});
        LoadSteps({"01:00:00"});
        LoadMissions({"Mission1"});
        manager.SetDataManager(&data);
        manager.CreateProfilPlayer(nullptr, false);
        ASSERT_TRUE(manager.IsPlayerProfilBackupExist());
    }

    int Now() { return static_cast<int>(kit.Clock().NowSecondsSince1970()); }

    jyr::managers::PlayerProfilBackupManager& manager = *registry.playerProfilBackupManager;
};

TEST_F(PlayerProfilRulesTest, OwnedBonusCardsWithCopiesExpandInProfileOrder) {
    manager.UpdateSavedBonusCard("Bonus_B", 1);  // never obtained: now one copy
    manager.UpdateSavedBonusCard("Bonus_B", 2);
    manager.UpdateSavedBonusCardObtain("Bonus_A");
    manager.UpdateSavedBonusCardUsed("Bonus_A");  // unlocked, no copy left
    manager.UpdateSavedBonusCardObtain("Bonus_C");

    EXPECT_EQ(cards.GetAllBonusCardsPossesses(), (Strings{"Bonus_B", "Bonus_B", "Bonus_B", "Bonus_C"}));
    EXPECT_EQ(cards.GetNumberBonusCardsPossesses_Unique(), 2);

    auto entries = [](const jyr::managers::PlayerProfilBackupManager::SavedList& list) {
        std::vector<std::pair<std::string, int>> pairs;
        if (list) {
            for (const auto& entry : *list) pairs.emplace_back(entry->id, entry->state);
        }
        return pairs;
    };
    using Pairs = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(entries(manager.GetSavedBonusCards(0, false)), (Pairs{{"Bonus_A", 0}}));
    EXPECT_EQ(entries(manager.GetSavedBonusCards(-1, true)),
              (Pairs{{"Bonus_A", 0}, {"Bonus_B", 3}, {"Bonus_C", 1}, {"Bonus_D", -1}}));
}

TEST_F(PlayerProfilRulesTest, BusinessHoursAndTheirStampAreWrittenIntoTheProfile) {
    const int before = manager.GetSavedBusinessHour();
    kit.Clock().Advance(600);
    effects.ApplyEffect("Hours3");
    EXPECT_EQ(manager.GetSavedBusinessHour(), before + 3);
    EXPECT_EQ(manager.GetSavedBusinessHour_TimeLastUpdateInSeconds(), Now());

    // The timer's end adds one hour through the same link and uploads the change.
    kit.Clock().Advance(60);
    businessHours.AddBusinessHourAfterTimer();
    EXPECT_EQ(manager.GetSavedBusinessHour(), before + 4);
    EXPECT_EQ(manager.GetSavedBusinessHour_TimeLastUpdateInSeconds(), Now());
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(businessHours.IsMissionRealizable(before + 4));
    EXPECT_FALSE(businessHours.IsMissionRealizable(before + 5));

    // The rules' validity check reads the profile as it is now.
    manager.UpdateSavedBusinessHour(2, OperationType::Substract);
    EXPECT_EQ(manager.GetSavedBusinessHour(), before + 2);
    EXPECT_FALSE(businessHours.IsMissionRealizable(before + 3));
}

TEST_F(PlayerProfilRulesTest, WithoutAProfileTheRulesOwnNothing) {
    manager.UpdateSavedBonusCardObtain("Bonus_C");
    ASSERT_EQ(cards.GetAllBonusCardsPossesses(), (Strings{"Bonus_C"}));
    registry.playerProfilBackupManager.reset();
    EXPECT_TRUE(cards.GetAllBonusCardsPossesses().empty());
}

// The rules read the registry's profile on every call: a profile put in its
// place is the one they read, and the old one is gone by then.
TEST_F(PlayerProfilRulesTest, TheRulesFollowAProfilePutIntoTheRegistry) {
    manager.UpdateSavedBonusCardObtain("Bonus_C");
    ASSERT_EQ(cards.GetAllBonusCardsPossesses(), (Strings{"Bonus_C"}));

    auto replacement = std::make_unique<jyr::managers::PlayerProfilBackupManager>();
    jyr::managers::PlayerProfilBackupManager& next = *replacement;
    registry.playerProfilBackupManager = std::move(replacement);  // the first profile is destroyed here
    next.SetDataManager(&data);
    next.CreateProfilPlayer(nullptr, false);
    next.UpdateSavedBonusCardObtain("Bonus_A");
    next.UpdateSavedBonusCardObtain("Bonus_A");

    EXPECT_EQ(cards.GetAllBonusCardsPossesses(), (Strings{"Bonus_A", "Bonus_A"}));
    const int before = next.GetSavedBusinessHour();
    effects.ApplyEffect("Hours3");
    EXPECT_EQ(next.GetSavedBusinessHour(), before + 3);
}

}  // namespace
