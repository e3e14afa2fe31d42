/*
 * Builds the player's deck before the turns begin, item cards first and bonus cards next, dealing
 * cards in rounds until the deck size is reached or nothing is left to deal. Screen events drive
 * the flow: a step starts a layout, and the end of that layout calls the next step. Both
 * selections share two counters, which return to 0 between them. A selection that leaves no choice
 * is bypassed and its cards go straight into the deck. InitData has to run before LaunchPhase, and
 * EndPhase hands over to GamePhaseManager.
 */
#include "mission/DeckPhaseManager.h"

#include <algorithm>
#include <utility>

#include "core/log/JLog.h"
#include "core/managers/SoundManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "mission/BilanPhaseManager.h"
#include "mission/CardManager.h"
#include "mission/DeckPhaseTexts.h"
#include "mission/GamePhaseManager.h"
#include "mission/MissionDevices.h"
#include "mission/MissionGameManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/DeckScreens.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/MissionScreens.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

namespace {

// These links are read again at each call rather than kept, and the code below tests them for null
// before use, so a step still does its bookkeeping when a screen is absent.
CardSelectionScreen* SelectionScreen() { return GetMissionLinks().cardSelection; }
HandScreen* Hand() { return GetMissionLinks().hand; }
ZoomCardScreen* Zoom() { return GetMissionLinks().zoomCard; }
DeckShellScreens* DeckShell() { return GetMissionLinks().deckShell; }
MissionShellScreens* Shell() { return GetMissionLinks().shell; }

// The placeholder of the DECK_POPUP text that the first turn's budget replaces.
constexpr const char* BUDGET_PLACEHOLDER = "XXX";

template <class T>
int CountOf(const model::List<T>& list) {
    // A null list counts as 0, the same as an empty one, so callers can treat "not given" and
    // "given empty" alike.
    return list ? static_cast<int>(list->size()) : 0;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes the element at a uniformly drawn index out of the list.
template <class T>
T TakeRandom(std::vector<T>& list) {
    // The list must not be empty, since there would be no element to take. Callers loop until it
    // is empty, which turns repeated draws into a shuffle: each element comes out exactly once, in
    // random order.
    const int index = RandomIndex(static_cast<int>(list.size()));
    T taken = std::move(list[static_cast<std::size_t>(index)]);
    list.erase(list.begin() + index);
    return taken;
}

}  // namespace

// The limits and the state of one of the two selections: a tick and an untick
// follow the same rules with these fields.
struct DeckPhaseManager::Selection {
    // Caps the ticks of one deal, while deckSize caps the total over the deals of the same
    // selection. Both stay 0 without a mission, and Tick then refuses everything because 0 + 1 is
    // already above 0.
    int maximumByGeneration = 0;
    int deckSize = 0;
    int minimumToValidate = 0;
    // Points at a list of the manager itself, so changes made through a Selection remain after
    // that short-lived object is gone.
    std::vector<std::string>* ticked = nullptr;
    // An untick is refused when this count is already 0.
    const int* untickGuard = nullptr;
    // Member pointer to the grid call that switches the unticked cards of this kind on or off, so
    // Tick and Untick need no test for item or bonus.
    void (CardSelectionScreen::*enableUnselected)(bool, const std::string&) = nullptr;
    std::string handler;
};

DeckPhaseManager::Selection DeckPhaseManager::ItemSelection() {
    Selection selection;
    if (mission) {
        selection.maximumByGeneration = mission->numberMaximumItemCardValidatedByGeneration;
        selection.deckSize = mission->numberItemCardsDeck;
        selection.minimumToValidate = mission->numberMinimumItemCardToValidate;
    }
    selection.ticked = &itemCardIDsSelected;
    // Items are guarded by the count of the current deal: cards validated in an earlier deal
    // cannot be unticked any more.
    selection.untickGuard = &currentCardsSelectedDuringTurn;
    selection.enableUnselected = &CardSelectionScreen::EnabledSelectionAllItemCardUnselected;
    selection.handler = "StateModifiedForSelectedCard";
    return selection;
}

DeckPhaseManager::Selection DeckPhaseManager::BonusSelection() {
    Selection selection;
    if (mission) {
        selection.maximumByGeneration = mission->numberMaximumBonusCardValidatedByGeneration;
        selection.deckSize = mission->numberBonusCardsDeck;
        selection.minimumToValidate = mission->numberMinimumBonusCardToValidate;
    }
    selection.ticked = &bonusCardIDsSelected;
    // Bonus cards are guarded by the total over the deals. In a later deal that total can be above
    // 0 with nothing ticked yet, and it is then the search in the ticked list that refuses the
    // untick.
    selection.untickGuard = &currentCardsSelected;
    selection.enableUnselected = &CardSelectionScreen::EnabledSelectionAllBonusCardUnselected;
    selection.handler = "StateModifiedForSelectedBonusCard";
    return selection;
}

// --- Set-up -----------------------------------------------------------------------------

void DeckPhaseManager::InitData() {
    // Without a game manager, mission and profil keep what they held before; the later steps test
    // mission on their own.
    if (MissionGameManager* game = missionGameManager()) {
        mission = game->currentMission;
        profil = game->currentProfil;
    }
    CardSelectionScreen* selection = SelectionScreen();
    if (selection != nullptr) {
        if (SoundManager* sound = soundManager()) {
            // Removing before adding leaves a single binding when InitData runs again for another
            // mission. The same pair is used for most bindings in this class.
            selection->PlayFX.Remove(sound, &SoundManager::PlayFX);
            selection->PlayFX.Add(sound, &SoundManager::PlayFX);
        }
    }
    if (ZoomCardScreen* zoom = Zoom()) {
        if (selection != nullptr) {
            // Previous and next are bound to the same grid method, so browsing in the zoom also
            // moves the grid's own toggled card.
            zoom->OnPrevious.Remove(selection, &CardSelectionScreen::switchToggledSelectionCard);
            zoom->OnPrevious.Add(selection, &CardSelectionScreen::switchToggledSelectionCard);
            zoom->OnNext.Remove(selection, &CardSelectionScreen::switchToggledSelectionCard);
            zoom->OnNext.Add(selection, &CardSelectionScreen::switchToggledSelectionCard);
        }
        zoom->OnSelectCurrent.Remove(this, &DeckPhaseManager::OnZoomCardSelect);
        zoom->OnSelectCurrent.Add(this, &DeckPhaseManager::OnZoomCardSelect);
        // Both callbacks read this manager's fields when they are called, not now, so the zoomed
        // card follows the ticks and the remaining room as they change.
        zoom->SetIsCardSelected([this](const std::string& cardID) { return IsCardSelected(cardID); });
        zoom->SetCanSelect([this] { return CanSelect(); });
        zoom->ActivateSelect();
    }

    // currentCardsSelected runs over all the deals of one selection,
    // currentCardsSelectedDuringTurn over one deal. The two previousAccepted values carry the
    // result of one item deal into the generation of the next, so a first deal has to start with
    // them at 0.
    currentCardsSelected = 0;
    currentCardsSelectedDuringTurn = 0;
    previousAcceptedItem = 0;
    previousAcceptedItemSelected = 0;
    itemCardsGenerated = {};
    bonusCardsGenerated.clear();
    itemCardIDsSelected.clear();
    bonusCardIDsSelected.clear();
    // The deck lists are emptied in place rather than replaced, so a holder of the same list sees
    // the new content.
    deckItemCards->clear();
    deckBonusCards->clear();
    selectingItemCards = false;
    selectingBonusCards = false;

    if (PickersOnMapPhaseManager* pickers = pickersOnMapPhaseManager()) pickers->InitData();
    if (DeckShellScreens* deckShell = DeckShell()) {
        deckShell->OnSwitch.Remove(this, &DeckPhaseManager::SetVisibilityPhase);
        deckShell->OnSwitch.Add(this, &DeckPhaseManager::SetVisibilityPhase);
    }
    if (LocalisationManager* loc = localisationManager()) {
        using LocCard = LocMarevoConsts::Loc_Card;
        const views::LocString front = loc->GetUIGameLoc_Value(LocCard::FRONT_HEADER_CARACTERISTICS);
        const views::LocString back = loc->GetUIGameLoc_Value(LocCard::BACK_HEADER_MORE_INFORMATION);
        const views::LocString bonus = loc->GetUIGameLoc_Value(LocCard::BONUS);
        if (selection != nullptr) selection->InitLocalisation(front, back, bonus);
        if (HandScreen* hand = Hand()) hand->InitLocalisation(front, back, bonus);
    }
}

void DeckPhaseManager::LaunchPhase() {
    // With nothing to choose in either selection the instruction popup would be pointless: the
    // item phase is entered directly and its bypass chains to the bonus one.
    if (IsItemCardsSelectionBypass() && IsBonusCardsSelectionBypass()) {
        DeckSelectionItemCardsPhase();
        return;
    }
    if (BilanPhaseManager* bilan = bilanPhaseManager()) bilan->SetVisibilityBackground(true);
    if (MissionShellScreens* shell = Shell()) {
        // Hiding the popup is what starts the selection, so the binding is made before ShowPopup
        // is called.
        shell->OnPopupIsHided.Remove(this, &DeckPhaseManager::DeckSelectionItemCardsPhase);
        shell->OnPopupIsHided.Add(this, &DeckPhaseManager::DeckSelectionItemCardsPhase);
    }
    DeckShellScreens* deckShell = DeckShell();
    LocalisationManager* loc = localisationManager();
    if (deckShell == nullptr || loc == nullptr) return;
    views::LocString title = loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::TITLE_DECK_FORMATION);
    title.content = UpperCaseText(title.content);
    deckShell->ShowPopup(title, DeckPopupText(), -1.0f, false, views::TypePicto::Deck, -1, -1);
}

