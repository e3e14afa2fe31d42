#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/object/SceneObject.h"
#include "tests/mission/turn/TurnKit.h"

// The card evaluation on the registry's real mission, card, effect, combo and
// drag-and-drop rules. The screens act as the views do: every animation the
// rules start ends later with its event, one event at a time in the order
// they were started, while the simulated clock runs the rules' delays.
namespace evaltest {

using missiontest::Strings;
using turntest::Flag;
using turntest::Journal;

class EvaluationScreens final : public turntest::RecordingScreens {
public:
    using RecordingScreens::RecordingScreens;

    void EnableToggleOnAllCard(bool enable) override { Note("Deck.EnableToggleOnAllCard " + Flag(enable)); }
    void SetCardInFeedback(eng::SceneObject* card) override { Note("Deck.SetCardInFeedback " + Name(card)); }
    void SetCardWithStampGood(eng::SceneObject* card) override { Note("Deck.SetCardWithStampGood " + Name(card)); }
    void SetCardWithStampBad(eng::SceneObject* card) override { Note("Deck.SetCardWithStampBad " + Name(card)); }
    void SetCardInCombo(eng::SceneObject* card) override { Note("Deck.SetCardInCombo " + Name(card)); }
    void SetCardInGameBoard(eng::SceneObject* card) override;
    void LaunchBonusLinkIndicatorAnimation(eng::SceneObject* card, const std::string& bonusCardID) override;
    void SetCardMatchingFeedbacks(eng::SceneObject* card, bool isAccepted, bool bLocation, bool bCategories,
                                  bool bProfil, bool bLengthOfStay) override;
    void PlayCombo(eng::SceneObject* card1, eng::SceneObject* card2) override;
    void SetScore(int score, bool animate) override {
        Note("Panel.SetScore " + std::to_string(score) + " " + Flag(animate));
    }
    void LaunchScoreTurnFeedback(eng::SceneObject* card, const std::string& value) override;
    void LaunchSatisfactionFeedbackGood(eng::SceneObject* card, int satisfactionPoint,
                                        int coefficientForParticle) override;
    void LaunchSatisfactionFeedbackBad(int satisfactionPoint, int coefficientForParticle) override;
    void LaunchFeedbackDiamond(eng::SceneObject* card, int budget) override;
    void SetGaugeHatchingWithLerp(int targetValue, float deltaSpeed) override;
    void SetSatisfactionGaugeWithLerp(int targetValue) override;

    // Raises the oldest pending view event; false when none is pending.
    bool RaiseNext();
    // A flight without particles raises its three events at once, inside the launch.
    bool flightsEndAtOnce = false;

private:
    static std::string Name(const eng::SceneObject* card) { return card ? card->Name() : "null"; }
    void Note(const std::string& call) { journal.Note(call); }
    void Later(eng::Event<>& event) { pending.push_back(&event); }
    void Flight();
    std::deque<eng::Event<>*> pending;
};

struct EvaluationSound final : turntest::RecordingSound {
    using RecordingSound::RecordingSound;
    void Stop(jyr::managers::Sounds id, bool fadeOut) override {
        journal.Note("Sound.Stop " + jyr::managers::SoundTable::Name(id) + " " + Flag(fadeOut));
    }
};

// The combo explanation keeps its continuation until the test presses Next; a hook's step is noted.
struct ComboTutorial final : turntest::RecordingTutorial {
    using RecordingTutorial::RecordingTutorial;
    void ShowTutoComboPopup(std::function<void()> next, std::vector<std::any>) override {
        journal.Note("Tutorial.ShowTutoComboPopup");
        pressNext = std::move(next);
    }
    void NextTutorialStep(std::function<void()> next, std::vector<std::any> args) override {
        journal.Note("Tutorial.NextTutorialStep");
        RecordingTutorial::NextTutorialStep(std::move(next), std::move(args));
    }
    std::function<void()> pressNext;
};

// The real evaluation, with the end of turn recorded.
struct EvaluatingGamePhase final : jyr::managers::GamePhaseManager {
    explicit EvaluatingGamePhase(Journal& journal) : journal(journal) {}
    void EndTurn_Start() override;
    Journal& journal;
};

// An item card of that cost and score whose satisfaction for the (empty)
// traveller is s: 1 or more accepts it, 0 or less refuses it.
std::string ScoredItem(const std::string& id, int cost, int score, int s);
std::string Bonus(const std::string& id, const std::string& effect);

class EvaluationTest : public turntest::TurnRulesTest {
protected:
    EvaluationTest();
    void SetUp() override;

    // A mission of that many turns of three slots with its deck, set up and its first turn started.
    void StartEvaluationMission(int turns, float satisfactionCoefficient, int startSatisfaction,
                                const Strings& deckIds);
    // The card laid straight into the slot (1-based), as a finished drop leaves it.
    void Lay(const std::string& id, int slot);
    // Links a laid bonus card to a laid item card, as the drag and drop does.
    void Link(const std::string& bonusId, const std::string& itemId);
    // Validates the turn and plays the views' events and the rules' delays until the
    // evaluation hands over to the end of turn (or nothing is left to happen).
    void ValidateAndRun();
    // Raises the pending view events and runs the delays until the predicate holds.
    void RunUntil(const std::function<bool()>& done);
    // The calls noted by the panel, the hand's stamps and feedbacks, the sounds and the errors, in order.
    Strings Chain() const;

    EvaluatingGamePhase* evaluation = nullptr;
    EvaluationScreens* evalScreens = nullptr;
    ComboTutorial* comboTutorial = nullptr;
};

}  // namespace evaltest
