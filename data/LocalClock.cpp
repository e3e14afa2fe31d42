#include "data/LocalClock.h"

#include <chrono>
#include <ctime>

namespace jyr::utils {

model::DateTime SystemLocalNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    auto wholeSeconds = floor<seconds>(now);
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return model::MakeDateTime(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                               static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec) +
           duration_cast<model::Ticks>(now - wholeSeconds);
}

}  // namespace jyr::utils