// --- Questions ---------------------------------------------------------------------------

std::vector<std::string> DeckPhaseManager::GetDeckItemCardsID() const {
    std::vector<std::string> ids;
    // Null entries are skipped, so the result can be shorter than the deck list.
    for (const ItemCardPtr& card : *deckItemCards) {
        if (card) ids.push_back(card->id);
    }
    return ids;
}

std::vector<std::string> DeckPhaseManager::GetDeckBonusCardsID() const {
    std::vector<std::string> ids;
    for (const BonusCardPtr& card : *deckBonusCards) {
        if (card) ids.push_back(card->id);
    }
    return ids;
}

// True when the mission imposes item cards and they all fit. With a deck of 8, a starting list of
// 5 or 8 bypasses the selection; a list of 9, an empty list or no mission does not.
bool DeckPhaseManager::IsItemCardsSelectionBypass() {
    if (!mission) return false;
    const int starting = CountOf(mission->startingItemCardsIds);
    return starting > 0 && starting <= mission->numberItemCardsDeck;
}

// The tests go from strongest to weakest: a bonus deck of 0 needs no choice, then a starting list
// decides alone, and the owned cards count only without one. For a deck of 3, four starting cards
// require a selection even if the player owns two, while three owned cards and no starting list
// bypass it.
bool DeckPhaseManager::IsBonusCardsSelectionBypass() {
    if (!mission) return false;
    if (mission->numberBonusCardsDeck == 0) return true;
    const int starting = CountOf(mission->startingBonusCardsIds);
    if (starting > 0) return starting <= mission->numberBonusCardsDeck;
    CardManager* cards = cardManager();
    // Counts distinct cards; without a card manager the count is 0, which any deck size of 0 or
    // more covers.
    const int owned = cards ? cards->GetNumberBonusCardsPossesses_Unique() : 0;
    return mission->numberBonusCardsDeck >= owned;
}

