#include "core/utils/NumberText.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace jyr::utils {

std::string_view TrimXmlBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = TrimXmlBlanks(text);
    // from_chars takes a minus sign but not a plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = TrimXmlBlanks(text);
    if (text == "INF" || text == "+INF") return std::numeric_limits<float>::infinity();
    if (text == "-INF") return -std::numeric_limits<float>::infinity();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only digits, one point and an exponent: from_chars would also take
    // "inf", "nan" and the like, which are not decimal numbers here.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    float value = 0.0F;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Beyond the float range: a too large number is infinity and a too small one zero,
        // as the usual readers answer. The double reading tells which side it fell on.
        double wide = 0.0;
        auto [wideEnd, wideError] =
            std::from_chars(text.data(), text.data() + text.size(), wide, std::chars_format::general);
        bool tooLarge = wideError == std::errc() ? wide > 1.0 : text.find("e-") == std::string_view::npos &&
                                                                    text.find("E-") == std::string_view::npos;
        (void)wideEnd;
        value = tooLarge ? std::numeric_limits<float>::infinity() : 0.0F;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimXmlBlanks(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace jyr::utils
