#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/model/Card.h"
#include "data/model/Cards.h"
#include "mission/BonusCardKinds.h"
#include "mission/ProfilTraveller.h"
#include "core/managers/BaseManager.h"

namespace jyr::managers {

// Every question about the card catalogue during a mission: lookups by id,
// whether an item card suits the traveller and the satisfaction it brings,
// the bonus cards the player owns, the generations dealt in the deck phase
// and the kind of a bonus card.
class CardManager : public BaseManager {
public:
    using ItemCardPtr = std::shared_ptr<model::ItemCard>;
    using BonusCardPtr = std::shared_ptr<model::BonusCard>;

    // Clears both indexes; the next lookup of each kind fills its index again.
    // Start-up calls it; virtual so that start-up tests can stand in for it.
    virtual void InitData();

    // --- Lookups (the indexes hold every card, released or not) -------------

    ItemCardPtr GetItemCard(const std::string& cardID, bool verbose);
    BonusCardPtr GetBonusCard(const std::string& cardID, bool verbose);
    // The item card of that id, else the bonus card; both lookups are silent.
    std::shared_ptr<model::Card> GetCard(const std::string& cardID);
    bool IsItemCard(const std::string& cardID);
    bool IsBonusCard(const std::string& cardID);
    // How many entries of the list name a card of that kind (repeats count).
    int GetNbItemCards(const std::vector<std::string>& cardIDs);
    int GetNbBonusCards(const std::vector<std::string>& cardIDs);
    std::vector<ItemCardPtr> GetItemCards(const std::vector<std::string>& cardIDs);
    std::vector<BonusCardPtr> GetBonusCards(const std::vector<std::string>& cardIDs);

    // --- Acceptance and satisfaction ------------------------------------------

    bool IsItemCardLocationValid(const model::ItemCard& card, ProfilTraveller profil);
    bool IsItemCardCategoriesValid(const model::ItemCard& card, ProfilTraveller profil);
    bool IsItemCardProfilValid(const model::ItemCard& card, ProfilTraveller profil);
    bool IsItemCardLengthOfStayValid(const model::ItemCard& card, ProfilTraveller profil);
    // At least three of the four criteria hold.
    bool IsItemCardAccepted(const model::ItemCard& card, ProfilTraveller profil);
    // Accepted: the sum of the values of the criteria that hold; refused:
    // minus the sum of the values of the criteria that fail.
    int GetSatisfactionItemCard(const model::ItemCard& card, ProfilTraveller profil, bool& isLocation,
                                bool& isCategories, bool& isProfil, bool& isLengthOfStay);

    static bool ContainAll(const std::string& id);
    static bool ContainAll(const model::List<std::string>& ids);

    // --- Owned bonus cards ------------------------------------------------------

    // One id per owned copy, in the profile's order.
    std::vector<std::string> GetAllBonusCardsPossesses();
    std::vector<std::string> GetAllBonusCardsPossesses_Unique();
    int GetNumberBonusCardsPossesses();
    int GetNumberBonusCardsPossesses_Unique();

    // --- Generations of the deck phase ----------------------------------------

    // [matching cards, other cards]. A previousAcceptedItem of 0 starts a new
    // cycle over every released item card.
    std::array<std::vector<ItemCardPtr>, 2> GetItemCardsForOneGeneration(
        ProfilTraveller profil, int numberItemCardsDeck, int numberMatchingItemCardGeneratedAtStart,
        int numberMatchingItemCardGenerated, int previousAcceptedItem, int previousAcceptedItemSelected,
        const std::vector<std::string>& previousSelectedCardIDs);
    // Distinct owned bonus card ids; a previousSelectedBonus of 0 starts a new cycle.
    std::vector<std::string> GetBonusCardsForGeneration(ProfilTraveller profil, int numberBonusCardsDeck,
                                                        int previousSelectedBonus,
                                                        const std::vector<std::string>& previousSelectedCardsIDs);

    // --- Kinds of bonus cards ---------------------------------------------------

    bool IsBonusCardTargetType(const BonusCardPtr& bonusCard);
    bool IsBonusCardMultType(const BonusCardPtr& bonusCard);
    bool IsBonusCardAddType(const BonusCardPtr& bonusCard);
    bool IsBonusCardOnScore(const BonusCardPtr& bonusCard);
    bool IsBonusCardOnBudget(const BonusCardPtr& bonusCard);
    bool IsBonusCardOnSatisfaction(const BonusCardPtr& bonusCard);
    BonusCardType GetBonusCardType(const BonusCardPtr& bonusCard);
    BonusCardTargetProperty GetBonusCardTargetProperty(const BonusCardPtr& bonusCard);

private:
    void BuildItemIndex();
    void BuildBonusIndex();
    bool IsCardOfType(const BonusCardPtr& bonusCard, BonusCardType type, const char* operation);
    bool IsCardOnProperty(const BonusCardPtr& bonusCard, BonusCardTargetProperty property, const char* operation);

    std::unordered_map<std::string, ItemCardPtr> itemCardsByID;
    std::unordered_map<std::string, BonusCardPtr> bonusCardsByID;

    // Generation pools; they last from one generation, and one mission, to the next.
    std::shared_ptr<model::Cards> cards;
    std::vector<ItemCardPtr> remainingItemCards;
    std::vector<ItemCardPtr> notSelectedItemCards;
    std::vector<std::string> remainingBonusCards;
    std::vector<std::string> notSelectedBonusCards;
};

}  // namespace jyr::managers