std::string DeckPhaseManager::ReplaceBaliseByBudget(const std::string& sentence,
                                                    const std::string& sentenceToReplace) {
    MissionGameManager* game = missionGameManager();
    const int turns = mission ? CountOf(mission->turns) : 0;
    // The budget is asked for turn index 0, since the deck is built before the first turn. A
    // missing mission or game manager contributes 0 instead of stopping the text from being built.
    const int budget = GamePhaseManager::GetBudgetForTurn(0, turns, game ? game->GetCurrentBudget() : 0, 0);
    return ReplaceAll(sentence, sentenceToReplace, std::to_string(budget));
}

views::LocString DeckPhaseManager::DeckPopupText() {
    LocalisationManager* loc = localisationManager();
    if (loc == nullptr) return LocalisationManager::GetDefaultLocString();
    views::LocString text = loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::DECK_POPUP);
    // The budget goes in first, and the line breaks are then written over the finished sentence.
    text.content = WriteLineBreaks(ReplaceBaliseByBudget(text.content, BUDGET_PLACEHOLDER));
    return text;
}

// --- Item selection -----------------------------------------------------------------------

void DeckPhaseManager::DeckSelectionItemCardsPhase() {
    // Runs once per item deal, not once per mission: GetSelectedCards_afterAnimation calls it
    // again until the deck is full. What belongs to the first deal alone is kept under the test on
    // currentCardsSelected further down.
    CardSelectionScreen* selection = SelectionScreen();
    if (selection != nullptr) selection->SetSelectedCardsValueChanged(false);
    if (ZoomCardScreen* zoom = Zoom()) zoom->Clear();
    if (MissionShellScreens* shell = Shell()) {
        // Unbound at once, because later popups raise the same event and their hiding would
        // otherwise restart a deal.
        shell->OnPopupIsHided.Remove(this, &DeckPhaseManager::DeckSelectionItemCardsPhase);
    }
    HandScreen* hand = Hand();
    // Tested before the mission check without harm: the question answers false when there is no
    // mission.
    if (IsItemCardsSelectionBypass()) {
        if (hand != nullptr) hand->SetVisibilityDeck(true);
        Bypass_DeckSelectionItemCardsPhase();
        return;
    }
    if (!mission) {
        JLog::Error(*this, "DeckSelectionItemCardsPhase - no running mission");
        return;
    }
    if (SoundManager* sound = soundManager()) sound->Play(Sounds::musicCardSelect, true, true);
    // The two flags are set as a pair so that at most one is true. CanSelect uses them to choose
    // which limits apply.
    selectingItemCards = true;
    selectingBonusCards = false;
    if (selection != nullptr) {
        // Given the running total, so the display of a second deal goes on from the cards already
        // kept.
        selection->InitSelectionCards(mission->numberItemCardsDeck, currentCardsSelected);
        selection->SetVisibilityCardsOverlay(true);
    }
    if (mission->numberItemCardOnScreen < mission->numberMaximumItemCardValidatedByGeneration) {
        JLog::Warning(*this, "mission.numberItemCardOnScreen < mission.numberMaximumItemCardValidatedByTurn");
    }
    if (selection != nullptr) {
        selection->OnValidateCardsSelected.Remove(this, &DeckPhaseManager::GetSelectedCards);
        selection->OnValidateCardsSelected.Add(this, &DeckPhaseManager::GetSelectedCards);
    }
    // The hand's cards stay without toggles for as long as cards are being chosen; EndPhase gives
    // them back.
    if (hand != nullptr) hand->EnableToggleOnAllCard(false);

    if (CardManager* cards = cardManager()) {
        // The result has two groups: index 0 holds the matching cards and index 1 the others. The
        // previousAccepted values passed here still describe the deal before this one, so the call
        // has to come before they are overwritten below. The ids already in the deck go along as
        // well.
        itemCardsGenerated = cards->GetItemCardsForOneGeneration(
            profil, mission->numberItemCardOnScreen, mission->numberMatchingItemCardGeneratedAtStart,
            mission->numberMatchingItemCardGenerated, previousAcceptedItem, previousAcceptedItemSelected,
            GetDeckItemCardsID());
    } else {
        itemCardsGenerated = {};
    }
    currentCardsSelectedDuringTurn = 0;
    // Kept for the next generation. If this deal has 4 cards in the first group and 2 of them are
    // ticked, the next call receives 4 and 2, the second number coming from
    // GetSelectedCards_afterAnimation.
    previousAcceptedItem = static_cast<int>(itemCardsGenerated[0].size());
    itemCardIDsSelected.clear();
    if (itemCardsGenerated[0].empty() && itemCardsGenerated[1].empty()) {
        EndItemSelectionWithoutCards();
        return;
    }

    // A copy is shuffled, because the two groups are needed untouched when the ticked ids are
    // looked up after the animation. Drawing from the joined list mixes matching and other cards
    // on the grid.
    std::vector<ItemCardPtr> shown = itemCardsGenerated[0];
    shown.insert(shown.end(), itemCardsGenerated[1].begin(), itemCardsGenerated[1].end());
    while (!shown.empty()) {
        ItemCardPtr card = TakeRandom(shown);
        if (selection != nullptr) selection->AddCard(card);
    }

    // Holds for the first deal, and again if nothing has been kept so far. The tick handler bound
    // here stays in place through the following deals and is removed when the item selection ends.
    if (currentCardsSelected == 0) {
        if (selection != nullptr) {
            selection->OnModifyStateSelectCard.Remove(this, &DeckPhaseManager::StateModifiedForSelectedCard);
            selection->OnModifyStateSelectCard.Add(this, &DeckPhaseManager::StateModifiedForSelectedCard);
            selection->SetVisibilitySelectionItemCards(true);
            selection->SetVisibilitySelectionBonusCards(false);
            selection->SetVisibilitySelectionCards(true);
        }
        if (hand != nullptr) hand->SetVisibilityDeck(true);
        if (DeckShellScreens* deckShell = DeckShell()) {
            deckShell->SetVisibilityMapToggle(true);
            // The map cannot be opened while cards are being dealt; AnimationEnded_Deal unlocks
            // it. In later deals it is still locked from StartPutInDeck.
            deckShell->SetInteractibilityMapToggle(false);
            deckShell->ShowConsigne(DeckPopupText(), 0.0f);
        }
    }
    if (selection != nullptr) {
        // Bound before the layout starts, so the end of the animation cannot be missed even if the
        // layout finishes at once.
        selection->OnEndAnimation.Remove(this, &DeckPhaseManager::AnimationEnded_Deal);
        selection->OnEndAnimation.Add(this, &DeckPhaseManager::AnimationEnded_Deal);
        selection->SetPositioningCardsForSelectionCards(SelectionLayout::Deal);
    }
}

