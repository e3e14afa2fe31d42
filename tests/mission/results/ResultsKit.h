#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/SoundManager.h"
#include "mission/BilanPhaseManager.h"
#include "mission/RewardsPhaseManager.h"
#include "mission/seams/ResultsScreens.h"
#include "progression/AchievementManager.h"
#include "tests/mission/MissionRoadKit.h"

// The results phase on the registry's real mission, data, card, profile and
// tracking managers, with recording stand-ins for the results screens, the
// rewards phase, the sound manager and the achievements. Every stand-in writes
// "<name>.<call>" into the road kit's journal; the screen's rows are also
// kept with the engine time at which they came.
namespace resultstest {

using jyr::managers::DetailledTurn;
using jyr::views::LocString;
using missiontest::Strings;
using roadtest::Flag;
using roadtest::Journal;

// One call of the screen, with the time it came at.
struct TimedCall {
    std::string call;
    double time = 0.0;
};

class RecordingResultsScreens final : public jyr::managers::ResultsScreens {
public:
    RecordingResultsScreens(Journal& journal, const double& now) : journal(journal), now(now) {}

    void InitLocalisation() override { Note("Bilan.InitLocalisation"); }
    void SetIsUnlocked(bool unlocked) override { Note("Bilan.isUnlocked " + Flag(unlocked)); }
    void InitPopup(const LocString& title, const std::vector<jyr::managers::RewardType>& rewardsType,
                   const jyr::model::List<int>& stepRewards, int maxValueGauge) override;
    void AddTurnToPopup(const LocString& loc_turn, int turnID, int score, bool hasQte, int nbCardsSelected,
                        int nbCardsUnselected, int nbCombos, int satisfactionAddedToScore, bool victory) override;
    void AddExtraPointsToPopup(const LocString& loc_extraPoint, int score, int turnScore, int videoScore,
                               int satisfactionScore, int budgetScore, int accomodationScore, int lastTurnID,
                               bool victory) override;
    void AddVisualTurn() override { Note("Bilan.AddVisualTurn"); }
    void AddVisualQte() override { Note("Bilan.AddVisualQte"); }
    void StartGauge(int targetValue, bool isSuccess) override {
        Timed("Bilan.StartGauge " + std::to_string(targetValue) + " " + Flag(isSuccess));
    }
    void SetVisibilityBilanPopup(bool visible) override { Note("Bilan.SetVisibilityBilanPopup " + Flag(visible)); }
    void SetStateVictoryBilanPopup(bool victory) override { Note("Bilan.SetStateVictoryBilanPopup " + Flag(victory)); }
    void SetInteractabilityNextButton(bool interactable) override {
        Note("Bilan.SetInteractabilityNextButton " + Flag(interactable));
    }
    void SetInteractabilityAllTurnElement(bool interactable) override {
        Note("Bilan.SetInteractabilityAllTurnElement " + Flag(interactable));
    }
    void SetActiveParticles(bool activated) override { Note("Bilan.SetActiveParticles " + Flag(activated)); }
    bool ShowLocationBackground(const std::string& location) override;
    void HideAllLocationsBackground() override { Note("Bilan.HideAllLocationsBackground"); }

    void InitExpandedLocalisation(const LocString& front, const LocString& back, const LocString& turn) override {
        Note("Expanded.InitLocalisation " + front.content + " / " + back.content + " / " + turn.content);
    }
    void InitExpandedView(const std::string& missionID, int turnID, const LocString& title,
                          const LocString& description, int totalTurn, const DetailledTurn& detailledTurn,
                          const jyr::managers::QTELocalization& qteLocalization,
                          const std::vector<jyr::managers::comboInfo>& comboInfos) override;
    void SetVisibilityExpandedBilanPopup(bool visible) override {
        Note("Expanded.SetVisibilityExpandedBilanPopup " + Flag(visible));
    }
    void SetStateVictoryExpandedBilan(bool victory) override {
        Note("Expanded.SetStateVictoryExpandedBilan " + Flag(victory));
    }

    // The rows and the gauge, with their times.
    std::vector<TimedCall> timed;
    // The background names the screen has.
    Strings backgrounds{"Area_Old_Town", "Temp"};
    // What the last InitPopup and InitExpandedView received.
    jyr::model::List<int> steps;
    DetailledTurn shownTurn;
    jyr::managers::QTELocalization shownQuiz;
    std::vector<jyr::managers::comboInfo> shownCombos;

private:
    void Note(const std::string& call) { journal.Note(call); }
    void Timed(const std::string& call) {
        journal.Note(call);
        timed.push_back({call, now});
    }
    Journal& journal;
    const double& now;
};

// What the rewards phase was launched with.
struct RewardsLaunch {
    int stars = 0;
    bool victory = false;
    int score = 0;
    std::vector<std::string> items, bonus, combos, qtesFailed, qtesSucceeded;
};

struct RecordingRewards final : jyr::managers::RewardsPhaseManager {
    explicit RecordingRewards(Journal& journal) : journal(journal) {}
    void InitData() override { journal.Note("Rewards.InitData"); }
    std::vector<jyr::managers::RewardType> GetAllRewardsType(const std::shared_ptr<jyr::model::Mission>&) override {
        return {jyr::managers::RewardType::BusinessHour, jyr::managers::RewardType::BonusCard,
                jyr::managers::RewardType::Gift};
    }
    void LaunchPhase(int nbRewardsObtain, const Strings& selectedItemCardsPlayed, bool missionVictory,
                     int missionScore, const Strings& missionBonusCardsUsed, const Strings& combosPlayed,
                     const Strings& qtesFailed, const Strings& qtesSuccess) override;
    std::vector<RewardsLaunch> launches;
    Journal& journal;
};

struct RecordingSound final : jyr::managers::SoundManager {
    explicit RecordingSound(Journal& journal) : journal(journal) {}
    void PlayFX(jyr::managers::Sounds id, bool loop) override;
    void Play(jyr::managers::Sounds id, bool fadeIn, bool loop) override;
    void Stop(jyr::managers::Sounds id, bool fadeOut) override;
    void InitFadeOut(jyr::managers::Sounds id, bool stop) override;
    void PlayFXDelayed(jyr::managers::Sounds id, float delay, bool loop) override;
    void AdjustPitch(jyr::managers::Sounds id, float pitch) override;
    Journal& journal;
};

struct RecordingAchievements final : jyr::managers::AchievementManager {
    explicit RecordingAchievements(Journal& journal) : journal(journal) {}
    eng::Routine CheckForAchievement(std::vector<jyr::model::AchievementType> types) override;
    Journal& journal;
};

class ResultsTest : public roadtest::MissionRoadTest {
protected:
    ResultsTest();
    void SetUp() override;

    // The mission "Mission4" with these thresholds as the running mission, and a fresh profile over it.
    void RunMission(int threshold1 = 100, int threshold2 = 200, int threshold3 = 300);
    // A turn record with that number and score, no cards.
    static DetailledTurn Turn(int number, int score);
    // InitData and LaunchBilan, as the end of play calls them.
    void Launch(std::vector<DetailledTurn> turns, int extraScore, bool victory);
    // Runs the phase until the screen unlocks (the gauge ends when it starts).
    void RunToUnlock();
    // The calls of the journal that start with the prefix, in order.
    Strings Calls(const std::string& prefix) const;

    jyr::managers::BilanPhaseManager& results;
    RecordingRewards* rewards = nullptr;
    std::shared_ptr<jyr::model::Mission> mission;
    std::unique_ptr<RecordingResultsScreens> screens;
};

}  // namespace resultstest
