#pragma once

#include <memory>
#include <string>

#include "core/utils/Collation.h"
#include "data/model/DateTime.h"
#include "data/model/Enums.h"
#include "data/model/List.h"
#include "data/model/Media.h"

namespace jyr::model {

// Base of the two card kinds; code that holds a Card tells them apart by its dynamic type.
class Card {
public:
    virtual ~Card() = default;

    std::string id;
    int cost = 0;
    // Tips and videos in file order; the list always exists.
    List<std::shared_ptr<Media>> medias = NewList<std::shared_ptr<Media>>();
    std::string colorId;
    // The card stays hidden from the released-card queries while "now" is earlier.
    DateTime releaseDate = MinDateTime();
    eElementState state = eElementState::Active;
    eSeason season = eSeason::Season_01;
    eExtension extension = eExtension::Extension_01;

    // Cards order by id with the culture-aware comparison ("C10" before "C2").
    int CompareTo(const Card& other) const { return utils::CollateCompare(id, other.id); }
};

// An attraction played on the game boards.
class ItemCard : public Card {
public:
    int score = 0;
    std::string locationId;
    int categoriesSatisfaction = 0;
    int profilesSatisfaction = 0;
    int lengthOfStaySatisfaction = 0;
    int locationSatisfaction = 0;
    List<std::string> categoriesIds;
    List<std::string> lengthOfStaysIds;
    List<std::string> profilesIds;
    std::string pointOfViewId;
};

// A card that acts only through its effects.
class BonusCard : public Card {
public:
    List<std::string> effectsIds;
};

}  // namespace jyr::model