// With no card left to propose nothing could ever be ticked and the phase
// would wait for ever: the item selection ends with the cards taken so far,
// as the bonus selection does.
void DeckPhaseManager::EndItemSelectionWithoutCards() {
    JLog::Warning(*this, "DeckSelectionItemCardsPhase - no item card left to propose, the item selection ends with " +
                             std::to_string(deckItemCards->size()) + " cards");
    if (CardSelectionScreen* selection = SelectionScreen()) {
        selection->OnModifyStateSelectCard.Remove(this, &DeckPhaseManager::StateModifiedForSelectedCard);
        selection->OnValidateCardsSelected.Remove(this, &DeckPhaseManager::GetSelectedCards);
        // The overlay went up before the generation, and with no cards there is no deal animation
        // whose end would lower it.
        selection->SetVisibilityCardsOverlay(false);
    }
    // The bonus selection uses the same counters. A total left over from the items would count
    // against the bonus deck size and would also skip the first-deal set-up, which tests for 0.
    currentCardsSelected = 0;
    currentCardsSelectedDuringTurn = 0;
    DeckSelectionBonusCardsPhase();
}

// Serves both the item and the bonus deal. It unbinds itself because the put-in-deck layouts raise
// the same OnEndAnimation event and need other handlers.
void DeckPhaseManager::AnimationEnded_Deal() {
    CardSelectionScreen* selection = SelectionScreen();
    if (selection != nullptr) selection->OnEndAnimation.Remove(this, &DeckPhaseManager::AnimationEnded_Deal);
    if (DeckShellScreens* deckShell = DeckShell()) deckShell->SetInteractibilityMapToggle(true);
    if (selection != nullptr) selection->SetVisibilityCardsOverlay(false);
}

void DeckPhaseManager::Bypass_DeckSelectionItemCardsPhase() {
    CardManager* cards = cardManager();
    HandScreen* hand = Hand();
    if (mission && mission->startingItemCardsIds && cards != nullptr) {
        for (const std::string& id : *mission->startingItemCardsIds) {
            // An id that gives no card is passed over, so the deck can end up smaller than the
            // starting list.
            ItemCardPtr card = cards->GetItemCard(id, true);
            if (!card) continue;
            // A card the hand already holds is left out of deckItemCards too, which keeps the
            // displayed hand and the deck list in step.
            if (hand != nullptr && !hand->IsCardNotInDeck(id)) continue;
            if (hand != nullptr) hand->AddCardInDeck(card);
            deckItemCards->push_back(card);
        }
    }
    DeckSelectionBonusCardsPhase();
}

// --- Ticking -------------------------------------------------------------------------------

void DeckPhaseManager::StateModifiedForSelectedCard(bool select, const std::string& cardID) {
    if (select) {
        // The selection is rebuilt at each toggle change, so the limits come from the mission as
        // it stands at that moment.
        Tick(ItemSelection(), cardID);
    } else {
        Untick(ItemSelection(), cardID);
    }
}

void DeckPhaseManager::StateModifiedForSelectedBonusCard(bool select, const std::string& cardID) {
    if (select) {
        Tick(BonusSelection(), cardID);
    } else {
        Untick(BonusSelection(), cardID);
    }
}

// Called after the counters have changed. The flag sent to the screen is true only at the exact
// deck size, so an untick from a full deck turns it off again.
void DeckPhaseManager::WriteCounter(const Selection& selection) {
    if (CardSelectionScreen* screen = SelectionScreen()) {
        screen->SetCurrentNumberSelectedCards(currentCardsSelected);
        screen->SetSelectedCardsValueChanged(currentCardsSelected == selection.deckSize);
    }
}

