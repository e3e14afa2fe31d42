/*
 * Plain records that hold an achievement's goal, rewards and availability, and the list of them; a
 * List field starts null, which means the list was absent from the file.
 */
#pragma once

#include <memory>
#include <string>

#include "core/utils/Collation.h"
#include "data/model/Enums.h"
#include "data/model/List.h"
#include "data/model/Reward.h"

namespace jyr::model {

class Achievement {
public:
    std::string id;
    int valueToReach = 0;
    List<std::shared_ptr<Reward>> rewards;
    AchievementType type = AchievementType::ScoreTurn;
    List<std::string> necessaryAchievementsIds;
    // Read from the list "elementsToValidate".
    List<std::string> elementsToValidateIds;
    eElementState state = eElementState::Active;
    eSeason season = eSeason::Season_01;
    eExtension extension = eExtension::Extension_01;

    // Only the id counts, so achievements that share one compare as equal.
    int CompareTo(const Achievement& other) const { return utils::CollateCompare(id, other.id); }
};

class Achievements {
public:
    // Read from the list "achievementList".
    List<std::shared_ptr<Achievement>> achievementsList;
};

}  // namespace jyr::model
