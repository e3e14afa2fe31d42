#include "menus/FormValidation.h"

#include <memory>

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace jyr::views::FormValidation {

namespace {

// The accepted characters of names, places and agencies. ICU reads '[' inside
// a set as the start of a nested set, so the bracket is escaped here.
constexpr const char* LATIN_PATTERN = R"(^[A-Za-z0-9äöüëïÄÖÜËÏß\s!@#$%^&*()_+=`~\]\[éèçàùâ{}|';:/.,?><-]*$)";

constexpr const char* UPPER_PATTERN = "^(?=.*[A-Z])";

// The address expression, character for character as the forms have always used it.
constexpr const char* EMAIL_PATTERN =
    R"(^((([a-z]|\d|[!#\$%&'\*\+\-\/=\?\^_`{\|}~]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])+(\.([a-z]|\d|[!#\$%&'\*\+\-\/=\?\^_`{\|}~]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])+)*)|((\x22)((((\x20|\x09)*(\x0d\x0a))?(\x20|\x09)+)?(([\x01-\x08\x0b\x0c\x0e-\x1f\x7f]|\x21|[\x23-\x5b]|[\x5d-\x7e]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])|(\\([\x01-\x09\x0b\x0c\x0d-\x7f]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF]))))*(((\x20|\x09)*(\x0d\x0a))?(\x20|\x09)+)?(\x22)))@((([a-z]|\d|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])|(([a-z]|\d|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])([a-z]|\d|-|\.|_|~|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])*([a-z]|\d|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])))\.)+(([a-z]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])|(([a-z]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])([a-z]|\d|-|\.|_|~|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])*([a-z]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])))\.?$)";

// The matcher's work budget, in ICU's steps (of the order of a millisecond
// each): far above what any real address needs, low enough that a
// pathological input gives up within a frame or two.
constexpr int32_t MATCH_TIME_LIMIT = 50;
// The matcher's backtracking stack, in bytes; past it the match fails.
constexpr int32_t MATCH_STACK_LIMIT = 1 << 20;

// Compiled once; a pattern that fails to compile matches nothing.
std::unique_ptr<icu::RegexPattern> Compile(const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, parseError, status));
    if (U_FAILURE(status)) return nullptr;
    return compiled;
}

// Whole-text match (`matches`) or a match from the start (`lookingAt`).
bool Run(const icu::RegexPattern* pattern, const std::string& text, bool wholeText) {
    if (pattern == nullptr) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
    if (U_FAILURE(status)) return false;
    matcher->setTimeLimit(MATCH_TIME_LIMIT, status);
    matcher->setStackLimit(MATCH_STACK_LIMIT, status);
    const bool matched = wholeText ? matcher->matches(status) : matcher->lookingAt(status);
    return U_SUCCESS(status) && matched;
}

const icu::RegexPattern* Latin() {
    static const std::unique_ptr<icu::RegexPattern> pattern = Compile(LATIN_PATTERN);
    return pattern.get();
}
const icu::RegexPattern* Upper() {
    static const std::unique_ptr<icu::RegexPattern> pattern = Compile(UPPER_PATTERN);
    return pattern.get();
}
const icu::RegexPattern* Email() {
    static const std::unique_ptr<icu::RegexPattern> pattern = Compile(EMAIL_PATTERN);
    return pattern.get();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int Number(const std::string& text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

bool IsNullOrWhiteSpace(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

bool IsOnlyLatinCharacters(const std::string& text) { return Run(Latin(), text, true); }

bool ContainsUpperCase(const std::string& text) { return Run(Upper(), text, false); }

bool IsValidEmail(const std::string& text) { return Run(Email(), text, true); }

bool ParseBirthDate(const std::string& text, model::DateTime& date) {
    // dd/MM/yyyy: two-digit day and month, four-digit year, nothing around.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        if (!IsDigit(text[i])) return false;
    }
    const int day = Number(text, 0, 2);
    const int month = Number(text, 3, 2);
    const int year = Number(text, 6, 4);
    if (year < 1) return false;
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    if (!ymd.ok()) return false;
    date = model::DateTime(std::chrono::local_days(ymd));
    return true;
}

bool IsAdult(model::DateTime birth, model::DateTime now) {
    using namespace std::chrono;
    const local_days today = floor<days>(now);
    const year_month_day ymd(today);
    year_month_day back = (ymd.year() - years(18)) / ymd.month() / ymd.day();
    // 29 February eighteen years back may not exist: the last day of that February.
    if (!back.ok()) back = back.year() / back.month() / last;
    const model::DateTime limit = model::DateTime(local_days(back)) + (now - model::DateTime(today));
    return birth <= limit;
}

}  // namespace jyr::views::FormValidation
