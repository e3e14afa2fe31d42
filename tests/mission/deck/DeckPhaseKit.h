/*
 * Lets a test play a whole deck phase by hand: it sets up a running mission, starts the phase,
 * then raises the events that the screens would raise. The fixture swaps the neighbouring managers
 * for recorders and points the mission links at recording screens, while the deck and mission
 * managers come from the registry. The recorders share one journal, so a test can check the order
 * of calls between different screens as well as within one. The expected sequence is RunMission,
 * Start, hiding the popup, then rounds of EndDeal, Tick and ValidateAndPutInDeck. Random draws
 * have to be scripted before the event that makes the phase deal cards.
 */
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/managers/SoundManager.h"
#include "data/model/Mission.h"
#include "mission/BilanPhaseManager.h"
#include "mission/DeckPhaseManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/seams/DeckScreens.h"
#include "mission/seams/MissionScreens.h"
#include "progression/TutorialManager.h"
#include "tests/kit/DataTestKit.h"
#include "tests/kit/MissionTestKit.h"

// The deck phase and the zoomed card on the registry's real card, data and
// mission managers, with recording stand-ins for the screens and for the
// neighbouring phases. Every stand-in writes "<name>.<call>" into one journal.
namespace decktest {

using jyr::views::LocString;
using missiontest::Strings;

// Spells booleans as words so that journal entries read the same in each recorder and can be
// compared as plain text.
inline std::string Flag(bool value) { return value ? "true" : "false"; }

// Calls are kept as text in the order they were made. Tests clear the list directly when they want
// to look at one step alone.
struct Journal {
    Strings calls;
    void Note(const std::string& call) { calls.push_back(call); }
    // Matches the whole entry, arguments included: "Zoom.Show" does not count "Zoom.ShowPopup",
    // and a call with other arguments is not counted either.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    bool Has(const std::string& call) const { return Count(call) > 0; }
    // The calls that start with the prefix, in order.
    Strings Starting(const std::string& prefix) const {
        Strings kept;
        for (const std::string& call : calls) {
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test that does not scan the rest of the string.
            if (call.rfind(prefix, 0) == 0) kept.push_back(call);
        }
        return kept;
    }
    // Whether the calls hold these ones in this order (others may come between).
    bool InOrder(const Strings& expected) const {
        // A single pass with one moving position: each expected call is looked for after the
        // previous match. An empty expectation is therefore met by whatever was recorded.
        auto at = calls.begin();
        for (const std::string& call : expected) {
            at = std::find(at, calls.end(), call);
            if (at == calls.end()) return false;
            // Stepping past the match keeps one entry from serving twice. Expecting the same call
            // two times needs two entries in the journal.
            ++at;
        }
        return true;
    }
};

// A null card is written as "null" instead of being dereferenced, so a wrong call shows up in the
// journal and does not crash the test.
inline std::string CardId(const std::shared_ptr<jyr::model::Card>& card) { return card ? card->id : "null"; }

// The grid of cards offered to the player. Besides journaling, it remembers which cards are on
// show and which ones the zoom popup has toggled.
struct RecordingSelection final : jyr::managers::CardSelectionScreen {
    explicit RecordingSelection(Journal& journal) : journal(journal) {}
    void InitLocalisation(const LocString& front, const LocString& back, const LocString& bonus) override {
        journal.Note("Selection.InitLocalisation " + front.content + " / " + back.content + " / " + bonus.content);
    }
    void InitSelectionCards(int numberMaxCards, int currentNumberCards) override {
        // A new generation starts from an empty grid, so shown holds the cards of the latest
        // generation only and not of the whole phase.
        shown.clear();
        journal.Note("Selection.InitSelectionCards " + std::to_string(numberMaxCards) + " " +
                     std::to_string(currentNumberCards));
    }
    void CleanCardsContainers() override { journal.Note("Selection.CleanCardsContainers"); }
    void AddCard(const std::shared_ptr<jyr::model::Card>& card) override {
        shown.push_back(CardId(card));
        journal.Note("Selection.AddCard " + CardId(card));
    }
    void SetCurrentNumberSelectedCards(int value) override {
        journal.Note("Selection.SetCurrentNumberSelectedCards " + std::to_string(value));
    }
    void SetSelectedCardsValueChanged(bool isFull) override {
        journal.Note("Selection.SetSelectedCardsValueChanged " + Flag(isFull));
    }
    void SetInteractabilitySelectedCardsButton(bool interactable) override {
        journal.Note("Selection.SetInteractabilitySelectedCardsButton " + Flag(interactable));
    }
    void EnabledSelectionAllItemCardUnselected(bool enable, const std::string& cardId) override {
        journal.Note("Selection.EnabledSelectionAllItemCardUnselected " + Flag(enable) + " '" + cardId + "'");
    }
    void EnabledSelectionAllBonusCardUnselected(bool enable, const std::string& cardId) override {
        journal.Note("Selection.EnabledSelectionAllBonusCardUnselected " + Flag(enable) + " '" + cardId + "'");
    }
    void SetVisibilitySelectionCards(bool visible) override {
        journal.Note("Selection.SetVisibilitySelectionCards " + Flag(visible));
    }
    void SetVisibilitySelectionItemCards(bool visible) override {
        journal.Note("Selection.SetVisibilitySelectionItemCards " + Flag(visible));
    }
    void SetVisibilitySelectionBonusCards(bool visible) override {
        journal.Note("Selection.SetVisibilitySelectionBonusCards " + Flag(visible));
    }
    void SetVisibilityCardsOverlay(bool visible) override {
        journal.Note("Selection.SetVisibilityCardsOverlay " + Flag(visible));
    }
    // Turns the layout into its name so that deal and put-in-deck animations can be told apart in
    // the journal. Items and bonus cards share it, under the prefixes "Selection.Items" and
    // "Selection.Bonus".
    static std::string Layout(jyr::managers::SelectionLayout layout) {
        switch (layout) {
            case jyr::managers::SelectionLayout::Wait: return "Wait";
            case jyr::managers::SelectionLayout::Deal: return "Deal";
            case jyr::managers::SelectionLayout::PutInDeck: return "PutInDeck";
        }
        // Reached only by a value outside the three enumerators. A layout added to the enum needs
        // its own case, or it is journaled as "?".
        return "?";
    }
    void SetPositioningCardsForSelectionCards(jyr::managers::SelectionLayout layout) override {
        journal.Note("Selection.Items " + Layout(layout));
    }
    void SetPositioningCardsForSelectionBonusCards(jyr::managers::SelectionLayout layout) override {
        journal.Note("Selection.Bonus " + Layout(layout));
    }
    void switchHoverSelectionCard(const std::string& cardId) override {
        journal.Note("Selection.switchHoverSelectionCard " + cardId);
    }
    void switchToggledSelectionCard(const std::string& oldId, const std::string& cardId) override {
        journal.Note("Selection.switchToggledSelectionCard " + oldId + " " + cardId);
    }
    // The grid's card flips its toggle, as a click on it does.
    void switchChosenSelectionCard(const std::string& cardId) override {
        journal.Note("Selection.switchChosenSelectionCard " + cardId);
        // The new state is the opposite of the remembered one: a card absent from toggledOn goes
        // on, a card present goes off. Calling this twice with "A2" raises the event with true and
        // then with false.
        const bool on = std::find(toggledOn.begin(), toggledOn.end(), cardId) == toggledOn.end();
        if (on) {
            toggledOn.push_back(cardId);
        } else {
            toggledOn.erase(std::find(toggledOn.begin(), toggledOn.end(), cardId));
        }
        // Raised after toggledOn is updated, and it is the same event that Tick raises. The phase
        // thus handles a selection made in the popup exactly like a click on the grid.
        OnModifyStateSelectCard.Invoke(on, cardId);
    }
    // Ids in the order they were added, which is the order the phase drew them for display.
    Strings shown;
    // Changed by switchChosenSelectionCard alone. A card chosen through Tick is not listed here,
    // so toggling it afterwards would report it as switched on once more.
    Strings toggledOn;
    Journal& journal;
};

// The player's hand. It answers the phase's question about held cards from its own list, so that
// list has to be right for the phase to behave.
struct RecordingHand final : jyr::managers::HandScreen {
    explicit RecordingHand(Journal& journal) : journal(journal) {}
    void InitLocalisation(const LocString&, const LocString&, const LocString&) override {
        journal.Note("Hand.InitLocalisation");
    }
    void AddCardInDeck(const std::shared_ptr<jyr::model::Card>& card) override {
        // Nothing here removes cards or rejects duplicates: a bonus card taken twice is listed
        // twice. A test that runs several missions in one fixture clears the list itself.
        cards.push_back(CardId(card));
        journal.Note("Hand.AddCardInDeck " + CardId(card));
    }
    bool IsCardNotInDeck(const std::string& cardID) override {
        return std::find(cards.begin(), cards.end(), cardID) == cards.end();
    }
    void EnableZoomDeck(bool enable) override { journal.Note("Hand.EnableZoomDeck " + Flag(enable)); }
    void EnableToggleOnAllCard(bool enable) override { journal.Note("Hand.EnableToggleOnAllCard " + Flag(enable)); }
    void SetVisibilityDeck(bool visible) override { journal.Note("Hand.SetVisibilityDeck " + Flag(visible)); }
    Strings cards;
    Journal& journal;
};

// The zoomed card popup. It keeps the two questions the phase hands over, so a test can ask them
// as the popup would.
struct RecordingZoom final : jyr::managers::ZoomCardScreen {
    explicit RecordingZoom(Journal& journal) : journal(journal) {}
    void SetCard(const std::shared_ptr<jyr::model::Card>& card) override {
        // The journal tells bonus cards from item cards by their runtime type. The cast accepts a
        // null pointer, so a null card is noted as "null item".
        const bool bonus = dynamic_cast<const jyr::model::BonusCard*>(card.get()) != nullptr;
        journal.Note("Zoom.SetCard " + CardId(card) + (bonus ? " bonus" : " item"));
    }
    void Show() override { journal.Note("Zoom.Show"); }
    void Clear() override { journal.Note("Zoom.Clear"); }
    void ActivateSelect() override { journal.Note("Zoom.ActivateSelect"); }
    void DeactivateSelect() override { journal.Note("Zoom.DeactivateSelect"); }
    void SetIsCardSelected(std::function<bool(const std::string&)> isCardSelected) override {
        // Stored without a journal entry. Handing over an empty function clears the question,
        // which is how a test sees that the phase has let go of the popup.
        IsCardSelected = std::move(isCardSelected);
    }
    void SetCanSelect(std::function<bool()> canSelect) override { CanSelect = std::move(canSelect); }
    // As the popup holds them.
    std::function<bool(const std::string&)> IsCardSelected;
    // Calling either function while it is empty throws std::bad_function_call, so check that it is
    // set before asking.
    std::function<bool()> CanSelect;
    Journal& journal;
};

// Popup, instruction line and map toggle in one recorder. Its entries start with "Popup." or
// "TopBar." according to the part of the screen concerned.
struct RecordingDeckShell final : jyr::managers::DeckShellScreens {
    explicit RecordingDeckShell(Journal& journal) : journal(journal) {}
    void ShowPopup(const LocString& title, const LocString& content, float closeAfterTime, bool isWithDiamond,
                   jyr::views::TypePicto typePicto, int turn, int maxTurn) override {
        // Title and content are kept apart from the journal entry, and only for the latest popup.
        // The entry itself holds the numbers and flags, so it stays comparable when the texts
        // change.
        popupTitle = title.content;
        popupContent = content.content;
        // Times are cut to whole numbers for stable text: -1.0f becomes "-1", while 0.5f and 0.0f
        // both become "0".
        journal.Note("Popup.ShowPopup " + std::to_string(static_cast<int>(closeAfterTime)) + " " +
                     Flag(isWithDiamond) + " " + std::to_string(static_cast<int>(typePicto)) + " " +
                     std::to_string(turn) + " " + std::to_string(maxTurn));
    }
    void ShowConsigne(const LocString& content, float closeAfterTime) override {
        // Unlike the popup, the instruction's text is part of the entry, so expectations have to
        // include the text with the budget already filled in.
        journal.Note("Popup.ShowConsigne " + content.content + " " + std::to_string(static_cast<int>(closeAfterTime)));
    }
    void SetConsigneText(bool visibility, const LocString& content) override {
        journal.Note("Popup.SetConsigneText " + Flag(visibility) + " " + content.content);
    }
    void HideConsigne() override { journal.Note("Popup.HideConsigne"); }
    void SetVisibilityMapToggle(bool visible) override { journal.Note("TopBar.SetVisibilityMapToggle " + Flag(visible)); }
    void SetInteractibilityMapToggle(bool interactable) override {
        journal.Note("TopBar.SetInteractibilityMapToggle " + Flag(interactable));
    }
    std::string popupTitle;
    std::string popupContent;
    Journal& journal;
};

// Its calls are left out of the journal. Tests need this screen for OnPopupIsHided, the event that
// moves the phase on once a popup closes.
struct RecordingShell final : jyr::managers::MissionShellScreens {
    void InitLocalisation(const LocString&) override {}
    void SetVisibilityNews(bool) override {}
    void PlayVideo(const LocString&, const std::string&) override {}
};

// Overrides just the two calls the deck phase makes when it hands over, so the turns do not start
// running behind the test. What is not overridden keeps the behaviour of the real manager.
struct RecordingTurns final : jyr::managers::GamePhaseManager {
    explicit RecordingTurns(Journal& journal) : journal(journal) {}
    void InitData() override { journal.Note("Turns.InitData"); }
    void PlaceCards_ShowPopup() override { journal.Note("Turns.PlaceCards_ShowPopup"); }
    Journal& journal;
};

struct RecordingPickers final : jyr::managers::PickersOnMapPhaseManager {
    explicit RecordingPickers(Journal& journal) : journal(journal) {}
    void InitData() override { journal.Note("Pickers.InitData"); }
    void SetVisibilityMap(bool visibility) override { journal.Note("Pickers.SetVisibilityMap " + Flag(visibility)); }
    Journal& journal;
};

struct RecordingBilan final : jyr::managers::BilanPhaseManager {
    explicit RecordingBilan(Journal& journal) : journal(journal) {}
    void SetVisibilityBackground(bool visibility) override {
        journal.Note("Bilan.SetVisibilityBackground " + Flag(visibility));
    }
    Journal& journal;
};

struct RecordingSound final : jyr::managers::SoundManager {
    explicit RecordingSound(Journal& journal) : journal(journal) {}
    void PlayFX(jyr::managers::Sounds id, bool loop) override {
        // Sounds are written as the number of their enumerator, so reordering the Sounds enum
        // changes the entries the tests expect.
        journal.Note("Sound.PlayFX " + std::to_string(static_cast<int>(id)) + " " + Flag(loop));
    }
    void Play(jyr::managers::Sounds id, bool fadeIn, bool loop) override {
        journal.Note("Sound.Play " + std::to_string(static_cast<int>(id)) + " " + Flag(fadeIn) + " " + Flag(loop));
    }
    void Stop(jyr::managers::Sounds id, bool fadeOut) override {
        journal.Note("Sound.Stop " + std::to_string(static_cast<int>(id)) + " " + Flag(fadeOut));
    }
    Journal& journal;
};

struct RecordingTutorial final : jyr::managers::TutorialManager {
    explicit RecordingTutorial(Journal& journal) : journal(journal) {}
    // Binds the step to the hook as a waiting step does (under the step's own
    // key, so the hook's continuation removes it); raising it notes the hook's
    // name and follows the step at once.
    void Arm(OnNextTutorialStep TutorialManager::*hook, const std::string& name) {
        // The key is made from a pointer of the base type, paired with the base's
        // NextTutorialStep, so that it belongs to the step and not to this recorder.
        const TutorialManager* self = this;
        (this->*hook).Add(eng::HandlerKey::Of(self, &TutorialManager::NextTutorialStep), *this,
                          [this, name](std::function<void()> next, std::vector<std::any>) {
                              // Noted before the continuation runs, so whatever the next step
                              // causes comes later in the journal than the hook itself.
                              journal.Note("Tutorial.hook " + name);
                              next();
                          });
    }
    Journal& journal;
};

// The values of the running mission the deck phase reads.
struct DeckMission {
    // Size of the item deck. With the defaults it takes at least two generations to fill, because
    // one generation accepts two cards at most.
    int itemDeck = 3;
    // Size of the bonus deck; 0 means that the phase has no bonus part at all, even for a player
    // who owns bonus cards.
    int bonusDeck = 1;
    // Cards offered per generation. With two matching ones at the start, the other two places go
    // to cards that do not suit the traveller.
    int itemOnScreen = 4;
    int bonusOnScreen = 2;
    int matchingAtStart = 2;
    // Added for each later generation to the matching cards not yet taken: 2 at the start, 1
    // taken, 1 more, so the second generation wants 2.
    int matchingGenerated = 1;
    // The validate button becomes usable when this many cards are ticked in the generation, and
    // unusable again below it.
    int minimumItems = 1;
    // Once this many cards are ticked, the unticked ones are disabled and further ticks are
    // ignored.
    int maximumItems = 2;
    int minimumBonus = 1;
    int maximumBonus = 1;
    // Put in the deck without asking the player. If they leave nothing to choose, the item
    // selection is skipped.
    Strings startingItems{};
    // A list that fits in the bonus deck goes straight into it; a longer one becomes the choice
    // offered to the player.
    Strings startingBonus{};
    // The budget shown for the first turn is the budget divided by this: 300 over 3 turns gives
    // 100.
    int turns = 3;
};

// Cards named "A..." suit the traveller, cards named "R..." suit nothing.
inline std::string Accepted(const std::string& id) {
    return missiontest::ItemXml(
        {.id = id, .locationId = "All", .categories = {"All"}, .profiles = {"All"}, .stays = {"All"}});
}
inline std::string Refused(const std::string& id) {
    return missiontest::ItemXml(
        {.id = id, .categories = {"Cat_None"}, .profiles = {"Profil_None"}, .stays = {"Stay_None"}});
}

// Base fixture of the deck tests. Derived fixtures call its SetUp first and then load their own
// catalogue of cards.
class DeckPhaseTest : public missiontest::MissionRulesTest {
protected:
    // Both references are bound before SetUp runs, to the managers the registry holds at that
    // moment. SetUp therefore leaves these two in place, and a test that replaces deckPhaseManager
    // must not use deck afterwards.
    DeckPhaseTest() : game(*registry.missionGameManager), deck(*registry.deckPhaseManager) {}

