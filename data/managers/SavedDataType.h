#pragma once

namespace jyr::managers {

// The seven kinds of saved elements of the profile.
enum class SavedDataType { Item = 0, Bonus = 1, Combo = 2, QTE = 3, Video = 4, Achievement = 5, VisualElements = 6 };

// How a new value combines with a stored one.
enum class OperationType { Add = 0, Substract = 1, Replace = 2 };

}  // namespace jyr::managers
