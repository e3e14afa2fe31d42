/*
 * Splits URL-encoded text into named fields and decodes each name and value. The splitting comes
 * before the decoding, so an escaped '&' or '=' stays part of its value.
 */
#include "service/ServiceRequest.h"

namespace marevo::service {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // An escape needs two hex digits after it: "%41" gives 4 * 16 + 1 = 65, the letter A,
        // while "%4" at the end is copied as it is.
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

Fields DecodeUrlEncoded(const std::string& text) {
    Fields fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        // Empty pieces are skipped: "a=1&&b=2" gives two fields.
        if (!pair.empty()) {
            std::size_t equals = pair.find('=');
            if (equals == std::string::npos) {
                fields.Add(Decode(pair), "");
            } else {
                fields.Add(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
            }
        }
        // After the last piece this is one past the text's size, which ends the loop.
        start = end + 1;
    }
    return fields;
}

}  // namespace marevo::service
