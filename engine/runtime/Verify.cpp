#include "engine/runtime/Verify.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

std::atomic<VerifyHandler>& Handler() {
    static std::atomic<VerifyHandler> handler{nullptr};
    return handler;
}

}  // namespace

VerifyHandler SetVerifyHandler(VerifyHandler handler) { return Handler().exchange(handler); }

namespace detail {

void VerifyFailed(const char* file, int line, const char* condition, std::string_view message) {
    // NOTE: straight to the standard error stream, not through the console: the
    // console's sink may be what is broken, and nothing may be lost on the way out.
    if (message.empty()) {
        std::fprintf(stderr, "%s:%d: ENG_VERIFY(%s) failed\n", file, line, condition);
    } else {
        std::fprintf(stderr, "%s:%d: ENG_VERIFY(%s) failed: %.*s\n", file, line, condition,
                     static_cast<int>(message.size()), message.data());
    }
    std::fflush(stderr);
    if (VerifyHandler handler = Handler().load()) handler(VerifyFailure{file, line, condition, message});
    std::abort();
}

}  // namespace detail

}  // namespace eng