    void SetUp() override {
        MissionRulesTest::SetUp();
        registry.gamePhaseManager = std::make_unique<RecordingTurns>(journal);
        registry.pickersOnMapPhaseManager = std::make_unique<RecordingPickers>(journal);
        registry.bilanPhaseManager = std::make_unique<RecordingBilan>(journal);
        registry.soundManager = std::make_unique<RecordingSound>(journal);
        auto tutorialStandIn = std::make_unique<RecordingTutorial>(journal);
        // The plain pointer is taken before ownership moves to the registry. It gives tests access
        // to Arm, which the base type does not have.
        tutorial = tutorialStandIn.get();
        registry.tutorialManager = std::move(tutorialStandIn);
        // The links hold plain pointers to screens that are members of this fixture, so they are
        // valid only while the current test's fixture exists.
        jyr::managers::MissionLinks& links = jyr::managers::GetMissionLinks();
        links.cardSelection = &selection;
        links.hand = &hand;
        links.zoomCard = &zoom;
        links.deckShell = &deckShell;
        links.shell = &shell;
        // The texts exercise the formatting: an accented title to be put in upper case, a
        // placeholder that occurs twice, and a line break written as a backslash followed by n,
        // which the phase has to turn into a real one.
        LoadTexts({{"TITLE_DECK_FORMATION", "Créez votre deck"},
                   {"DECK_POPUP", "Budget XXX per turn\\nSpend XXX well"},
                   {"BONUS_CARDS_PICK", "Pick a bonus"}});
    }