// Refuses first, then changes both counters and the ticked list together, then updates the screen.
// With a maximum of 3 per deal, a deck of 8 and 6 cards kept before, the second tick brings the
// total to 8 and switches the other cards off although the deal has had only two; a third is
// ignored.
void DeckPhaseManager::Tick(const Selection& selection, const std::string& cardID) {
    // A tick beyond a limit is ignored without a word: the grid lets it happen
    // only while the switch-off of the other cards is still running.
    if (currentCardsSelectedDuringTurn + 1 > selection.maximumByGeneration ||
        currentCardsSelected + 1 > selection.deckSize) {
        return;
    }
    // A repeated id would raise the counters without adding a different card, and the deck would
    // then be declared full too early.
    if (Contains(*selection.ticked, cardID)) {
        JLog::Error(*this, selection.handler + " - You try to add an existing cardID");
        return;
    }
    ++currentCardsSelectedDuringTurn;
    ++currentCardsSelected;
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::cardSelection, false);
    selection.ticked->push_back(cardID);
    WriteCounter(selection);
    CardSelectionScreen* screen = SelectionScreen();
    // The state is complete by now; what follows only concerns buttons and toggles.
    if (screen == nullptr) return;
    // Equality is enough because the count rises by one at a time: with a minimum of 2, the second
    // tick enables the button and the third finds it enabled.
    if (currentCardsSelectedDuringTurn == selection.minimumToValidate) {
        screen->SetInteractabilitySelectedCardsButton(true);
    }
    // Either limit closes the grid: the deal's own maximum, or the deck size when fewer places are
    // left than the deal allows.
    if (currentCardsSelectedDuringTurn >= selection.maximumByGeneration ||
        currentCardsSelected >= selection.deckSize) {
        (screen->*selection.enableUnselected)(false, cardID);
    }
}

// Mirrors Tick: an untick that cannot be matched to a ticked card is logged and changes nothing,
// which keeps the counters from going below 0.
void DeckPhaseManager::Untick(const Selection& selection, const std::string& cardID) {
    if (*selection.untickGuard == 0) {
        JLog::Error(*this, selection.handler + " - You try to uncheck a card but currentCardsSelected is < 0");
        return;
    }
    auto found = std::find(selection.ticked->begin(), selection.ticked->end(), cardID);
    if (found == selection.ticked->end()) {
        JLog::Error(*this, selection.handler + " - You try to remove an unknow cardID");
        return;
    }
    --currentCardsSelectedDuringTurn;
    --currentCardsSelected;
    // The iterator is still valid, as nothing touches the list between the search and this erase.
    selection.ticked->erase(found);
    WriteCounter(selection);
    CardSelectionScreen* screen = SelectionScreen();
    if (screen == nullptr) return;
    if (currentCardsSelectedDuringTurn < selection.minimumToValidate) {
        screen->SetInteractabilitySelectedCardsButton(false);
    }
    // Adding 1 gives the count before this untick, so the test asks whether a limit had been
    // reached. With a maximum of 3, going from 3 to 2 switches the other cards on again; going
    // from 2 to 1 changes nothing, as they were never switched off.
    if (currentCardsSelectedDuringTurn + 1 == selection.maximumByGeneration ||
        currentCardsSelected + 1 == selection.deckSize) {
        (screen->*selection.enableUnselected)(true, "");
    }
}

// --- Item validation ------------------------------------------------------------------------

void DeckPhaseManager::StartPutInDeck(bool bonus) {
    CardSelectionScreen* selection = SelectionScreen();
    // The button and the map are locked while the cards travel, so a second validation or a switch
    // to the map cannot cut into the animation.
    if (selection != nullptr) selection->SetInteractabilitySelectedCardsButton(false);
    if (DeckShellScreens* deckShell = DeckShell()) deckShell->SetInteractibilityMapToggle(false);
    // One more binding per validation: each runs once, at the next hiding of the popup.
    if (MissionShellScreens* shell = Shell()) shell->OnPopupIsHided.Add(this, &DeckPhaseManager::CallSelectionTutorial);
    if (selection == nullptr) return;
    if (bonus) {
        // Two events with two roles: the first comes with a card id and puts that card in the
        // hand, the second closes the layout, fills the deck list and decides what comes next.
        // Both are bound before the layout starts.
        selection->OnEndBonusCardInDeckAnimation.Remove(
            this, &DeckPhaseManager::GetSelectedBonusCards_afterBonusCardInDeckAnimation);
        selection->OnEndBonusCardInDeckAnimation.Add(
            this, &DeckPhaseManager::GetSelectedBonusCards_afterBonusCardInDeckAnimation);
        selection->OnEndAnimation.Remove(this, &DeckPhaseManager::GetSelectedBonusCards_afterAnimation);
        selection->OnEndAnimation.Add(this, &DeckPhaseManager::GetSelectedBonusCards_afterAnimation);
        selection->SetPositioningCardsForSelectionBonusCards(SelectionLayout::PutInDeck);
    } else {
        // Same pair of bindings for the items. The handler of the card event stays bound between
        // deals, and removing it here first keeps a card from being handled twice.
        selection->OnEndCardInDeckAnimation.Remove(this, &DeckPhaseManager::GetSelectedCards_afterCardInDeckAnimation);
        selection->OnEndCardInDeckAnimation.Add(this, &DeckPhaseManager::GetSelectedCards_afterCardInDeckAnimation);
        selection->OnEndAnimation.Remove(this, &DeckPhaseManager::GetSelectedCards_afterAnimation);
        selection->OnEndAnimation.Add(this, &DeckPhaseManager::GetSelectedCards_afterAnimation);
        selection->SetPositioningCardsForSelectionCards(SelectionLayout::PutInDeck);
    }
}

void DeckPhaseManager::GetSelectedCards() {
    if (CardSelectionScreen* selection = SelectionScreen()) {
        // Unbound for the length of the animation; the next deal binds it again, so one deal is
        // validated once.
        selection->OnValidateCardsSelected.Remove(this, &DeckPhaseManager::GetSelectedCards);
    }
    StartPutInDeck(false);
}

