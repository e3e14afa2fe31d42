#pragma once

namespace jyr::managers {

// How a running value or a saved count is changed by a setter.
enum class OperationType { Add = 0, Substract = 1, Replace = 2 };

}  // namespace jyr::managers
