#pragma once

#include <string_view>

namespace eng {

// What a failed ENG_VERIFY knows about itself.
struct VerifyFailure {
    std::string_view file;
    int line = 0;
    std::string_view condition;
    // Empty for the form without a message.
    std::string_view message;
};

// Called after a failed check has been logged and before the process aborts.
// A test may install one that throws, to observe a failure without dying; the
// handler never returns normally (if it does, the process still aborts).
using VerifyHandler = void (*)(const VerifyFailure& failure);

// Installs the handler (null restores plain abort) and returns the previous one.
VerifyHandler SetVerifyHandler(VerifyHandler handler);

namespace detail {
[[noreturn]] void VerifyFailed(const char* file, int line, const char* condition, std::string_view message);
}  // namespace detail

}  // namespace eng

// Checks one of our own invariants in every build, release included: a broken
// invariant is a fault in this program, not an input to report, so it logs the
// file, line and condition to the standard error stream and aborts. Failures
// from the outside world are results instead (Outcome.h).
#define ENG_VERIFY(condition)                                                          \
    do {                                                                               \
        if (!(condition)) [[unlikely]] {                                               \
            ::eng::detail::VerifyFailed(__FILE__, __LINE__, #condition, {});           \
        }                                                                              \
    } while (false)

// The same with a message that says what the invariant protects.
#define ENG_VERIFY_MSG(condition, message)                                             \
    do {                                                                               \
        if (!(condition)) [[unlikely]] {                                               \
            ::eng::detail::VerifyFailed(__FILE__, __LINE__, #condition, (message));    \
        }                                                                              \
    } while (false)
