#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Qte.h"
#include "mission/GamePhaseManager.h"
#include "mission/QTEPhaseManager.h"
#include "progression/AchievementManager.h"
#include "progression/TournamentManager.h"
#include "tests/mission/turn/TurnKit.h"

// The end of a turn and of the play on the registry's real mission, card,
// effect, location and profile managers, with the shipped mission texts, and
// recording stand-ins for the review on the map, the results, the quiz phase,
// the tutorial, the achievements and the tournaments. The test decides when
// the review has placed its cards, when Next is pressed, when a quiz ends and
// when the client popup has appeared; the simulated clock runs the delays.
namespace endplaytest {

using missiontest::Strings;
using turntest::Flag;
using turntest::Journal;

class EndPlayScreens final : public turntest::RecordingScreens {
public:
    using RecordingScreens::RecordingScreens;

    // Empties the board, as the view does.
    void InitGameBoard(int slotCount) override;
    void EnableToggleOnAllCard(bool enable) override { Note("Deck.EnableToggleOnAllCard " + Flag(enable)); }
    void SetCardDisappear(eng::SceneObject* card) override { Note("Deck.SetCardDisappear " + Name(card)); }
    void SetCardTrigger(eng::SceneObject* card, const std::string& trigger) override {
        Note("Card.SetTrigger " + Name(card) + " " + trigger);
    }
    void SetVisibilityLeftPanel(bool visible) override { Note("Panel.SetVisibilityLeftPanel " + Flag(visible)); }
    void SetVisibilityConsigne(bool visible) override { Note("Panel.SetVisibilityConsigne " + Flag(visible)); }
    void SetContentClientPopup(const jyr::views::LocString& content) override {
        clientPopupText = content.content;
        Note("Panel.SetContentClientPopup " + content.content);
    }
    void SetVisibilityClientPopup(bool visible) override { Note("Panel.SetVisibilityClientPopup " + Flag(visible)); }
    void SetVisibilityClientPopupOverlay(bool visible) override {
        Note("Panel.SetVisibilityClientPopupOverlay " + Flag(visible));
    }
    void SetInterractibilityProfileButton(bool interactable) override {
        Note("Panel.SetInterractibilityProfileButton " + Flag(interactable));
    }
    void SetInterractibilityTravellerProfileButton(bool interactable) override {
        Note("Panel.SetInterractibilityTravellerProfileButton " + Flag(interactable));
    }
    void SetEnableDebugForTrad(bool enable) override { Note("Panel.SetEnableDebugForTrad " + Flag(enable)); }
    void ListenToClientPopupEnd() override { Note("Panel.ListenToClientPopupEnd"); }
    void SetCurrentCardFeedback(
        std::function<std::shared_ptr<jyr::managers::DetailledCard>(const std::string&)> answer) override {
        cardFeedback = std::move(answer);
        Note(std::string("Zoom.SetCurrentCardFeedback ") + (cardFeedback ? "set" : "none"));
    }

    // The client popup's appearance ends.
    void EndClientPopupAppearance() { OnClientPopupAnimationEnd.Invoke(); }

    std::string clientPopupText;
    std::function<std::shared_ptr<jyr::managers::DetailledCard>(const std::string&)> cardFeedback;

private:
    static std::string Name(const eng::SceneObject* card) { return card ? card->Name() : "null"; }
    void Note(const std::string& call) { journal.Note(call); }
};

// Places a review's cards when the test says so, taking them out of the
// caller's list as the review does; Next works once interaction is allowed.
struct PlacingReview final : jyr::managers::PickersOnMapPhaseManager {
    explicit PlacingReview(Journal& journal) : journal(journal) {}
    void LaunchPhase(std::vector<eng::Ref<eng::SceneObject>>& cards,
                     const jyr::model::List<std::shared_ptr<jyr::managers::DetailledCard>>& records) override;
    void AuthorizeInteraction() override {
        journal.Note("Review.AuthorizeInteraction");
        nextUsable = true;
    }
    std::shared_ptr<jyr::managers::DetailledCard> GetCardFeedback(const std::string& id) override;
    // The cards reach their pins: OnEndAnimationPicker when it has subscribers, else Next usable.
    void PlaceCards();
    // Next on the map; nothing while it is locked.
    void PressNext();

