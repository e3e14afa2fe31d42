/*
 * Describes a mission as plain public data: no method checks a range or keeps the fields
 * consistent, so that falls to the code that fills or changes it. Other records are mostly
 * referred to by id text, while tutorials, rewards and turns are held through shared pointers, so
 * a copied Mission still shares those objects.
 */
#pragma once

#include <memory>
#include <string>

#include "data/model/Enums.h"
#include "data/model/List.h"
#include "data/model/Reward.h"
#include "data/model/Tutorial.h"

namespace jyr::model {

class Turn {
public:
    std::string id;
    int numberCardSlotAvailable = 0;
};

// One mission's parameters: one file per mission.
class Mission {
public:
    std::string id;
    std::string travellerProfilId;
    // Read from the attribute "travellerLengthFoStayId".
    std::string travellerLengthOfStayId;
    std::string appetenceToTravelId;
    int budget = 0;
    int businessHourCost = 0;
    List<std::string> travellerMotivationsIds;
    List<std::string> availableLocationIds;
    int numberItemCardsDeck = 0;
    int numberBonusCardsDeck = 0;
    // Read from "numberItemCardsOnScreen" and "numberBonusCardsOnScreen" (with an s).
    int numberItemCardOnScreen = 8;
    int numberBonusCardOnScreen = 2;
    int numberMatchingItemCardGeneratedAtStart = 0;
    int numberMatchingItemCardGenerated = 0;
    int numberMinimumItemCardToValidate = 0;
    int numberMaximumItemCardValidatedByGeneration = 0;
    // Unlike the item limits above, which start at 0, these start at 1 and 2, so leaving them
    // unset differs from setting 0.
    int numberMinimumBonusCardToValidate = 1;
    int numberMaximumBonusCardValidatedByGeneration = 2;
    int startSatisfaction = 0;
    float satisfactionCoefficient = 0.0F;
    int satisfactionDefeat = 0;
    int satisfactionMin = 0;
    int satisfactionMax = 0;
    int satisfactionThresholdBonus = 0;
    List<std::string> possibleFirstTurnQteIds;
    List<std::string> possibleLastTurnQteIds;
    List<std::shared_ptr<TutorialContainer>> tutorials;
    std::string extraPointsByTurnPlayedID;
    std::string extraPointsAboveSatisfactionThrsholdID;
    std::string extraPointsForBudgetID;
    int maxValueGauge = 0;
    // Each threshold goes with the reward list of the same number. SavedMission::nbReward counts
    // the thresholds reached, so a fourth pair would change its perfect value of 3.
    int thresholdRewards1 = 0;
    List<std::shared_ptr<Reward>> reward1;
    int thresholdRewards2 = 0;
    List<std::shared_ptr<Reward>> reward2;
    int thresholdRewards3 = 0;
    List<std::shared_ptr<Reward>> reward3;
    List<std::shared_ptr<Turn>> turns;
    int minNumberCardsPerTurn = 0;
    List<std::string> startingItemCardsIds;
    List<std::string> startingBonusCardsIds;
    int timer = 0;
    List<std::string> videoIdList;
    eElementState state = eElementState::Active;
    eSeason season = eSeason::Season_01;
    eExtension extension = eExtension::Extension_01;
};

}  // namespace jyr::model
