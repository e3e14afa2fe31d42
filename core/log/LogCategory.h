/*
 * Names the categories that log outputs accept and JLog filters by.
 */
#pragma once

#include <cstdint>

namespace jyr::utils {

enum class LogCategory : std::int32_t {
    INFO = 0,
    WARNING = 1,
    ERROR = 2,
    EXCEPTION = 3,
    TEST = 4,
};

}  // namespace jyr::utils
