#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "backend/wire/answers/PayloadHash.h"

namespace Assets::Scripts::Backend {

// A payload member an operation cannot do without, and the rejection it gets
// when the answer lacks it.
template <class R>
struct PayloadRequirement {
    std::function<bool(const R&)> present;
    std::int32_t code;
    std::string_view text;
};

// What one service operation checks in its answer beyond the envelope's code.
template <class R>
struct AnswerRule {
    // Checked in this order; the first missing member decides the rejection.
    std::vector<PayloadRequirement<R>> required;
    // Compares the answer's hash with its payload; empty for answers without a check.
    std::function<HashCheck(const R&)> hashCheck;
};

}  // namespace Assets::Scripts::Backend
