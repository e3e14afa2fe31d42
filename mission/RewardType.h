#pragma once

#include <cstdint>

namespace jyr::managers {

// The kind of one of a mission's rewards, in the order of its thresholds.
enum class RewardType : std::int32_t { Gift = 0, BusinessHour = 1, BonusCard = 2, Building = 3 };

// The look of one reward icon: not obtained, obtained, or all obtained.
enum class RewardObtention : std::int32_t { None = 0, InNotPerfect = 1, InPerfect = 2 };

}  // namespace jyr::managers
