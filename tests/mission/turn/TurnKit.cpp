#include "tests/mission/turn/TurnKit.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/managers/DataManager.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "tests/kit/DataTestKit.h"

namespace turntest {

using jyr::managers::SlotState;
using jyr::managers::SlotTaken;

// Compares the whole line, so the arguments must match as well as the name of the call; Starting
// is the one to use for a prefix.
bool Journal::Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

int Journal::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

Strings Journal::Starting(const std::string& prefix) const {
    Strings found;
    for (const std::string& call : calls) {
        // Searching backwards from position 0 can match at the start of the line and nowhere else,
        // which makes this a prefix test. The found lines keep the order of the calls.
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
}

// The switch has no default; a value outside the named states falls through to "?".
std::string StateName(SlotState state) {
    switch (state) {
        case SlotState::Off: return "Off";
        case SlotState::DragOut: return "DragOut";
        case SlotState::DragOver: return "DragOver";
        case SlotState::DragDrop: return "DragDrop";
        case SlotState::Off_withCard: return "Off_withCard";
    }
    return "?";
}

// --- Screens ----------------------------------------------------------------------------

RecordingScreens::RecordingScreens(Journal& journal, int slotCount)
    : hand(eng::CreateObject("Hand")), board(eng::CreateObject("GameBoardx3")), journal(journal) {
    // Names count from 1 while the vector counts from 0, so CardContainer1 is slots[0].
    for (int number = 1; number <= slotCount; ++number) {
        slots.push_back(&board.CreateChild("CardContainer" + std::to_string(number)));
    }
}

// The object's name is the card's id, and lookups, link texts and selected ids all rely on that.
eng::SceneObject& RecordingScreens::AddCard(const std::string& id) { return hand.CreateChild(id); }

Strings RecordingScreens::HandIds() const {
    Strings ids;
    for (eng::SceneObject* card : hand.GetChildren()) ids.push_back(card->Name());
    return ids;
}

// Noted even for a null card, so a test sees the call although nothing moves. Reparenting to the
// hand also takes the card off its slot or the drag container.
void RecordingScreens::SetCardInDeck(eng::SceneObject* card) {
    Note("Deck.SetCardInDeck " + Name(card));
    if (card != nullptr) card->SetParent(&hand);
}

void RecordingScreens::AddBonusLinkIndicatorToCard(eng::SceneObject* card, const std::string& bonusCardID,
                                                   const std::string& value,
                                                   jyr::model::Target_Property targetProperty) {
    Note("Deck.AddBonusLinkIndicatorToCard " + Name(card) + " " + bonusCardID + " '" + value + "' " +
         std::to_string(static_cast<int>(targetProperty)));
}

eng::SceneObject* RecordingScreens::GetCardGOInContainer(eng::SceneObject* slot) {
    // A null or empty slot gives null; with several cards in a slot the first child counts.
    return slot != nullptr && slot->ChildCount() > 0 ? slot->GetChild(0) : nullptr;
}

// Keeps one entry per slot name and overwrites it, so a later read finds the latest state. The
// slot must not be null, which both callers make sure of.
void RecordingScreens::SetState(eng::SceneObject* slot, SlotState state) {
    for (auto& entry : slotStates) {
        if (entry.first == slot->Name()) {
            entry.second = state;
            return;
        }
    }
    slotStates.emplace_back(slot->Name(), state);
}

void RecordingScreens::SetAllContainerSlotInState(int slotCount, SlotState state, SlotTaken taken) {
    Note("Board.SetAllContainerSlotInState " + std::to_string(slotCount) + " " + StateName(state) + " " +
         std::to_string(static_cast<int>(taken)));
    for (eng::SceneObject* slot : slots) {
        const bool occupied = slot->ChildCount() > 0;
        // Both matches every slot. Otherwise the two booleans must agree: asking for Occupied
        // picks slots with a card (true == true), and the remaining choice picks empty ones (false
        // == false).
        if (taken == SlotTaken::Both || (taken == SlotTaken::Occupied) == occupied) SetState(slot, state);
    }
}

void RecordingScreens::SetContainerSlotState(int slotCount, eng::SceneObject* slot, SlotState state) {
    Note("Board.SetContainerSlotState " + std::to_string(slotCount) + " " + Name(slot) + " " + StateName(state));
    if (slot != nullptr) SetState(slot, state);
}

// Ignores the count and the sort flag: cards come in slot order, and a slot that holds two for a
// moment yields both.
std::vector<eng::SceneObject*> RecordingScreens::GetSelectedCardGOs(int, bool) {
    std::vector<eng::SceneObject*> cards;
    for (eng::SceneObject* slot : slots) {
        for (eng::SceneObject* card : slot->GetChildren()) cards.push_back(card);
    }
    return cards;
}

std::vector<std::string> RecordingScreens::GetSelectedCardIDs(int slotCount, bool sorted) {
    std::vector<std::string> ids;
    for (eng::SceneObject* card : GetSelectedCardGOs(slotCount, sorted)) ids.push_back(card->Name());
    return ids;
}

void RecordingScreens::SetCardInGameBoardContainer(eng::SceneObject* card, eng::SceneObject* slot) {
    Note("Board.SetCardInGameBoardContainer " + Name(card) + " " + Name(slot));
    // Leaves a card already in the slot where it is; sending the occupant away is up to the
    // caller.
    if (card != nullptr && slot != nullptr) card->SetParent(slot);
}

void RecordingScreens::ShowPopup(const jyr::views::LocString& title, const jyr::views::LocString& content,
                                 float closeAfterTime, bool isWithDiamond, jyr::views::TypePicto typePicto, int turn,
                                 int maxTurn) {
    // Kept whole because the journal line below holds just part of them: the title's text, and the
    // content's text and id.
    popupTitle = title;
    popupContent = content;
    // The closing time is cut to a whole number, so 2.5 would be written as 2.
    Note("Popup.ShowPopup " + title.content + " / " + content.content + " " + content.id + " " +
         std::to_string(static_cast<int>(closeAfterTime)) + " " + Flag(isWithDiamond) + " " +
         std::to_string(static_cast<int>(typePicto)) + " " + std::to_string(turn) + " " + std::to_string(maxTurn));
}

// Finds out which hook fired by comparing bindings before and after the continuation. With three
// hooks armed, if next unbinds the second, then bound[1] was true and the binding is now gone, so
// that name alone is noted. A hook that had fired earlier is unbound in the snapshot already and
// is not noted again.
void RecordingTutorial::NextTutorialStep(std::function<void()> next, std::vector<std::any>) {
    // The hook that fired is the one its continuation unbinds.
    std::vector<bool> bound;
    for (const auto& entry : names)
        bound.push_back((this->*entry.first).Contains(this, &TutorialManager::NextTutorialStep));
    // Has to run between the snapshot and the comparison, since it is what removes the binding.
    next();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (bound[index] && !(this->*names[index].first).Contains(this, &TutorialManager::NextTutorialStep)) {
            journal.Note("Tutorial.hook " + names[index].second);
        }
    }
}

void RecordingGamePhase::EndTurn_FeedbackClient() {
    using jyr::managers::GamePhaseManager;
    // Takes the end-of-turn listener off the review's event, if there is a review, then writes one
    // line and goes no further. The cast makes the base-class object and method the pair handed to
    // Remove.
    if (jyr::managers::PickersOnMapPhaseManager* review = pickersOnMapPhaseManager()) {
        review->OnNoCardsPlayed.Remove(static_cast<GamePhaseManager*>(this), &GamePhaseManager::EndTurn_FeedbackClient);
    }
    journal.Note("Game.EndTurn_FeedbackClient");
}

// --- Catalogue ----------------------------------------------------------------------------

std::string ItemCard(const std::string& id, int cost) {
    // The id goes into the XML as it is, so it must not contain characters that need escaping.
    return "<ItemCard id=\"" + id + "\" cost=\"" + std::to_string(cost) + "\" locationId=\"Area_Any\" />";
}

// Gives the card a single effect, whose id has to match an operator in the same catalogue for the
// effect to be found.
std::string BonusCard(const std::string& id, int cost, const std::string& effect) {
    return "<BonusCard id=\"" + id + "\" cost=\"" + std::to_string(cost) + "\"><effectsIds><string>" + effect +
           "</string></effectsIds></BonusCard>";
}

// --- Fixture ---------------------------------------------------------------------------------

TurnRulesTest::TurnRulesTest() : game(*registry.missionGameManager) {
    auto phaseStandIn = std::make_unique<RecordingGamePhase>(journal);
    phase = phaseStandIn.get();
    registry.gamePhaseManager = std::move(phaseStandIn);
    // Not replaced: the registry's own drag-and-drop manager is the code under test.
    dragAndDrop = registry.dragAndDropCardManager.get();
    auto deckStandIn = std::make_unique<RecordingDeckPhase>();
    deck = deckStandIn.get();
    registry.deckPhaseManager = std::move(deckStandIn);
    auto tutorialStandIn = std::make_unique<RecordingTutorial>(journal);
    tutorial = tutorialStandIn.get();
    registry.tutorialManager = std::move(tutorialStandIn);
    registry.pickersOnMapPhaseManager = std::make_unique<RecordingReview>(journal);
    registry.bilanPhaseManager = std::make_unique<RecordingResults>(journal);
    registry.soundManager = std::make_unique<RecordingSound>(journal);
}

void TurnRulesTest::SetUp() {
    MissionRegistryTest::SetUp();
    jyr::managers::MissionLinks& links = jyr::managers::GetMissionLinks();
    // The registry's own running mission.
    links.missionGame = nullptr;
    // Three slots, the same number that StartMission gives each turn.
    screens = std::make_unique<RecordingScreens>(journal, 3);
    links.turnScreens = screens.get();
    dragContainer = &eng::CreateObject("OnDrag_Container");
    // Without the variable, the path starts from the current directory, so the tests then have to
    // be run from the source root.
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    const std::filesystem::path root = std::filesystem::path(source ? source : ".") / "content" / "Game" / "English";
    // The warnings compared in the tests come from this file. A failed load leaves SetUp at once,
    // before the catalogue is read.
    ASSERT_TRUE(data.SetData_LocUIGame(datatest::ReadFileBytes(root / "UIGame_English.xml")));
    // Each bonus card names an operator listed below it. Two multiply and one adds to a card's
    // property, and the fourth acts on the turn, which covers both kinds of target and both signs
    // of the indicator.
    LoadCatalogue(
        {.items = {ItemCard("Item_A", 100), ItemCard("Item_B", 300), ItemCard("Item_C", 50)},
         .bonus = {BonusCard("Bonus_Target2", 20, "Card_Mult_Satisfaction_2"),
                   BonusCard("Bonus_Target3", 10, "Card_Mult_Score_3"),
                   BonusCard("Bonus_Turn", 30, "Turn_Add_Budget_20"), BonusCard("Bonus_Add5", 15, "Card_Add_Score_5")},
         .operators = {missiontest::OperatorXml("Card_Mult_Satisfaction_2", 2, "Mult", "Card", "Satisfaction"),
                       missiontest::OperatorXml("Card_Mult_Score_3", 3, "Mult", "Card", "Score"),
                       missiontest::OperatorXml("Card_Add_Score_5", 5, "Add", "Card", "Score"),
                       missiontest::OperatorXml("Turn_Add_Budget_20", 20, "Add", "Turn", "Budget")}});
}

void TurnRulesTest::NextCase() {
    // The drag container is searched too, as a card may still hang there, and it is skipped when a
    // test has destroyed it and set it to null.
    for (eng::SceneObject* holder : {&screens->hand, dragContainer}) {
        if (holder == nullptr) continue;
        for (eng::SceneObject* card : holder->GetChildren()) eng::DestroyImmediate(*card);
    }
    // Destroys the cards inside the slots but keeps the slots, which the screens go on pointing
    // to.
    for (eng::SceneObject* slot : screens->slots) {
        for (eng::SceneObject* card : slot->GetChildren()) eng::DestroyImmediate(*card);
    }
    screens->slotStates.clear();
    // Forgets the armed hooks; a case that wants one has to arm it again.
    tutorial->names.clear();
    deck->items->clear();
    deck->bonus->clear();
    journal.calls.clear();
}

void TurnRulesTest::StartMission(int turns, int budget, const Strings& itemIds, const Strings& bonusIds) {
    auto mission = std::make_shared<jyr::model::Mission>();
    mission->id = "Mission_Turns";
    mission->turns = jyr::model::NewList<std::shared_ptr<jyr::model::Turn>>();
    for (int index = 0; index < turns; ++index) {
        auto turn = std::make_shared<jyr::model::Turn>();
        turn->id = "Turn_" + std::to_string(index);
        turn->numberCardSlotAvailable = 3;
        mission->turns->push_back(turn);
    }
    // Two cards are the least a turn accepts, a number the tests of the validate button depend on.
    mission->minNumberCardsPerTurn = 2;
    mission->startSatisfaction = 40;
    mission->satisfactionMax = 100;
    game.currentMission = mission;
    game.currentBudget = budget;
    for (const std::string& id : itemIds) {
        // The deck list and the hand are filled from the same ids, so each card the rules know has
        // an object of that name to move.
        deck->items->push_back(cards.GetItemCard(id, true));
        screens->AddCard(id);
    }
    for (const std::string& id : bonusIds) {
        deck->bonus->push_back(cards.GetBonusCard(id, true));
        screens->AddCard(id);
    }
    // Called once the mission, the budget and the deck lists are in place, so the phase starts
    // from the finished data.
    phase->InitData();
    // The user-interface scene's drag container: this test has no such scene.
    dragAndDrop->onDragContainerGO = dragContainer;
}

void TurnRulesTest::StartTurn() {
    phase->PlaceCards_ShowPopup();
    // The recording popup does not close by itself, so its closing event is raised by hand to let
    // the turn go on.
    screens->OnPopupIsHided.Invoke();
}

// Plays a full gesture in the order the manager expects: start, one tick for the deferred move to
// the drag container, drop, end. A null slot leaves out the drop, so the drag end finds the card
// still in drag and sends it back.
void TurnRulesTest::Drag(eng::SceneObject& card, eng::SceneObject* slot) {
    screens->OnDragStart.Invoke(&card);
    kit.Tick();
    if (slot != nullptr) screens->OnDrop.Invoke(slot);
    screens->OnDragEnd.Invoke(&card);
}

// Searches the hand first, then the board, then the drag container, and in each looks one level
// deeper, since cards on the board are children of a slot and not of the board itself.
eng::SceneObject& TurnRulesTest::Card(const std::string& id) {
    for (eng::SceneObject* root : {&screens->hand, &screens->board, dragContainer}) {
        if (root == nullptr) continue;
        if (eng::SceneObject* found = root->FindChild(id)) return *found;
        for (eng::SceneObject* slot : root->GetChildren()) {
            if (eng::SceneObject* inSlot = slot->FindChild(id)) return *inSlot;
        }
    }
    // A reference cannot be null, so a missing or destroyed card ends the test with an exception
    // naming it.
    throw std::logic_error("no card " + id);
}

std::string TurnRulesTest::Parent(const std::string& id) {
    eng::SceneObject* parent = Card(id).Parent();
    // An object at the top of the scene has no parent and reads "none".
    return parent ? parent->Name() : "none";
}

}  // namespace turntest
