/*
 * Reads a flag text into a bool, and scales an int by a float to a whole number that stays within
 * int.
 */
#include "data/utils/ProfilText.h"

#include <cmath>
#include <limits>

#include "core/utils/NumberText.h"

namespace jyr::utils {

namespace {

// Folds only A to Z, and only in text, so word must be given in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

constexpr double TRUNCATION_MARGIN = 1e-4;

}  // namespace

std::optional<bool> ParseFlagText(std::string_view text) {
    std::string_view trimmed = TrimXmlBlanks(text);
    if (EqualsIgnoringCase(trimmed, "true")) return true;
    if (EqualsIgnoringCase(trimmed, "false")) return false;
    return std::nullopt;
}

int TruncatedProduct(int factor, float value) {
    double product = static_cast<double>(factor) * static_cast<double>(value);
    if (std::isnan(product)) return 0;
    // The margin points away from zero, so both signs behave alike: 100 x 0.53f is about
    // 52.999997, becomes about 53.000097 and truncates to 53.
    product += product >= 0 ? TRUNCATION_MARGIN : -TRUNCATION_MARGIN;
    // Clamped before the cast, because converting a double outside the int range is undefined.
    if (product >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (product <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(product));
}

}  // namespace jyr::utils
