#pragma once

namespace jyr::managers {

// The kind of one of a mission's rewards, in the order of its thresholds.
enum class RewardType { Gift = 0, BusinessHour = 1, BonusCard = 2, Building = 3 };

// The look of one reward icon: not obtained, obtained, or all obtained.
enum class RewardObtention { None = 0, InNotPerfect = 1, InPerfect = 2 };

}  // namespace jyr::managers
