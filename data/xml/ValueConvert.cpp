/*
 * Converts the text of attributes and elements into typed field values, one overload per field
 * type. Numbers and booleans go through shared parsers that yield an optional, while dates go
 * through ParseXmlDateTime, which moves one position through the text with Digits and Expect.
 * Every refused text is reported by BadValue, which the enumeration overload in the header also
 * uses, so all conversion failures share one wording. A zoned date depends on the time zone of the
 * device that reads it.
 */
#include "data/xml/ValueConvert.h"

#include <ctime>

#include "core/utils/NumberText.h"

namespace jyr::utils::xml {

// Where() begins with a space, so it is joined directly. The result reads like: the value 'abc' of
// "Score" is not a 32-bit whole number (element "Card" at byte 120).
eng::Status BadValue(std::string_view text, std::string_view field, std::string_view what, const XmlElement& owner) {
    return eng::Status::Failure("the value '" + std::string(text) + "' of \"" + std::string(field) + "\" is not " +
                                std::string(what) + owner.Where());
}

// Text is stored as it stands, blanks included, and cannot fail; the unused parameters keep the
// signature equal to the other overloads, so callers can pick one by field type alone.
eng::Status ReadValue(std::string_view text, std::string_view, const XmlElement&, std::string& out) {
    out = text;
    return eng::Status::Success();
}

// The optional is tested before `out` is assigned, so a default already in the field survives a
// refused text. The float and bool overloads work the same way.
eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, int& out) {
    std::optional<std::int32_t> value = ParseInt32(text);
    if (!value) return BadValue(text, field, "a 32-bit whole number", owner);
    out = *value;
    return eng::Status::Success();
}

eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, float& out) {
    std::optional<float> value = ParseFloat(text);
    if (!value) return BadValue(text, field, "a decimal number", owner);
    out = *value;
    return eng::Status::Success();
}

eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, bool& out) {
    std::optional<bool> value = ParseBool(text);
    if (!value) return BadValue(text, field, "true or false", owner);
    out = *value;
    return eng::Status::Success();
}

// Blanks around the date are trimmed first because the parser accepts none, yet the message quotes
// the untrimmed text.
eng::Status ReadValue(std::string_view text, std::string_view field, const XmlElement& owner, model::DateTime& out) {
    model::DateTime value;
    if (!ParseXmlDateTime(TrimXmlBlanks(text), value)) return BadValue(text, field, "a date and time", owner);
    out = value;
    return eng::Status::Success();
}

namespace {

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    if (pos + count > text.size()) return false;
    // On failure `value` may hold a partial number, so callers must check the result before using
    // it.
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // The position moves only once all the digits have matched.
    pos += count;
    return true;
}

// Steps over one required character; at the end of the text or on another character the position
// stays put.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// The local date and time of a moment given in UTC.
model::DateTime UtcToLocal(std::chrono::sys_time<model::Ticks> utc) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the remainder between 0 and 1 second for moments
    // before 1970 too: -0.25 s becomes -1 s plus 0.75 s.
    auto wholeSeconds = floor<seconds>(utc);
    std::time_t t = static_cast<std::time_t>(wholeSeconds.time_since_epoch().count());
    std::tm local{};
    // When the C library cannot express the moment as a calendar date, the UTC reading is kept
    // unchanged.
    if (localtime_r(&t, &local) == nullptr) return model::DateTime(utc.time_since_epoch());
    // tm counts years from 1900 and months from 0, so 119 and 2 mean March 2019.
    model::DateTime result =
        model::MakeDateTime(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                            static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec);
    // tm has no fraction of a second, so the part cut off above is added back.
    return result + (utc - wholeSeconds);
}

}  // namespace

bool ParseXmlDateTime(std::string_view text, model::DateTime& result) {
    using namespace std::chrono;
    std::size_t pos = 0;
    int yearValue = 0, monthValue = 0, dayValue = 0;
    if (!Digits(text, pos, 4, yearValue) || !Expect(text, pos, '-') || !Digits(text, pos, 2, monthValue) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, dayValue)) {
        return false;
    }
    year_month_day date{year(yearValue), month(static_cast<unsigned>(monthValue)),
                        day(static_cast<unsigned>(dayValue))};
    // Digits admits 0000 as a year and 99 as a month; this refuses those and days such as
    // 2019-02-29 before the date is converted.
    if (yearValue < 1 || !date.ok()) return false;

    int hourValue = 0, minuteValue = 0, secondValue = 0;
    model::Ticks fraction{0};
    if (pos < text.size() && text[pos] == 'T') {
        ++pos;
        if (!Digits(text, pos, 2, hourValue) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minuteValue) ||
            !Expect(text, pos, ':') || !Digits(text, pos, 2, secondValue)) {
            return false;
        }
        // Hour 24 and second 60 count as malformed.
        if (hourValue > 23 || minuteValue > 59 || secondValue > 59) return false;
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            std::size_t start = pos;
            std::int64_t ticks = 0;
            // The first decimal is worth 1,000,000 ticks: ".25" gives 2 * 1,000,000 + 5 * 100,000
            // = 2,500,000 ticks, a quarter of a second. After seven digits the scale reaches 0.
            std::int64_t scale = 1'000'000;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                // Digits below a tenth of a microsecond are dropped.
                if (scale > 0) {
                    ticks += (text[pos] - '0') * scale;
                    scale /= 10;
                }
                ++pos;
            }
            // A point must be followed by at least one digit.
            if (pos == start) return false;
            fraction = model::Ticks(ticks);
        }
    }
    model::DateTime local =
        model::DateTime(local_days(date)) + hours(hourValue) + minutes(minuteValue) + seconds(secondValue) + fraction;

    // Without a zone the written time is taken as local already and is not shifted.
    if (pos == text.size()) {
        result = local;
        return true;
    }
    // A zone: the written time is that zone's; the record keeps the device's local time.
    int offsetMinutes = 0;
    if (text[pos] == 'Z') {
        ++pos;
    } else if (text[pos] == '+' || text[pos] == '-') {
        int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int offsetHours = 0, offsetMins = 0;
        if (!Digits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') || !Digits(text, pos, 2, offsetMins)) {
            return false;
        }
        if (offsetHours > 14 || offsetMins > 59) return false;
        // The sign covers both parts: "-05:30" gives -(5 * 60 + 30) = -330.
        offsetMinutes = sign * (offsetHours * 60 + offsetMins);
    } else {
        return false;
    }
    // Anything after the zone makes the whole text malformed.
    if (pos != text.size()) return false;
    // Subtracting the offset gives UTC: midnight on 2019-03-01 at "+02:00" is 22:00 on 2019-02-28.
    sys_time<model::Ticks> utc(local.time_since_epoch() - minutes(offsetMinutes));
    result = UtcToLocal(utc);
    return true;
}

}  // namespace jyr::utils::xml