// Touches the displayed hand only. The deck list is filled later, in one go, by
// GetSelectedCards_afterAnimation.
void DeckPhaseManager::GetSelectedCards_afterCardInDeckAnimation(const std::string& cardID) {
    CardManager* cards = cardManager();
    ItemCardPtr card = cards ? cards->GetItemCard(cardID, true) : nullptr;
    if (!card) return;
    HandScreen* hand = Hand();
    if (hand != nullptr && hand->IsCardNotInDeck(cardID)) hand->AddCardInDeck(card);
}

void DeckPhaseManager::GetSelectedCards_afterAnimation() {
    CardSelectionScreen* selection = SelectionScreen();
    // The next deal waits on the same event, and this handler must not answer for it.
    if (selection != nullptr) selection->OnEndAnimation.Remove(this, &DeckPhaseManager::GetSelectedCards_afterAnimation);
    previousAcceptedItemSelected = 0;
    // Follows the order of the ticks, so the deck list keeps the order in which the player chose.
    // The first group is searched first, and a card found there also counts towards
    // previousAcceptedItemSelected.
    for (const std::string& id : itemCardIDsSelected) {
        auto byId = [&id](const ItemCardPtr& card) { return card && card->id == id; };
        auto matching = std::find_if(itemCardsGenerated[0].begin(), itemCardsGenerated[0].end(), byId);
        if (matching != itemCardsGenerated[0].end()) {
            ++previousAcceptedItemSelected;
            deckItemCards->push_back(*matching);
            continue;
        }
        auto other = std::find_if(itemCardsGenerated[1].begin(), itemCardsGenerated[1].end(), byId);
        // An id the generation did not deal cannot stand in the deck.
        if (other != itemCardsGenerated[1].end()) deckItemCards->push_back(*other);
    }
    // Cleared only now, since the loop above still needed both the groups and the ids.
    itemCardsGenerated[0].clear();
    itemCardsGenerated[1].clear();
    itemCardIDsSelected.clear();
    bonusCardIDsSelected.clear();
    // Tick never lets the total pass the deck size, so equality is a sufficient test for a full
    // deck. A deck of 8 with 3 cards per deal can take deals of 3, 3 and 2. Otherwise the total is
    // kept and another deal starts.
    if (mission && currentCardsSelected == mission->numberItemCardsDeck) {
        if (selection != nullptr) {
            selection->OnModifyStateSelectCard.Remove(this, &DeckPhaseManager::StateModifiedForSelectedCard);
            selection->OnValidateCardsSelected.Remove(this, &DeckPhaseManager::GetSelectedCards);
        }
        currentCardsSelected = 0;
        currentCardsSelectedDuringTurn = 0;
        DeckSelectionBonusCardsPhase();
    } else {
        DeckSelectionItemCardsPhase();
    }
}

// --- Bonus selection -------------------------------------------------------------------------

void DeckPhaseManager::DeckSelectionBonusCardsPhase() {
    CardSelectionScreen* selection = SelectionScreen();
    if (ZoomCardScreen* zoom = Zoom()) zoom->Clear();
    if (selection != nullptr) selection->SetSelectedCardsValueChanged(false);
    // Entered from the item selection or from its bypass, so the item grid may still be showing
    // and is hidden before the bonus cards are added without a choice.
    if (IsBonusCardsSelectionBypass()) {
        if (selection != nullptr) selection->SetVisibilitySelectionItemCards(false);
        Bypass_DeckSelectionBonusCardsPhase();
        return;
    }
    if (!mission) {
        JLog::Error(*this, "DeckSelectionBonusCardsPhase - no running mission");
        return;
    }
    if (SoundManager* sound = soundManager()) sound->Play(Sounds::musicCardSelect, true, true);
    selectingItemCards = false;
    selectingBonusCards = true;
    if (mission->numberBonusCardOnScreen < mission->numberMaximumBonusCardValidatedByGeneration) {
        JLog::Warning(*this, "mission.numberBonusCardOnScreen < mission.numberMaximumBonusCardValidatedByTurn");
    }
    HandScreen* hand = Hand();
    if (hand != nullptr) hand->EnableToggleOnAllCard(false);

    // A starting list that gets here is larger than the bonus deck, because a smaller or equal one
    // was caught by the bypass. It is then the list to choose from, in place of a generation.
    if (CountOf(mission->startingBonusCardsIds) > 0) {
        bonusCardsGenerated = *mission->startingBonusCardsIds;
    } else if (CardManager* cards = cardManager()) {
        // currentCardsSelectedDuringTurn still holds the number of ticks of the previous bonus
        // deal, or 0 for the first. It is reset further down and must not be reset before this
        // call.
        bonusCardsGenerated = cards->GetBonusCardsForGeneration(profil, mission->numberBonusCardOnScreen,
                                                                currentCardsSelectedDuringTurn, GetDeckBonusCardsID());
    } else {
        bonusCardsGenerated.clear();
    }
    // With nothing to propose the phase ends with the bonus cards taken so far instead of waiting
    // for a tick that cannot come.
    if (bonusCardsGenerated.empty()) {
        EndPhase();
        return;
    }
    if (selection != nullptr) {
        selection->InitSelectionCards(mission->numberBonusCardsDeck, currentCardsSelected);
        selection->OnValidateCardsSelected.Remove(this, &DeckPhaseManager::GetSelectedBonusCards);
        selection->OnValidateCardsSelected.Add(this, &DeckPhaseManager::GetSelectedBonusCards);
        selection->SetVisibilityCardsOverlay(true);
    }
    currentCardsSelectedDuringTurn = 0;
    // The ids of the previous deal have been turned into deck cards by
    // GetSelectedBonusCards_afterAnimation, so they can go.
    bonusCardIDsSelected.clear();

    DataManager* data = dataManager();
    std::shared_ptr<model::Cards> catalogue = data ? data->GetCards() : nullptr;
    std::vector<std::string> shown = bonusCardsGenerated;
    // Bonus cards are drawn as ids and looked up in the catalogue one by one. An id the catalogue
    // does not have is drawn but not shown, and the loop still ends because each draw shortens the
    // list.
    while (!shown.empty()) {
        const std::string id = TakeRandom(shown);
        if (!catalogue || !catalogue->bonusCards || selection == nullptr) continue;
        for (const BonusCardPtr& card : *catalogue->bonusCards) {
            if (card && card->id == id) {
                selection->AddCard(card);
                break;
            }
        }
    }

    // As with the items, the screen is set up while nothing has been kept: the bonus grid replaces
    // the item grid and the tick handler is bound for the deals to come.
    if (currentCardsSelected == 0) {
        if (selection != nullptr) {
            selection->OnModifyStateSelectCard.Remove(this, &DeckPhaseManager::StateModifiedForSelectedBonusCard);
            selection->OnModifyStateSelectCard.Add(this, &DeckPhaseManager::StateModifiedForSelectedBonusCard);
            selection->SetVisibilitySelectionCards(true);
            selection->SetVisibilitySelectionItemCards(false);
            selection->SetVisibilitySelectionBonusCards(true);
        }
        if (DeckShellScreens* deckShell = DeckShell(); deckShell != nullptr) {
            if (LocalisationManager* loc = localisationManager()) {
                deckShell->ShowConsigne(loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::BONUS_CARDS_PICK),
                                        0.0f);
            }
        }
    }
    if (selection != nullptr) {
        selection->OnEndAnimation.Remove(this, &DeckPhaseManager::AnimationEnded_Deal);
        selection->OnEndAnimation.Add(this, &DeckPhaseManager::AnimationEnded_Deal);
        selection->SetPositioningCardsForSelectionBonusCards(SelectionLayout::Deal);
    }
    // Raised at each deal that gets this far, not just the first; a bypassed selection does not
    // raise it.
    RaiseTutorialHook(&TutorialManager::OnBonusCardSelectionPhaseBegin, tutorialManager());
}

