#pragma once

#include <cstdint>

#include "data/views/LocString.h"
#include "mission/RewardType.h"

namespace jyr::views {

// What one day of the daily rewards shows: its title, the kind that picks its
// picture, and the list of what it gives.
struct DailyRewardContent {
    LocString header;
    managers::RewardType type = managers::RewardType::Gift;
    LocString info;
};

// The look of a day slot: not reached yet, offered now, already claimed.
enum class StateDailyReward : std::int32_t { Disabled = 0, ToBeClaimed = 1, Claimed = 2 };

}  // namespace jyr::views
