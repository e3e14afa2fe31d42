/*
 * Checks that well-formed XML date text becomes a DateTime and other text is refused, and that a
 * time with a zone is converted to the device's local time.
 */
#include "data/xml/ValueConvert.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include <gtest/gtest.h>

namespace {

using jyr::model::DateTime;
using jyr::model::MakeDateTime;
using jyr::utils::xml::ParseXmlDateTime;

// Turns the success flag into an optional, so a refused text compares equal to nullopt.
std::optional<DateTime> Parse(const char* text) {
    DateTime value;
    if (!ParseXmlDateTime(text, value)) return std::nullopt;
    return value;
}

TEST(ValueConvertTest, DateTimesInTheXmlSchemaForm) {
    using std::chrono::microseconds;
    EXPECT_EQ(Parse("2019-03-01T00:00:00"), MakeDateTime(2019, 3, 1));
    EXPECT_EQ(Parse("2019-03-01"), MakeDateTime(2019, 3, 1));
    EXPECT_EQ(Parse("0001-01-01T00:00:00"), jyr::model::MinDateTime());
    // Seven fraction digits are whole ticks, a ten-millionth of a second each.
    EXPECT_EQ(Parse("2024-02-29T23:59:59.1234567"),
              MakeDateTime(2024, 2, 29, 23, 59, 59) + jyr::model::Ticks(1234567));
    for (const char* bad : {"2019-3-01T00:00:00", "2019-02-29T00:00:00", "2019-03-01T24:00:00", "2019-03-01 00:00:00",
                            "2019-03-01T00:00", "0000-01-01", "2019-03-01T00:00:00.", "2019-03-01T00:00:00+2",
                            "2019-03-01T00:00:00Zx", ""}) {
        EXPECT_EQ(Parse(bad), std::nullopt) << bad;
    }
}

// A zoned time names a moment; the record keeps it as the device's local time.
TEST(ValueConvertTest, ZonedTimesBecomeLocalTime) {
    const char* previous = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = previous ? previous : "";
    // A fixed zone makes the expected hours the same on each machine: 10:00 at +02:00 is 08:00 in
    // UTC, and 23:30 at -01:00 rolls over to 00:30 the next day.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Parse("2019-03-01T10:00:00Z"), MakeDateTime(2019, 3, 1, 10));
    EXPECT_EQ(Parse("2019-03-01T10:00:00+02:00"), MakeDateTime(2019, 3, 1, 8));
    EXPECT_EQ(Parse("2019-03-01T23:30:00-01:00"), MakeDateTime(2019, 3, 2, 0, 30));
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
