#include "service/AttemptLimiter.h"

namespace marevo::service {

namespace {
// Beyond this many keys the idle ones are dropped, so a crowd of addresses
// cannot grow the map without end.
constexpr std::size_t KEYS_BEFORE_SWEEP = 10000;
}  // namespace

bool AttemptLimiter::Allow(const std::string& key, std::int64_t now) {
    std::lock_guard lock(mutex);
    if (attempts.size() >= KEYS_BEFORE_SWEEP) ForgetIdleKeys(now);
    std::deque<std::int64_t>& times = attempts[key];
    while (!times.empty() && times.front() <= now - window) times.pop_front();
    if (static_cast<int>(times.size()) >= limit) return false;
    times.push_back(now);
    return true;
}

void AttemptLimiter::ForgetIdleKeys(std::int64_t now) {
    for (auto it = attempts.begin(); it != attempts.end();) {
        it = !it->second.empty() && it->second.back() > now - window ? std::next(it) : attempts.erase(it);
    }
}

}  // namespace marevo::service
