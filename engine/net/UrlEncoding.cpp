/*
 * Encodes fields for URLs, with AppendQuery building on EncodeFields and that on PercentEncode,
 * while RedactUrl only cuts text away.
 */
#include "engine/net/UrlEncoding.h"

namespace eng {

namespace {
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // A plain char may be signed; without the cast a byte such as 0xE9 could index hex with a
        // negative number instead of giving E and 9.
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string EncodeFields(const HttpFields& fields) {
    std::string out;
    for (const HttpField& field : fields) {
        // Even an empty field adds '=', so out is empty only before the first one.
        if (!out.empty()) out += '&';
        out += PercentEncode(field.name);
        out += '=';
        out += PercentEncode(field.value);
    }
    return out;
}

std::string AppendQuery(const std::string& url, const HttpFields& fields) {
    if (fields.empty()) return url;
    std::string out = url;
    // NOTE: a fragment must stay last, so the query goes before any '#'.
    std::string fragment;
    if (auto hash = out.find('#'); hash != std::string::npos) {
        fragment = out.substr(hash);
        out.erase(hash);
    }
    // With y=2, "a?x=1#top" becomes "a?x=1&y=2#top"; a '?' inside the fragment no longer counts
    // here.
    if (out.find('?') == std::string::npos) {
        out += '?';
    } else if (out.back() != '?' && out.back() != '&') {
        out += '&';
    }
    out += EncodeFields(fields);
    return out + fragment;
}

std::string RedactUrl(std::string_view url) {
    std::string_view kept = url.substr(0, url.find_first_of("?#"));
    std::string out(kept);
    // Drop "user:password@" from the authority, if there is one.
    auto scheme = out.find("://");
    std::size_t authorityStart = scheme == std::string::npos ? 0 : scheme + 3;
    std::size_t authorityEnd = out.find('/', authorityStart);
    if (authorityEnd == std::string::npos) authorityEnd = out.size();
    auto at = out.rfind('@', authorityEnd);
    if (at != std::string::npos && at >= authorityStart) out.erase(authorityStart, at + 1 - authorityStart);
    return out;
}

}  // namespace eng
