/*
 * Turns the calls that the results phase makes on its screens and neighbours into journal text,
 * and builds the fixture that drives the real results manager against these recorders. The
 * constructor swaps the recording rewards, sound and achievement managers into the registry, and
 * SetUp links the recording screens and loads texts and cards. A test then calls RunMission,
 * Launch and, where it needs the end of the gauge, RunToUnlock, in that order. Since all recorders
 * share one journal, the order of calls across screens, sounds and rewards can be compared as
 * plain strings.
 */
#include "tests/mission/results/ResultsKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/managers/DataManager.h"
#include "data/managers/TrackingManager.h"
#include "mission/seams/MissionLinks.h"
#include "tests/kit/DataTestKit.h"

namespace resultstest {

using jyr::model::AchievementType;

namespace {

// A null list gives "none" and an empty one "[]", so the two can be told apart in the journal. The
// values 100 and 200 give "[100,200]": the comma is added only once text holds something.
std::string Ids(const jyr::model::List<int>& list) {
    if (!list) return "none";
    std::string text;
    for (int value : *list) text += (text.empty() ? "" : ",") + std::to_string(value);
    return "[" + text + "]";
}

// Fixed to one decimal so that float rounding noise can't break a string comparison: 2 becomes
// "2.0". snprintf never writes past the buffer and ends the text with a null character.
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Types without a case here all read as "other", so a test that must tell one of them apart needs
// a new case.
std::string TypeName(AchievementType type) {
    switch (type) {
        case AchievementType::ScoreMission: return "ScoreMission";
        case AchievementType::ScoreTotal: return "ScoreTotal";
        case AchievementType::MissionWon: return "MissionWon";
        case AchievementType::MissionPerfect: return "MissionPerfect";
        default: return "other";
    }
}

}  // namespace

// --- Screens -----------------------------------------------------------------------------

void RecordingResultsScreens::InitPopup(const LocString& title,
                                        const std::vector<jyr::managers::RewardType>& rewardsType,
                                        const jyr::model::List<int>& stepRewards, int maxValueGauge) {
    // Kept as well as noted, so a test can examine the list itself and not just its text.
    steps = stepRewards;
    // The enum values are joined without a separator: values 1 and 3 would read "13".
    std::string types;
    for (jyr::managers::RewardType type : rewardsType) types += std::to_string(static_cast<int>(type));
    Note("Bilan.InitPopup " + title.content + " " + types + " " + Ids(stepRewards) + " " +
         std::to_string(maxValueGauge));
}

void RecordingResultsScreens::AddTurnToPopup(const LocString& loc_turn, int turnID, int score, bool hasQte,
                                             int nbCardsSelected, int nbCardsUnselected, int nbCombos,
                                             int satisfactionAddedToScore, bool victory) {
    // Timed writes the row to the journal and also stores it with the current engine time, so
    // tests can check both order and pacing. The numbers follow the parameter order, with the quiz
    // flag between the score and the card counts.
    Timed("Bilan.AddTurnToPopup " + loc_turn.content + " " + std::to_string(turnID) + " " + std::to_string(score) +
          " " + Flag(hasQte) + " " + std::to_string(nbCardsSelected) + " " + std::to_string(nbCardsUnselected) + " " +
          std::to_string(nbCombos) + " " + std::to_string(satisfactionAddedToScore) + " " + Flag(victory));
}

void RecordingResultsScreens::AddExtraPointsToPopup(const LocString& loc_extraPoint, int score, int turnScore,
                                                    int videoScore, int satisfactionScore, int budgetScore,
                                                    int accomodationScore, int lastTurnID, bool victory) {
    // The total comes first and its parts follow in parameter order, so an expected string must
    // list turn, video, satisfaction, budget and accommodation scores in that sequence.
    Timed("Bilan.AddExtraPointsToPopup " + loc_extraPoint.content + " " + std::to_string(score) + " " +
          std::to_string(turnScore) + " " + std::to_string(videoScore) + " " + std::to_string(satisfactionScore) + " " +
          std::to_string(budgetScore) + " " + std::to_string(accomodationScore) + " " + std::to_string(lastTurnID) +
          " " + Flag(victory));
}

bool RecordingResultsScreens::ShowLocationBackground(const std::string& location) {
    // The request is noted before the lookup, so a name the screen lacks still shows in the
    // journal while the caller gets false. Tests choose the known names by changing backgrounds.
    Note("Bilan.ShowLocationBackground " + location);
    return std::find(backgrounds.begin(), backgrounds.end(), location) != backgrounds.end();
}

void RecordingResultsScreens::InitExpandedView(const std::string& missionID, int turnID, const LocString&,
                                               const LocString&, int totalTurn, const DetailledTurn& detailledTurn,
                                               const jyr::managers::QTELocalization& qteLocalization,
                                               const std::vector<jyr::managers::comboInfo>& comboInfos) {
    // Assigning the turn copies its numbers but shares its lists, which lets a test compare list
    // pointers with the turn it launched. Title and description are neither kept nor noted.
    shownTurn = detailledTurn;
    shownQuiz = qteLocalization;
    shownCombos = comboInfos;
    Note("Expanded.InitExpandedView " + missionID + " " + std::to_string(turnID) + " " + std::to_string(totalTurn) +
         " score " + std::to_string(detailledTurn.score));
}

// --- Neighbours ----------------------------------------------------------------------------

void RecordingRewards::LaunchPhase(int nbRewardsObtain, const Strings& selectedItemCardsPlayed, bool missionVictory,
                                   int missionScore, const Strings& missionBonusCardsUsed, const Strings& combosPlayed,
                                   const Strings& qtesFailed, const Strings& qtesSuccess) {
    // The journal line holds just the stars, the outcome and the score; the card, combo and quiz
    // lists are kept in launches.
    journal.Note("Rewards.LaunchPhase " + std::to_string(nbRewardsObtain) + " " + Flag(missionVictory) + " " +
                 std::to_string(missionScore));
    // The values are matched to RewardsLaunch by position, and that order differs from the
    // parameters: victory and score come before the item cards. Two swapped string lists would
    // still compile.
    launches.push_back({nbRewardsObtain, missionVictory, missionScore, selectedItemCardsPlayed, missionBonusCardsUsed,
                        combosPlayed, qtesFailed, qtesSuccess});
}

void RecordingSound::PlayFX(jyr::managers::Sounds id, bool loop) {
    // The sound recorders only write the call and don't pass it to the base class. The sound is
    // noted by its SoundTable name, so expected strings don't depend on enum values.
    journal.Note("Sound.PlayFX " + jyr::managers::SoundTable::Name(id) + " " + Flag(loop));
}

void RecordingSound::Play(jyr::managers::Sounds id, bool fadeIn, bool loop) {
    journal.Note("Sound.Play " + jyr::managers::SoundTable::Name(id) + " " + Flag(fadeIn) + " " + Flag(loop));
}

void RecordingSound::Stop(jyr::managers::Sounds id, bool fadeOut) {
    journal.Note("Sound.Stop " + jyr::managers::SoundTable::Name(id) + " " + Flag(fadeOut));
}

void RecordingSound::InitFadeOut(jyr::managers::Sounds id, bool stop) {
    journal.Note("Sound.InitFadeOut " + jyr::managers::SoundTable::Name(id) + " " + Flag(stop));
}

void RecordingSound::PlayFXDelayed(jyr::managers::Sounds id, float delay, bool loop) {
    // The delay is rounded to one decimal, so 0.5 reads "0.5" and finer differences don't show.
    journal.Note("Sound.PlayFXDelayed " + jyr::managers::SoundTable::Name(id) + " " + OneDecimal(delay) + " " +
                 Flag(loop));
}

void RecordingSound::AdjustPitch(jyr::managers::Sounds id, float pitch) {
    journal.Note("Sound.AdjustPitch " + jyr::managers::SoundTable::Name(id) + " " + OneDecimal(pitch));
}

// The types are taken by value, so the coroutine owns its copy even if its body runs after the
// caller's argument is gone.
eng::Routine RecordingAchievements::CheckForAchievement(std::vector<AchievementType> types) {
    std::string names;
    // Each name brings its own leading blank, so an empty list leaves the bare call name without a
    // trailing blank.
    for (AchievementType type : types) names += " " + TypeName(type);
    journal.Note("Achievements.CheckForAchievement" + names);
    co_return;
}

// --- Fixture ---------------------------------------------------------------------------------

ResultsTest::ResultsTest() : results(*registry.bilanPhaseManager) {
    auto rewardsStandIn = std::make_unique<RecordingRewards>(journal);
    // The plain pointer has to be taken before the move empties the unique_ptr. The registry owns
    // the recorder from then on, and rewards is only valid while it stays there.
    rewards = rewardsStandIn.get();
    registry.rewardsPhaseManager = std::move(rewardsStandIn);
    registry.soundManager = std::make_unique<RecordingSound>(journal);
    registry.achievementManager = std::make_unique<RecordingAchievements>(journal);
}

void ResultsTest::SetUp() {
    MissionRoadTest::SetUp();
    // The screens hold a reference to the engine time, not its value, so each timed row reads the
    // clock at the moment of the call.
    screens = std::make_unique<RecordingResultsScreens>(journal, kit.Time().time);
    // The link is a plain pointer; ownership stays with the fixture, so the screens must live as
    // long as the phase may call them.
    jyr::managers::GetMissionLinks().resultsScreens = screens.get();
    // Without the variable the content folder is looked up from the working directory, so the
    // tests then have to run from the source root.
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    const std::filesystem::path root = std::filesystem::path(source ? source : ".") / "content" / "Game" / "English";
    ASSERT_TRUE(data.SetData_LocUIGame(datatest::ReadFileBytes(root / "UIGame_English.xml")));
    ASSERT_TRUE(data.SetData_LocMisc(datatest::ReadFileBytes(root / "Misc_English.xml")));
    // Tests that look cards up can count on the ids Item_A, Item_B and Bonus_X.
    LoadCatalogue({.items = {missiontest::ItemXml({.id = "Item_A"}), missiontest::ItemXml({.id = "Item_B"})},
                   .bonus = {missiontest::BonusXml("Bonus_X", {})}});
}

void ResultsTest::RunMission(int threshold1, int threshold2, int threshold3) {
    // Added only when absent, so calling this again with other thresholds reuses the mission and
    // overwrites its values.
    if (!data.GetMission("Mission4")) AddMission({.id = "Mission4"});
    CreateProfile({"Mission4"}, 4);
    mission = data.GetMission("Mission4");
    // A failed assertion here leaves only this function; the calling test body carries on.
    ASSERT_NE(mission, nullptr);
    mission->thresholdRewards1 = threshold1;
    mission->thresholdRewards2 = threshold2;
    mission->thresholdRewards3 = threshold3;
    mission->maxValueGauge = 2200;
    game.currentMission = mission;
    // The mission's own texts are not part of these tests.
    kit.Log().Clear();
}

DetailledTurn ResultsTest::Turn(int number, int score) {
    // The other numbers keep their defaults and the lists are new for this record, so turns built
    // here share nothing with each other.
    DetailledTurn turn;
    turn.turnNumber = number;
    turn.score = score;
    return turn;
}

void ResultsTest::Launch(std::vector<DetailledTurn> turns, int extraScore, bool victory) {
    jyr::managers::ExtraPoint extra;
    // The extra score is put in as turn points and as the total, so the parts and the total agree.
    extra.pointsForTurns = extraScore;
    extra.score = extraScore;
    // InitData comes before each launch, so a second launch in the same test goes through the same
    // steps as the first.
    results.InitData();
    results.LaunchBilan(turns, extra, victory, LocString("feedback", "Feedback_Id"));
}

void ResultsTest::RunToUnlock() {
    // Both counts are taken first so that an unlock or a gauge row from an earlier launch isn't
    // mistaken for this one. The gauge therefore has to start during this call, or it is not ended
    // here.
    const int before = journal.Count("Bilan.isUnlocked true");
    const std::size_t rowsBefore = screens->timed.size();
    kit.UpdateUntil(2000, [&] {
        const bool unlocked = journal.Count("Bilan.isUnlocked true") > before;
        // The size check rules out older rows and also guarantees that back() has an element. The
        // gauge is ended only while StartGauge is the latest timed row; rfind with position 0
        // tests for a prefix.
        if (!unlocked && screens->timed.size() > rowsBefore &&
            screens->timed.back().call.rfind("Bilan.StartGauge", 0) == 0) {
            screens->OnEndAnimation.Invoke();
        }
        // Counted again because ending the gauge may have unlocked the screen within this same
        // step, after unlocked was computed.
        return journal.Count("Bilan.isUnlocked true") > before;
    });
}

Strings ResultsTest::Calls(const std::string& prefix) const {
    Strings found;
    for (const std::string& call : journal.calls) {
        // The match is tied to the start of the call, so "Tutorial." can't pick up a call that
        // merely contains that word. An empty prefix returns the whole journal.
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
}

}  // namespace resultstest
