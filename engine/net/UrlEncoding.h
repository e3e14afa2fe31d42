#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One name and value of a query or of a form body; lists of fields keep the
// order in which they were added, because peers may depend on it.
struct HttpField {
    std::string name;
    std::string value;

    bool operator==(const HttpField&) const = default;
};

using HttpFields = std::vector<HttpField>;

// Percent-encodes text as a URI component: letters, digits and "-._~" stay,
// every other byte (UTF-8 included) becomes "%" and two upper-case hex digits.
std::string PercentEncode(std::string_view text);

// "name=value&name=value" with both sides percent-encoded. Serves as the body
// of an application/x-www-form-urlencoded post too.
std::string EncodeFields(const HttpFields& fields);

// The address with the fields appended as its query ("?" or "&" as needed).
std::string AppendQuery(const std::string& url, const HttpFields& fields);

// The address without its query, fragment and user information, the only
// form of an address that may be logged: queries and credentials carry secrets.
std::string RedactUrl(std::string_view url);

}  // namespace eng
