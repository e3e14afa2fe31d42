#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/SoundManager.h"
#include "mission/BilanPhaseManager.h"
#include "mission/DeckPhaseManager.h"
#include "mission/DragAndDropCardManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/seams/TurnScreens.h"
#include "progression/TutorialManager.h"
#include "tests/kit/MissionTestKit.h"

// The turn rules on the registry's real mission, card, effect and combo
// managers, with recording stand-ins for the deck phase, the review on the
// map, the results, the sound manager, the tutorial and the turn's screens.
// The screens keep a real hand and a real board of scene objects, so the
// rules see cards move as the views would move them. Every stand-in writes
// "<name>.<call>" into one journal.
namespace turntest {

using missiontest::Strings;

struct Journal {
    Strings calls;
    void Note(const std::string& call) { calls.push_back(call); }
    bool Has(const std::string& call) const;
    int Count(const std::string& call) const;
    // The calls that start with the prefix, in order.
    Strings Starting(const std::string& prefix) const;
};

inline std::string Flag(bool value) { return value ? "true" : "false"; }

class RecordingScreens : public jyr::managers::TurnScreens {
public:
    RecordingScreens(Journal& journal, int slots);

    eng::SceneObject& hand;
    eng::SceneObject& board;
    std::vector<eng::SceneObject*> slots;

    // A card of the hand, named by its id.
    eng::SceneObject& AddCard(const std::string& id);
    // The names of the hand's cards, in order.
    Strings HandIds() const;

    void SetVisibilityDeck(bool visible) override { Note("Deck.SetVisibilityDeck " + Flag(visible)); }
    void SetCardInDeck(eng::SceneObject* card) override;
    void SetCardInDrag(eng::SceneObject* card) override { Note("Deck.SetCardInDrag " + Name(card)); }
    void SetCardInGameBoard(eng::SceneObject* card) override { Note("Deck.SetCardInGameBoard " + Name(card)); }
    void SetCardInLetsFloat(eng::SceneObject* card) override { Note("Deck.SetCardInLetsFloat " + Name(card)); }
    void SetCardInBonusLinkWait(eng::SceneObject* card) override { Note("Deck.SetCardInBonusLinkWait " + Name(card)); }
    void EnableOverlay(bool enable) override { Note("Deck.EnableOverlay " + Flag(enable)); }
    void SetInteractabilityCard(const std::string& cardID, bool interactable) override {
        Note("Deck.SetInteractabilityCard " + cardID + " " + Flag(interactable));
    }
    void EnableDragDeck(bool enable) override { Note("Deck.EnableDragDeck " + Flag(enable)); }
    void EnableZoomDeck(bool enable) override { Note("Deck.EnableZoomDeck " + Flag(enable)); }
    void AddBonusLinkIndicatorToCard(eng::SceneObject* card, const std::string& bonusCardID, const std::string& value,
                                     jyr::model::Target_Property targetProperty) override;
    void RemoveBonusLinkIndicator(eng::SceneObject* card, const std::string& bonusCardID) override {
        Note("Deck.RemoveBonusLinkIndicator " + Name(card) + " " + bonusCardID);
    }
    void RemoveAllBonusLinkIndicator(eng::SceneObject* card) override {
        Note("Deck.RemoveAllBonusLinkIndicator " + Name(card));
    }

