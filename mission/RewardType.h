#pragma once

<<<<<<< HEAD
namespace jyr::managers {

// The kind of one of a mission's rewards, in the order of its thresholds.
enum class RewardType { Gift = 0, BusinessHour = 1, BonusCard = 2, Building = 3 };

// The look of one reward icon: not obtained, obtained, or all obtained.
enum class RewardObtention { None = 0, InNotPerfect = 1, InPerfect = 2 };
=======
#include <cstdint>

namespace jyr::managers {

// The kind of a reward as the screens show it.
enum class RewardType : std::int32_t { Gift = 0, BusinessHour = 1, BonusCard = 2, Building = 3 };
>>>>>>> mission-rules

}  // namespace jyr::managers