void DeckPhaseManager::GetSelectedBonusCards() {
    if (CardSelectionScreen* selection = SelectionScreen()) {
        selection->OnValidateCardsSelected.Remove(this, &DeckPhaseManager::GetSelectedBonusCards);
    }
    StartPutInDeck(true);
}

void DeckPhaseManager::GetSelectedBonusCards_afterBonusCardInDeckAnimation(const std::string& cardID) {
    CardManager* cards = cardManager();
    BonusCardPtr card = cards ? cards->GetBonusCard(cardID, true) : nullptr;
    HandScreen* hand = Hand();
    if (card && hand != nullptr) hand->AddCardInDeck(card);
}

void DeckPhaseManager::GetSelectedBonusCards_afterAnimation() {
    // With both flags down CanSelect answers false, so the zoom offers no selection between two
    // deals. A new deal raises the bonus flag again.
    selectingItemCards = false;
    selectingBonusCards = false;
    if (CardSelectionScreen* selection = SelectionScreen()) {
        selection->OnEndAnimation.Remove(this, &DeckPhaseManager::GetSelectedBonusCards_afterAnimation);
    }
    DataManager* data = dataManager();
    std::shared_ptr<model::Cards> catalogue = data ? data->GetCards() : nullptr;
    if (catalogue && catalogue->bonusCards) {
        // The deck receives the catalogue's own card objects, in the order of the ticks; an id
        // without an entry adds nothing.
        for (const std::string& id : bonusCardIDsSelected) {
            for (const BonusCardPtr& card : *catalogue->bonusCards) {
                if (card && card->id == id) {
                    deckBonusCards->push_back(card);
                    break;
                }
            }
        }
    }
    // The total is not reset before another deal, which counts on from it until the deck size is
    // reached.
    if (mission && currentCardsSelected == mission->numberBonusCardsDeck) {
        EndPhase();
    } else {
        DeckSelectionBonusCardsPhase();
    }
}

void DeckPhaseManager::Bypass_DeckSelectionBonusCardsPhase() {
    std::vector<std::string> ids;
    CardManager* cards = cardManager();
    // A bonus deck of 0 leaves the id list empty, and the phase ends without adding a card.
    if (mission && mission->numberBonusCardsDeck != 0 && cards != nullptr) {
        // The same order of choice as in IsBonusCardsSelectionBypass: the starting list wins, and
        // the owned cards are taken only without one and only if they all fit.
        if (CountOf(mission->startingBonusCardsIds) > 0) {
            ids = *mission->startingBonusCardsIds;
        } else if (mission->numberBonusCardsDeck >= cards->GetNumberBonusCardsPossesses_Unique()) {
            ids = cards->GetAllBonusCardsPossesses_Unique();
        }
    }
    HandScreen* hand = Hand();
    for (const std::string& id : ids) {
        // No null test on the card manager is needed here: ids can hold something only if the
        // manager existed above.
        BonusCardPtr card = cards->GetBonusCard(id, true);
        if (!card) continue;
        if (hand != nullptr) hand->AddCardInDeck(card);
        deckBonusCards->push_back(card);
    }
    EndPhase();
}

// --- End ---------------------------------------------------------------------------------------

