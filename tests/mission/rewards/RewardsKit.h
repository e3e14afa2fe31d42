/*
 * Lets reward tests run the real rewards phase while its surroundings write into one journal, so
 * that calls to the screen, the achievements and the backend can be compared in a single order.
 * The fixture puts its recorders into the registry on construction. Its set-up then installs the
 * links, loads the catalogue, creates a profile and initialises the phase, and ends by emptying
 * the journal and the log. The free helpers build rewards and reward lists in the shape the phase
 * takes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/managers/TrackingManager.h"
#include "data/model/Card.h"
#include "data/model/Reward.h"
#include "mission/RewardsPhaseManager.h"
#include "mission/seams/RewardsScreens.h"
#include "progression/AchievementManager.h"
#include "tests/mission/MissionRoadKit.h"

namespace rewardstest {

using jyr::managers::RewardType;
using missiontest::Strings;
using roadtest::Flag;
using roadtest::Journal;

// The switch has no default, which leaves the compiler free to warn when a kind is added; the
// final return covers a value outside the enumerators.
inline std::string TypeName(RewardType type) {
    switch (type) {
        case RewardType::Gift: return "Gift";
        case RewardType::BusinessHour: return "BusinessHour";
        case RewardType::BonusCard: return "BonusCard";
        case RewardType::Building: return "Building";
    }
    return "?";
}

// The rewards screen noting each call as "Screen.<call>" in the journal.
struct RecordingRewardsScreen final : jyr::managers::RewardsScreen {
    // The journal is held by reference and must outlive the recorder.
    explicit RecordingRewardsScreen(Journal& journal) : journal(journal) {}
    void InitLocalisation(const jyr::views::LocString&, const jyr::views::LocString&, const jyr::views::LocString&,
                          const jyr::views::LocString&) override {
        journal.Note("Screen.InitLocalisation");
    }
    void Init() override { journal.Note("Screen.Init"); }
    void AddItemCard(const std::shared_ptr<jyr::model::ItemCard>& card, const jyr::views::LocString&) override {
        journal.Note("Screen.AddItemCard " + card->id);
    }
    void AddBonusCard(const std::shared_ptr<jyr::model::BonusCard>& card, const jyr::views::LocString&,
                      const OperatorEffects& effects, RewardType type) override {
        // A null effects list is noted as 0, just like an empty one. Bonus_A, with its single
        // effect, shown as a gift reads "Screen.AddBonusCard Bonus_A Gift 1".
        journal.Note("Screen.AddBonusCard " + card->id + " " + TypeName(type) + " " +
                     std::to_string(effects ? effects->size() : 0));
    }
    void AddBusinessHourCard(const std::string& id, int value, RewardType type) override {
        journal.Note("Screen.AddBusinessHourCard " + id + " " + std::to_string(value) + " " + TypeName(type));
    }
    void SetVisibilityRewards(bool visible) override { journal.Note("Screen.SetVisibilityRewards " + Flag(visible)); }
    void SetVisibilityRewardsInstantly(bool visible) override {
        journal.Note("Screen.SetVisibilityRewardsInstantly " + Flag(visible));
    }
    void SetInteractibilityCloseButton(bool interactable) override {
        journal.Note("Screen.SetInteractibilityCloseButton " + Flag(interactable));
    }
    // Noted under "Popup." instead of "Screen.", so a search by the screen's prefix does not
    // return it.
    void HideConsigne() override { journal.Note("Popup.HideConsigne"); }
    Journal& journal;
};

struct RecordingAchievements final : jyr::managers::AchievementManager {
    explicit RecordingAchievements(Journal& journal) : journal(journal) {}
    // The co_return makes this a coroutine that finishes without suspending, so waiting for it
    // costs no game time. Only the number of types is noted, not which ones.
    eng::Routine CheckForAchievement(std::vector<jyr::model::AchievementType> types) override {
        journal.Note("Achievement.Check " + std::to_string(types.size()));
        co_return;
    }
    void CheckCompletedAchievement() override { journal.Note("Achievement.CheckCompleted"); }
    Journal& journal;
};

// Tournament mode is off until a test sets inTournament. The ids are fixed and do not depend on
// the flag, so an uploaded score can be matched against known text.
struct RecordingTournament final : jyr::managers::TournamentManager {
    bool IsInTournamentMode() const override { return inTournament; }
    std::string GetCurrentTournament_ID() override { return "Tournament_7"; }
    std::string GetCurrentMission_IDInBackend() override { return "T_Mission_3"; }
    bool inTournament = false;
};

// One reward: its cards with their rates, and its business-hour cards
// (id, effect ids).
struct RewardCardValues {
    std::string id;
    Strings effects;
};
// Cards and rates pair up by position, and nothing here checks that the lengths agree. The
// reward's card list is created even when no values are given, so it is empty rather than null. An
// id named in it is treated as business hours: MakeReward({"H1", "Bonus_A"}, {50, 50}, {{"H1",
// {}}}) mixes an hours card without effect and a bonus card.
inline std::shared_ptr<jyr::model::Reward> MakeReward(const Strings& cards, const std::vector<float>& rates,
                                                      const std::vector<RewardCardValues>& rewardCards = {}) {
    auto reward = std::make_shared<jyr::model::Reward>();
    reward->id = "Reward";
    reward->cards = std::make_shared<Strings>(cards);
    reward->droprates = std::make_shared<std::vector<float>>(rates);
    reward->rewardCards = jyr::model::NewList<std::shared_ptr<jyr::model::RewardCard>>();
    for (const RewardCardValues& values : rewardCards) {
        auto card = std::make_shared<jyr::model::RewardCard>();
        card->id = values.id;
        card->effectsIds = std::make_shared<Strings>(values.effects);
        reward->rewardCards->push_back(card);
    }
    return reward;
}

// An empty argument gives an empty list, not a null one; the phase reports these two cases with
// different errors.
inline jyr::managers::RewardsPhaseManager::Rewards ListOf(std::vector<std::shared_ptr<jyr::model::Reward>> rewards) {
    return std::make_shared<std::vector<std::shared_ptr<jyr::model::Reward>>>(std::move(rewards));
}

// The rewards phase on the registry's real data, cards, effects, profile and
// business hours, with the screen, tournaments, tutorial and achievements
// recorded. The catalogue: item cards Item_A and Item_B; bonus cards Bonus_A
// (a x2 effect) and Bonus_B; the business-hour effect Hours_3; the ordered
// missions Mission4 then Mission5.
class RewardsTest : public missiontest::MissionRegistryTest {
protected:
    RewardsTest() : rewards(*registry.rewardsPhaseManager), profile(*registry.playerProfilBackupManager) {
        auto tournamentStandIn = std::make_unique<RecordingTournament>();
        // The raw pointer is taken before the move, which empties the unique_ptr. It stays valid
        // as long as the registry keeps this manager.
        tournament = tournamentStandIn.get();
        registry.tournamentManager = std::move(tournamentStandIn);
        auto tutorialStandIn = std::make_unique<roadtest::RecordingTutorial>(journal);
        tutorial = tutorialStandIn.get();
        registry.tutorialManager = std::move(tutorialStandIn);
        registry.achievementManager = std::make_unique<RecordingAchievements>(journal);
    }

    void SetUp() override {
        // The base set-up comes first, so the links and the sender installed below are the ones in
        // force when the test starts.
        MissionRegistryTest::SetUp();
        jyr::managers::MissionLinks& links = jyr::managers::GetMissionLinks();
        links.rewardsScreen = &rewardsScreen;
        links.uploadGameRecord = [this] { journal.Note("Backend.SetGameData"); };
        links.uploadTournamentScore = [this](const std::string& tournamentId, const std::string& missionId, int score) {
            journal.Note("Backend.SetScore " + tournamentId + " " + missionId + " " + std::to_string(score));
        };
        // Tracking messages are dropped and leave no trace in the journal.
        registry.trackingManager->SetTrackingSender([](const std::string&) {});
        // Bonus_A names Op_Mult2 by id, so the operator has to be in the same catalogue for the
        // card to show one effect.
        LoadCatalogue({.items = {missiontest::ItemXml({.id = "Item_A"}), missiontest::ItemXml({.id = "Item_B"})},
                       .bonus = {missiontest::BonusXml("Bonus_A", {"Op_Mult2"}), missiontest::BonusXml("Bonus_B", {})},
                       .operators = {missiontest::OperatorXml("Op_Mult2", 2, "Mult", "Card", "Score")},
                       .hours = {missiontest::HoursXml("Hours_3", 3)}});
        LoadSteps({"01:00:00"});
        LoadMissions({"Mission4", "Mission5"});
        profile.SetDataManager(&data);
        profile.CreateProfilPlayer(nullptr, false);
        // A fatal failure here keeps the test body from running, so no test works on a missing
        // profile.
        ASSERT_TRUE(profile.IsPlayerProfilBackupExist());
        registry.trackingManager->SetTrackingDataNewProfile();
        // Mission4 is the first of the two loaded missions, which leaves Mission5 to follow it.
        missionRecord->id = "Mission4";
        registry.missionGameManager->currentMission = missionRecord;
        rewards.InitData();
        endPhase =
            rewards.OnEndPhase.Add(eng::HandlerKey::Explicit(this), [this] { journal.Note("Rewards.OnEndPhase"); });
        // Done last, so a test's expectations start from its own first call and not from what the
        // set-up noted.
        journal.calls.clear();
        // The set-up's texts are missing from this catalogue.
        kit.Log().Clear();
    }

    int State(jyr::managers::SavedDataType type, const std::string& id) const {
        return profile.GetCollectionItemSavedState(id, type);
    }

    jyr::managers::RewardsPhaseManager& rewards;
    jyr::managers::PlayerProfilBackupManager& profile;
    std::shared_ptr<jyr::model::Mission> missionRecord = std::make_shared<jyr::model::Mission>();
    // Declared ahead of the screen, whose initialiser takes a reference to it: members are built
    // in this order and destroyed in reverse.
    Journal journal;
    RecordingRewardsScreen rewardsScreen{journal};
    // Not owned: the registry holds the object. Replacing the registry's manager in a test would
    // leave this pointer dangling.
    RecordingTournament* tournament = nullptr;
    roadtest::RecordingTutorial* tutorial = nullptr;
    eng::Connection endPhase;
};

}  // namespace rewardstest