    void InitGameBoard(int slotCount) override { Note("Board.InitGameBoard " + std::to_string(slotCount)); }
    void SetVisibilityGameBoard(bool visible, int slotCount) override {
        Note("Board.SetVisibilityGameBoard " + Flag(visible) + " " + std::to_string(slotCount));
    }
    void SetVisibilityGameBoards(bool visible) override { Note("Board.SetVisibilityGameBoards " + Flag(visible)); }
    void SetVisibilityGameBoardsButKeepCardsVisible(bool visible) override {
        Note("Board.SetVisibilityGameBoardsButKeepCardsVisible " + Flag(visible));
    }
    void SetVisibilityCardsOverlay(bool visible) override { Note("Board.SetVisibilityCardsOverlay " + Flag(visible)); }
    void SetVisibilityValidateGameboardButton(bool visible) override {
        Note("Board.SetVisibilityValidateGameboardButton " + Flag(visible));
    }
    void SetInteractabilityValidateGameboardButton(bool interactable) override {
        validateInteractable = interactable;
        Note("Board.SetInteractabilityValidateGameboardButton " + Flag(interactable));
    }
    eng::SceneObject* GetCardGOInContainer(eng::SceneObject* slot) override;
    void SetAllContainerSlotInState(int slotCount, jyr::managers::SlotState state,
                                    jyr::managers::SlotTaken taken) override;
    void SetContainerSlotState(int slotCount, eng::SceneObject* slot, jyr::managers::SlotState state) override;
    std::vector<eng::SceneObject*> GetSelectedCardGOs(int slotCount, bool isSortedByPosition) override;
    std::vector<std::string> GetSelectedCardIDs(int slotCount, bool isSortedByPosition) override;
    void SetCardInGameBoardContainer(eng::SceneObject* card, eng::SceneObject* slot) override;
    void EnableDragGameBoard(bool enable, int slotCount) override {
        Note("Board.EnableDragGameBoard " + Flag(enable) + " " + std::to_string(slotCount));
    }
    void EnableRaycastTargetOnAllCards(int slotCount, bool enable) override {
        Note("Board.EnableRaycastTargetOnAllCards " + std::to_string(slotCount) + " " + Flag(enable));
    }

    void SetBudget(int value, bool animate) override {
        Note("Panel.SetBudget " + std::to_string(value) + " " + Flag(animate));
    }
    void SetVisibilityTurns(bool visible) override { Note("Panel.SetVisibilityTurns " + Flag(visible)); }
    void SetVisualNumberOfTurns(int turn, int maxTurn) override {
        Note("Panel.SetVisualNumberOfTurns " + std::to_string(turn) + " " + std::to_string(maxTurn));
    }
    void SetLengthOfStayLogo(int value) override { Note("Panel.SetLengthOfStayLogo " + std::to_string(value)); }
    void SetActiveSatisfactionGauge(bool active) override { Note("Panel.SetActiveSatisfactionGauge " + Flag(active)); }
    void SetApertureSatisfactionGauge(bool open) override { Note("Panel.SetApertureSatisfactionGauge " + Flag(open)); }
    void SetMultiplierSatisfaction(int multiplier) override {
        Note("Panel.SetMultiplierSatisfaction " + std::to_string(multiplier));
    }
    void SetSatisfactionGauge(int value) override { Note("Panel.SetSatisfactionGauge " + std::to_string(value)); }
    void InitGaugeHatching() override { Note("Panel.InitGaugeHatching"); }

    void ShowPopup(const jyr::views::LocString& title, const jyr::views::LocString& content, float closeAfterTime,
                   bool isWithDiamond, jyr::views::TypePicto typePicto, int turn, int maxTurn) override;
    void ShowConsigne(const jyr::views::LocString& content, float closeAfterTime) override {
        Note("Popup.ShowConsigne " + content.content + " " + std::to_string(static_cast<int>(closeAfterTime)));
    }
    void HideConsigne() override { Note("Popup.HideConsigne"); }
    void SetConsigneText(bool visibility, const jyr::views::LocString& text) override {
        Note("Popup.SetConsigneText " + Flag(visibility) + " " + text.content);
    }
    void SetVisibilityMapToggle(bool visible) override { Note("Top.SetVisibilityMapToggle " + Flag(visible)); }
    void SetInteractibilityMapToggle(bool interactable) override {
        Note("Top.SetInteractibilityMapToggle " + Flag(interactable));
    }

