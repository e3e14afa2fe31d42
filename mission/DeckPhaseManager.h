#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/Card.h"
#include "data/model/List.h"
#include "data/model/Mission.h"
#include "data/views/LocString.h"
#include "mission/ProfilTraveller.h"

namespace jyr::managers {

// The deck phase of a mission: the player forms the deck the turns will
// play, first its item cards, then its bonus cards, each chosen over
// generations of cards dealt on the selection grid, and the finished deck
// goes to the turn phase. A mission's starting cards, or a player owning no
// more bonus cards than the deck holds, fill that part of the deck without a
// choice. The phase moves on through the screens' events.
class DeckPhaseManager : public BaseManager {
public:
    using ItemCardPtr = std::shared_ptr<model::ItemCard>;
    using BonusCardPtr = std::shared_ptr<model::BonusCard>;

    // Virtual so that the tests of the phases around it can stand in for it.
    virtual void InitData();
    virtual void LaunchPhase();

    // The deck lists themselves: the turns share them and take the played cards out.
    virtual model::List<ItemCardPtr> GetDeckItemCards() { return deckItemCards; }
    virtual model::List<BonusCardPtr> GetDeckBonusCards() { return deckBonusCards; }
    std::vector<std::string> GetDeckItemCardsID() const;
    std::vector<std::string> GetDeckBonusCardsID() const;
    bool IsItemCardsSelectionBypass();
    bool IsBonusCardsSelectionBypass();
    // Every occurrence of sentenceToReplace becomes the first turn's budget.
    std::string ReplaceBaliseByBudget(const std::string& sentence, const std::string& sentenceToReplace);

    // One generation of each selection, and the fillings without a choice.
    void DeckSelectionItemCardsPhase();
    void Bypass_DeckSelectionItemCardsPhase();
    void DeckSelectionBonusCardsPhase();
    void Bypass_DeckSelectionBonusCardsPhase();
    void EndPhase();

    // Handlers of the screens' events.
    void StateModifiedForSelectedCard(bool select, const std::string& cardID);
    void StateModifiedForSelectedBonusCard(bool select, const std::string& cardID);
    void GetSelectedCards();
    void GetSelectedBonusCards();
    void AnimationEnded_Deal();
    void GetSelectedCards_afterCardInDeckAnimation(const std::string& cardID);
    void GetSelectedBonusCards_afterBonusCardInDeckAnimation(const std::string& cardID);
    void GetSelectedCards_afterAnimation();
    void GetSelectedBonusCards_afterAnimation();
    bool IsCardSelected(const std::string& cardID) const;
    bool CanSelect() const;
    void OnZoomCardSelect(bool val, const std::string& cardID);
    void SetVisibilityPhase(bool visibility);
    void CallSelectionTutorial();

    std::shared_ptr<model::Mission> mission;
    ProfilTraveller profil;
    int currentCardsSelected = 0;
    int currentCardsSelectedDuringTurn = 0;
    std::array<std::vector<ItemCardPtr>, 2> itemCardsGenerated;
    std::vector<std::string> bonusCardsGenerated;
    int previousAcceptedItem = 0;
    int previousAcceptedItemSelected = 0;
    std::vector<std::string> itemCardIDsSelected;
    std::vector<std::string> bonusCardIDsSelected;
    model::List<ItemCardPtr> deckItemCards = model::NewList<ItemCardPtr>();
    model::List<BonusCardPtr> deckBonusCards = model::NewList<BonusCardPtr>();
    bool selectingItemCards = false;
    bool selectingBonusCards = false;

private:
    // The limits and the ticked ids of one of the two selections.
    struct Selection;
    Selection ItemSelection();
    Selection BonusSelection();
    void Tick(const Selection& selection, const std::string& cardID);
    void Untick(const Selection& selection, const std::string& cardID);
    void WriteCounter(const Selection& selection);
    void StartPutInDeck(bool bonus);
    void EndItemSelectionWithoutCards();

    // The instruction of the item selection: the budget and the line breaks written in.
    views::LocString DeckPopupText();
};

}  // namespace jyr::managers