void DeckPhaseManager::EndPhase() {
    CardSelectionScreen* selection = SelectionScreen();
    if (selection != nullptr) {
        // Unbound before the grid is cleaned, so a toggle change raised during the cleaning cannot
        // reach Tick and alter the counters.
        selection->OnModifyStateSelectCard.Remove(this, &DeckPhaseManager::StateModifiedForSelectedBonusCard);
        selection->SetVisibilitySelectionCards(false);
        selection->CleanCardsContainers();
    }
    HandScreen* hand = Hand();
    if (ZoomCardScreen* zoom = Zoom()) {
        zoom->Clear();
        if (hand != nullptr) hand->EnableZoomDeck(true);
        // Undoes the zoom bindings of InitData, so that browsing or selecting in the zoom during
        // the turns no longer acts on the selection grid.
        if (selection != nullptr) {
            zoom->OnPrevious.Remove(selection, &CardSelectionScreen::switchToggledSelectionCard);
            zoom->OnNext.Remove(selection, &CardSelectionScreen::switchToggledSelectionCard);
        }
        zoom->OnSelectCurrent.Remove(this, &DeckPhaseManager::OnZoomCardSelect);
        zoom->SetIsCardSelected(nullptr);
        zoom->DeactivateSelect();
    } else if (hand != nullptr) {
        // The hand's zoom is enabled with or without a zoom screen, hence the second branch.
        hand->EnableZoomDeck(true);
    }
    if (DeckShellScreens* deckShell = DeckShell()) {
        deckShell->SetVisibilityMapToggle(false);
        deckShell->HideConsigne();
        deckShell->OnSwitch.Remove(this, &DeckPhaseManager::SetVisibilityPhase);
    }
    GamePhaseManager* turns = gamePhaseManager();
    // The turn manager is initialised before its popup is asked for at the end, and the hand's
    // toggles and the music are settled in between, so the first turn finds them ready.
    if (turns != nullptr) turns->InitData();
    if (hand != nullptr) hand->EnableToggleOnAllCard(true);
    if (SoundManager* sound = soundManager()) sound->Stop(Sounds::musicCardSelect, true);
    if (turns != nullptr) turns->PlaceCards_ShowPopup();
}

// --- Zoomed card, map and tutorial ----------------------------------------------------------

bool DeckPhaseManager::IsCardSelected(const std::string& cardID) const {
    // Looks at the ticks, not at the deck lists: an item card already put in the deck answers
    // false, since its id was cleared after the animation.
    return Contains(itemCardIDsSelected, cardID) || Contains(bonusCardIDsSelected, cardID);
}

// The same limits as in Tick, put the other way round: true while one more card fits both the deal
// and the deck. With 2 of 3 ticked in the deal and 7 of 8 in total it is true; at 8 of 8 it is
// false whatever the deal still allows.
bool DeckPhaseManager::CanSelect() const {
    if (!mission) return false;
    if (selectingItemCards && currentCardsSelectedDuringTurn + 1 <= mission->numberMaximumItemCardValidatedByGeneration &&
        currentCardsSelected + 1 <= mission->numberItemCardsDeck) {
        return true;
    }
    return selectingBonusCards &&
           currentCardsSelectedDuringTurn + 1 <= mission->numberMaximumBonusCardValidatedByGeneration &&
           currentCardsSelected + 1 <= mission->numberBonusCardsDeck;
}

// The counters are not touched here. Going through the grid keeps StateModifiedForSelectedCard and
// its bonus twin the single way in for a tick, with their limits applied.
void DeckPhaseManager::OnZoomCardSelect(bool /*val*/, const std::string& cardID) {
    // Clicking the grid's card flips its toggle, whose change is the tick.
    if (CardSelectionScreen* selection = SelectionScreen()) selection->switchChosenSelectionCard(cardID);
}

// True means the map is shown, so the grid, the hand and the background receive the opposite value
// and come back when the map closes.
void DeckPhaseManager::SetVisibilityPhase(bool visibility) {
    if (BilanPhaseManager* bilan = bilanPhaseManager()) bilan->SetVisibilityBackground(!visibility);
    if (CardSelectionScreen* selection = SelectionScreen()) selection->SetVisibilitySelectionCards(!visibility);
    if (HandScreen* hand = Hand()) hand->SetVisibilityDeck(!visibility);
    if (DeckShellScreens* deckShell = DeckShell()) {
        // The number of item cards in the deck tells which selection is running: with 8 of 8 the
        // instruction is the bonus one, with 5 of 8 still the item one with its budget.
        const bool itemsDone =
            mission && static_cast<int>(deckItemCards->size()) == mission->numberItemCardsDeck;
        if (itemsDone) {
            if (LocalisationManager* loc = localisationManager()) {
                deckShell->SetConsigneText(
                    visibility, loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::BONUS_CARDS_PICK));
            }
        } else {
            deckShell->SetConsigneText(visibility, DeckPopupText());
        }
    }
    if (PickersOnMapPhaseManager* pickers = pickersOnMapPhaseManager()) pickers->SetVisibilityMap(visibility);
}

void DeckPhaseManager::CallSelectionTutorial() {
    if (MissionShellScreens* shell = Shell()) {
        // Takes away the binding that led here before any of the early returns, so it is gone
        // whether or not the tutorial is told.
        shell->OnPopupIsHided.Remove(this, &DeckPhaseManager::CallSelectionTutorial);
    }
    TutorialManager* tutorial = tutorialManager();
    if (tutorial == nullptr || tutorial->OnSelectionPhaseOver.IsEmpty() || !mission) return;
    // Validations come before the deck is complete too, and those runs stop here. Both lists must
    // have their exact size; a bonus deck of 0 is met by an empty list.
    if (static_cast<int>(deckItemCards->size()) != mission->numberItemCardsDeck ||
        static_cast<int>(deckBonusCards->size()) != mission->numberBonusCardsDeck) {
        return;
    }
    tutorial->OnSelectionPhaseOver.Invoke([] {}, {});
    // Removed after the call, so the tutorial step runs this time and is not advanced again by a
    // later invocation.
    tutorial->OnSelectionPhaseOver.Remove(tutorial, &TutorialManager::NextTutorialStep);
}

}  // namespace jyr::managers
