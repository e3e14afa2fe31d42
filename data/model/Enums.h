#pragma once

namespace jyr::model {

// The values are read from the files by their exact names; the numbers follow
// the order of declaration and never appear in a file.

enum class eElementState { Active, Inactive, NotReleased };

enum class eSeason { Season_01, Season_02, Season_03, Season_04, Season_05 };

enum class eExtension { Extension_01, Extension_02, Extension_03, Extension_04, Extension_05 };

enum class Operator_Type { Mult, Add };

enum class Target_Type { Card, Turn };

enum class Target_Property { Score, Budget, Satisfaction };

enum class Accomodation_Type { Apartment, Three_Stars, Four_Stars, Five_Stars };

enum class AchievementType {
    ScoreTurn,
    ScoreMission,
    ScoreTotal,
    MissionWon,
    MissionPerfect,
    Qtes,
    Buildings,
    CollectionBonus,
    CollectionItem,
    DailyReward,
    Videos,
    Expert,
    ExpertPlus
};

}  // namespace jyr::model