    // The deck phase's texts of the user-interface localisation.
    void LoadTexts(const std::vector<std::pair<std::string, std::string>>& consignes) {
        std::vector<datatest::LocEntry> entries;
        for (const auto& [key, text] : consignes) {
            entries.push_back({"LocMarevoConsts+Loc_Consigne", "Loc_Consigne", key, text});
        }
        // These three card headings are added whatever the caller passes, because the selection
        // screen receives them when the phase is prepared.
        entries.push_back({"LocMarevoConsts+Loc_Card", "Loc_Card", "FRONT_HEADER_CARACTERISTICS", "Traits"});
        entries.push_back({"LocMarevoConsts+Loc_Card", "Loc_Card", "BACK_HEADER_MORE_INFORMATION", "More"});
        entries.push_back({"LocMarevoConsts+Loc_Card", "Loc_Card", "BONUS", "Bonus"});
        const std::string text = datatest::LocalisationDocument(entries);
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        // A failed assertion leaves LoadTexts only, and the calling test goes on, so further
        // failures after this one may be mere consequences.
        ASSERT_TRUE(data.SetData_LocUIGame(bytes));
    }

    // The running mission with these values, a traveller every "A" card suits
    // and that budget left after the accommodation.
    void RunMission(const DeckMission& values, int budget = 300) {
        auto running = std::make_shared<jyr::model::Mission>();
        running->id = "Mission_Deck";
        running->numberItemCardsDeck = values.itemDeck;
        running->numberBonusCardsDeck = values.bonusDeck;
        running->numberItemCardOnScreen = values.itemOnScreen;
        running->numberBonusCardOnScreen = values.bonusOnScreen;
        running->numberMatchingItemCardGeneratedAtStart = values.matchingAtStart;
        running->numberMatchingItemCardGenerated = values.matchingGenerated;
        running->numberMinimumItemCardToValidate = values.minimumItems;
        running->numberMaximumItemCardValidatedByGeneration = values.maximumItems;
        running->numberMinimumBonusCardToValidate = values.minimumBonus;
        running->numberMaximumBonusCardValidatedByGeneration = values.maximumBonus;
        // The mission gets its own copies of the starting lists, so the phase cannot change the
        // values the test still compares against.
        running->startingItemCardsIds = std::make_shared<std::vector<std::string>>(values.startingItems);
        running->startingBonusCardsIds = std::make_shared<std::vector<std::string>>(values.startingBonus);
        running->turns = jyr::model::NewList<std::shared_ptr<jyr::model::Turn>>();
        // The turns are left at their defaults, as the deck tests depend on how many there are and
        // not on what they contain.
        for (int turn = 0; turn < values.turns; ++turn) running->turns->push_back(std::make_shared<jyr::model::Turn>());
        // Set directly on the manager in place of playing the earlier phases, which is why this
        // has to come before Start.
        game.currentMission = running;
        game.currentBudget = budget;
        auto location = std::make_shared<jyr::model::Location>();
        // The chosen location knows the same appetence as the traveller but lists no area for it,
        // so the suitability of an "A" card rests on its "All" values.
        location->locationByAppetenceIds =
            jyr::model::NewList<std::shared_ptr<jyr::model::Location::AreasByAppetence>>();
        auto pair = std::make_shared<jyr::model::Location::AreasByAppetence>();
        pair->key = "Appetence_Sea";
        pair->value = jyr::model::NewList<std::string>();
        location->locationByAppetenceIds->push_back(pair);
        // Clears the whole profile first, so that nothing from an earlier mission survives when
        // one test runs several.
        game.currentProfil = {};
        game.currentProfil.appetenceToTravelId = "Appetence_Sea";
        game.currentProfil.selectedLocation = location;
    }

