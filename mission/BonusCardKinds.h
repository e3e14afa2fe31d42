#pragma once

namespace jyr::managers {

// How a bonus card acts in play, decided by its single effect.
enum class BonusCardType { TargetCard = 0, MultValue = 1, AddValue = 2, None = 3 };

// Which running value a bonus card changes.
enum class BonusCardTargetProperty { Score = 0, Budget = 1, Satisfaction = 2, None = 3 };

}  // namespace jyr::managers
