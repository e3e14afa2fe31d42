#pragma once

#include <cstdint>

namespace jyr::managers {

// The kind of a reward as the screens show it.
enum class RewardType : std::int32_t { Gift = 0, BusinessHour = 1, BonusCard = 2, Building = 3 };

}  // namespace jyr::managers
