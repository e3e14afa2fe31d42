/*
 * Turns a fixed-layout date text into a local date and time, or into an error text with no date.
 * Length and separators are checked first, then the digits are read by position, then the ranges
 * are tested, so each step relies on the one before it.
 */
#include "progression/ServiceDate.h"

#include <cstddef>

namespace jyr::utils {

namespace {

// The index is not checked here: the caller makes sure that the text reaches at + count.
bool ReadDigits(const std::string& text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// 2000 is a leap year, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

}  // namespace

ServiceDateReading ReadServiceDate(const std::string& text) {
    const ServiceDateReading unreadable{std::nullopt,
                                        "String '" + text + "' was not recognized as a valid DateTime."};
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return unreadable;
    }
    eng::LocalDateTime date;
    if (!ReadDigits(text, 0, 4, date.year) || !ReadDigits(text, 5, 2, date.month) ||
        !ReadDigits(text, 8, 2, date.day) || !ReadDigits(text, 11, 2, date.hour) ||
        !ReadDigits(text, 14, 2, date.minute) || !ReadDigits(text, 17, 2, date.second)) {
        return unreadable;
    }
    // The month is tested before DaysInMonth, which indexes its table with month - 1. "2021-02-29
    // 10:00:00" has good digits but fails here.
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month) || date.hour > 23 || date.minute > 59 || date.second > 59) {
        return unreadable;
    }
    return {date, {}};
}

}  // namespace jyr::utils
