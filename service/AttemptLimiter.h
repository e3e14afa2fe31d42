#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace marevo::service {

// Counts attempts per key (an account, a client address) over a sliding
// window of time and refuses the ones beyond the limit. Kept in memory: a
// restart forgets the counts, which an outside client cannot cause.
class AttemptLimiter {
public:
    AttemptLimiter(int limit, std::int64_t windowSeconds) : limit(limit), window(windowSeconds) {}

    // Records an attempt at `now` and says whether it is within the limit.
    // A refused attempt is not recorded, so waiting always frees the key.
    bool Allow(const std::string& key, std::int64_t now);

private:
    void ForgetIdleKeys(std::int64_t now);

    const int limit;
    const std::int64_t window;
    std::mutex mutex;
    std::map<std::string, std::deque<std::int64_t>> attempts;
};

}  // namespace marevo::service
