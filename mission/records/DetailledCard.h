#pragma once

#include <memory>

#include "data/model/Card.h"

namespace jyr::managers {

// One card evaluated in a turn. Shared: the turn record, the review on the
// map and the zoomed card hold the same instance.
class DetailledCard {
public:
    // The item-card form, with the four criteria the satisfaction rule found.
    DetailledCard(std::shared_ptr<model::Card> card, bool isSelected, bool isLocation, bool isCategories,
                  bool isProfil, bool isLengthOfStay)
        : card(std::move(card)),
          isItemCard(true),
          isSelected(isSelected),
          isLocation(isLocation),
          isCategories(isCategories),
          isProfil(isProfil),
          isLengthOfStay(isLengthOfStay) {}
    // Any card, every flag false.
    explicit DetailledCard(std::shared_ptr<model::Card> card) : card(std::move(card)) {}

    void SetScore(int value) { score = value; }
    DetailledCard& GetDetailledCard() { return *this; }

    std::shared_ptr<model::Card> card;
    int score = 0;
    bool isItemCard = false;
    // The card suited the traveller (its satisfaction was at least 1).
    bool isSelected = false;
    bool isLocation = false;
    bool isCategories = false;
    bool isProfil = false;
    bool isLengthOfStay = false;
};

}  // namespace jyr::managers