    std::vector<eng::Ref<eng::SceneObject>>* pending = nullptr;
    std::vector<std::shared_ptr<jyr::managers::DetailledCard>> allRecords;
    bool nextUsable = false;
    Journal& journal;
};

struct LaunchedResults {
    std::vector<jyr::managers::DetailledTurn> turns;
    jyr::managers::ExtraPoint extraPoint;
    bool victory = false;
    std::string feedback;
};

// The results: the stars count the mission's thresholds in order, as the results phase does.
struct RecordingResults final : jyr::managers::BilanPhaseManager {
    explicit RecordingResults(Journal& journal) : journal(journal) {}
    void SetVisibilityBackground(bool visible) override {
        journal.Note("Results.SetVisibilityBackground " + Flag(visible));
    }
    void InitData() override { journal.Note("Results.InitData"); }
    void LaunchBilan(std::vector<jyr::managers::DetailledTurn>& turns, const jyr::managers::ExtraPoint& extraPoint,
                     bool victory, const jyr::views::LocString& feedback) override;
    int GetNumberRewards(int score) override;
    std::shared_ptr<jyr::model::Mission> mission;
    std::vector<int> starsAskedFor;
    std::vector<LaunchedResults> launches;
    Journal& journal;
};

// The quiz phase: a launched quiz is the scripted one and stays open until the test ends it.
struct ScriptedQuiz final : jyr::managers::QTEPhaseManager {
    explicit ScriptedQuiz(Journal& journal) : journal(journal) {}
    void LaunchQTE(const std::shared_ptr<jyr::model::Mission>& mission, const jyr::model::List<std::string>& ids,
                   bool isStartQte) override;
    void EndQuiz(bool answeredRight);
    std::shared_ptr<jyr::model::Qte> closingQuiz;
    bool open = false;
    Journal& journal;
};

// Keeps each hook's continuation until the test follows the tutorial step.
struct HoldingTutorial final : turntest::RecordingTutorial {
    using RecordingTutorial::RecordingTutorial;
    void NextTutorialStep(std::function<void()> next, std::vector<std::any>) override {
        journal.Note("Tutorial.NextTutorialStep");
        held.push_back(std::move(next));
    }
    void CloseTutoPopups() override { journal.Note("Tutorial.CloseTutoPopups"); }
    void FollowStep();
    std::vector<std::function<void()>> held;
};

struct RecordingAchievements final : jyr::managers::AchievementManager {
    explicit RecordingAchievements(Journal& journal) : journal(journal) {}
    eng::Routine CheckForAchievement(std::vector<jyr::model::AchievementType> types) override;
    Journal& journal;
};

struct SwitchedTournament final : jyr::managers::TournamentManager {
    bool IsInTournamentMode() const override { return inTournament; }
    bool inTournament = false;
};

struct MissionValues {
    int turns = 1;
    int budget = 1000;
    Strings deck = {"Item_A", "Item_B", "Item_C"};
    Strings closingQuizzes = {};
};

// One turn as the evaluation leaves it: the cards laid, the good ones among the item cards, the turn's score.
struct TurnPlay {
    Strings laid;
    int score = 0;
    Strings good = {};
};

class EndPlayTest : public turntest::TurnRulesTest {
protected:
    EndPlayTest();
    void SetUp() override;

    // The mission "Mission1" (its shipped texts) with thresholds 100, 200 and 300, set up and its first turn started.
    void StartEndMission(const MissionValues& values);
    // Lays the turn's cards, fills its record as the evaluation does and starts the end of the turn.
    void EndTurn(const TurnPlay& play);
    // Runs the clock until the review has been launched (false when it never was).
    bool RunUntilReview();
    // A turn ended, its board cleared and its cards placed on the map.
    void PlayTurn(const TurnPlay& play);
    // The turns then the map's Next after each one but the last; stops when the play ends.
    void PlayTurns(const std::vector<TurnPlay>& plays);

    jyr::managers::GamePhaseManager* end = nullptr;
    EndPlayScreens* endScreens = nullptr;
    PlacingReview* review = nullptr;
    RecordingResults* results = nullptr;
    ScriptedQuiz* quiz = nullptr;
    HoldingTutorial* holdingTutorial = nullptr;
    SwitchedTournament* tournament = nullptr;
    std::shared_ptr<jyr::model::Mission> missionRecord;
};

}  // namespace endplaytest