    // As the location phase ends.
    void Start() {
        // Preparation comes first: it connects the screens and sets up the managers that the
        // launch then uses. If there is nothing to choose, the launch alone runs through to the
        // turns.
        deck.InitData();
        deck.LaunchPhase();
    }

    // Queues draws that each take the first remaining candidate, which makes the dealt order
    // predictable. The number is part of the expectation, since tests check at the end that no
    // draw is left over.
    void Script(int zeros) {
        for (int draw = 0; draw < zeros; ++draw) kit.Random().PushIndex(0);
    }

    // The player ticks (or unticks) a card of the grid.
    void Tick(const std::string& id, bool select = true) { selection.OnModifyStateSelectCard.Invoke(select, id); }
    // The player validates and the ticked cards fly to the hand, then the animation ends.
    void ValidateAndPutInDeck(const Strings& arriving, bool bonus = false) {
        // Validation comes before the arrivals, as on screen: it starts the flight, then each card
        // reports in, and the end of the animation moves the phase on. If that deals another
        // generation, its draws must already be scripted.
        selection.OnValidateCardsSelected.Invoke();
        for (const std::string& id : arriving) {
            // Item and bonus cards report their arrival through different events, so the flag has
            // to match the part of the selection being played.
            if (bonus) {
                selection.OnEndBonusCardInDeckAnimation.Invoke(id);
            } else {
                selection.OnEndCardInDeckAnimation.Invoke(id);
            }
        }
        selection.OnEndAnimation.Invoke();
    }
    // The same event ends the deal and the flight to the hand, and the phase reacts by what it was
    // doing. Leaving this out before ticking would let the end of the flight be taken for the end
    // of the deal.
    void EndDeal() { selection.OnEndAnimation.Invoke(); }

    Strings DeckItemIds() { return deck.GetDeckItemCardsID(); }
    Strings DeckBonusIds() { return deck.GetDeckBonusCardsID(); }

    // Declared ahead of the screens because they keep a reference to it: members are built in this
    // order and destroyed in reverse, so the journal outlives them.
    Journal journal;
    jyr::managers::MissionGameManager& game;
    jyr::managers::DeckPhaseManager& deck;
    // Not owned: the registry holds the object. It is null until SetUp has run.
    RecordingTutorial* tutorial = nullptr;
    RecordingSelection selection{journal};
    RecordingHand hand{journal};
    RecordingZoom zoom{journal};
    RecordingDeckShell deckShell{journal};
    RecordingShell shell;
};

}  // namespace decktest
