/*
 * Turns local times into whole seconds or a date text, and converts times of day to seconds since
 * midnight and back. The functions share no state and need no order of calls. ParseTimeOfDay gives
 * nullopt for text it refuses; "7:05" becomes 25500, which FormatTimeOfDay writes as "07:05:00".
 */
#include "data/utils/ClockText.h"

#include <cstdio>
#include <limits>

namespace jyr::utils {

std::int32_t SecondsSince1970(const eng::LocalDateTime& localTime) {
    const std::int64_t seconds = localTime.SecondsSince1970();
    // Clamped before the cast, since seconds past 2147483647 (03:14:07 on 19 January 2038) do not
    // fit in 32 bits.
    if (seconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (seconds < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

std::string FormatDate(const eng::LocalDateTime& localTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", localTime.day, localTime.month, localTime.year);
    return text;
}

std::optional<int> ParseTimeOfDay(std::string_view text) {
    int parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t at = 0;
    while (count < 3) {
        std::size_t digits = 0;
        int value = 0;
        // Takes two digits at most, so the 3 in "123" fails the colon check below.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 2) {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        parts[count++] = value;
        if (at == text.size()) break;
        if (text[at] != ':') return std::nullopt;
        ++at;
    }
    if (at != text.size() || count < 2) return std::nullopt;
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// Hours do not wrap at 24: 90061 gives "25:01:01".
std::string FormatTimeOfDay(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace jyr::utils