    jyr::views::LocString popupTitle, popupContent;
    bool validateInteractable = false;
    // The state each slot was last set to, by slot name.
    std::vector<std::pair<std::string, jyr::managers::SlotState>> slotStates;
    Journal& journal;

private:
    static std::string Name(const eng::SceneObject* card) { return card ? card->Name() : "null"; }
    void Note(const std::string& call) { journal.Note(call); }
    void SetState(eng::SceneObject* slot, jyr::managers::SlotState state);
};

std::string StateName(jyr::managers::SlotState state);

struct RecordingDeckPhase final : jyr::managers::DeckPhaseManager {
    jyr::model::List<std::shared_ptr<jyr::model::ItemCard>> GetDeckItemCards() override { return items; }
    jyr::model::List<std::shared_ptr<jyr::model::BonusCard>> GetDeckBonusCards() override { return bonus; }
    jyr::model::List<std::shared_ptr<jyr::model::ItemCard>> items =
        jyr::model::NewList<std::shared_ptr<jyr::model::ItemCard>>();
    jyr::model::List<std::shared_ptr<jyr::model::BonusCard>> bonus =
        jyr::model::NewList<std::shared_ptr<jyr::model::BonusCard>>();
};

// The review raises OnNoCardsPlayed at once for an empty list, as it does.
struct RecordingReview final : jyr::managers::PickersOnMapPhaseManager {
    explicit RecordingReview(Journal& journal) : journal(journal) {}
    void LaunchPhase(std::vector<eng::Ref<eng::SceneObject>>& cards,
                     const jyr::model::List<std::shared_ptr<jyr::managers::DetailledCard>>&) override {
        journal.Note("Review.LaunchPhase " + std::to_string(cards.size()));
        if (cards.empty()) OnNoCardsPlayed.Invoke();
    }
    void SetVisibilityMap(bool visible) override { journal.Note("Review.SetVisibilityMap " + Flag(visible)); }
    Journal& journal;
};

struct RecordingResults final : jyr::managers::BilanPhaseManager {
    explicit RecordingResults(Journal& journal) : journal(journal) {}
    void SetVisibilityBackground(bool visible) override {
        journal.Note("Results.SetVisibilityBackground " + Flag(visible));
    }
    Journal& journal;
};

struct RecordingSound : jyr::managers::SoundManager {
    explicit RecordingSound(Journal& journal) : journal(journal) {}
    void PlayFX(jyr::managers::Sounds id, bool loop) override {
        journal.Note("Sound.PlayFX " + jyr::managers::SoundTable::Name(id) + " " + Flag(loop));
    }
    void Play(jyr::managers::Sounds id, bool fadeIn, bool loop) override {
        journal.Note("Sound.Play " + jyr::managers::SoundTable::Name(id) + " " + Flag(fadeIn) + " " + Flag(loop));
    }
    Journal& journal;
};

struct RecordingTutorial : jyr::managers::TutorialManager {
    explicit RecordingTutorial(Journal& journal) : journal(journal) {}
    // Binds the step to the hook as a waiting step does; raising it notes the
    // hook's name and follows the step at once.
    void Arm(OnNextTutorialStep TutorialManager::*hook, const std::string& name) {
        names.emplace_back(hook, name);
        (this->*hook).Add(this, &TutorialManager::NextTutorialStep);
    }
    void NextTutorialStep(std::function<void()> next, std::vector<std::any>) override;
    std::vector<std::pair<OnNextTutorialStep TutorialManager::*, std::string>> names;
    Journal& journal;
};

// The later steps of a turn, recorded.
struct RecordingGamePhase final : jyr::managers::GamePhaseManager {
    explicit RecordingGamePhase(Journal& journal) : journal(journal) {}
    void EvaluateCards_Start() override { journal.Note("Game.EvaluateCards_Start"); }
    void InitCurrentDetailledTurn() override { journal.Note("Game.InitCurrentDetailledTurn"); }
    // A step unsubscribes itself from the event that led to it.
    void EndTurn_FeedbackClient() override;
    Journal& journal;
};

std::string ItemCard(const std::string& id, int cost);
std::string BonusCard(const std::string& id, int cost, const std::string& effect);

class TurnRulesTest : public missiontest::MissionRegistryTest {
protected:
    TurnRulesTest();
    void SetUp() override;

    // Forgets the cards, the deck, the journal and the turn state, for the next case of a table.
    void NextCase();
    // A mission of that many turns of three slots, its deck of those cards,
    // the budget left by the accommodation, and the mission set up.
    void StartMission(int turns, int budget, const Strings& itemIds, const Strings& bonusIds);
    // Announces the turn and closes its popup.
    void StartTurn();
    // A drag from the hand (or the board) released over the slot, as the views raise it:
    // the drop in the release frame, the drag end after it.
    void Drag(eng::SceneObject& card, eng::SceneObject* slot);
    eng::SceneObject& Card(const std::string& id);
    std::string Parent(const std::string& id);

    Journal journal;
    jyr::managers::MissionGameManager& game;
    RecordingGamePhase* phase = nullptr;
    jyr::managers::DragAndDropCardManager* dragAndDrop = nullptr;
    RecordingDeckPhase* deck = nullptr;
    RecordingTutorial* tutorial = nullptr;
    std::unique_ptr<RecordingScreens> screens;
    eng::SceneObject* dragContainer = nullptr;
};

}  // namespace turntest
