/*
 * Turns JSON text into a parsed document and converts single JSON values into record fields; the
 * templates in the header walk the member tables and call these overloads by field type. Failures
 * come back as a status whose message names the member path and the kind of value found, without
 * quoting the value itself.
 */
#include "backend/wire/json/RecordReader.h"

#include <limits>

namespace Libs::IO::detail {

namespace {

// Floats are tested first because is_number() is also true for them, and the library's own type
// name is just "number" for both.
const char* JsonTypeName(const nlohmann::json& value) {
    if (value.is_number_float()) return "a floating-point number";
    if (value.is_number()) return "a number";
    return value.type_name();
}

// An empty path stands for the document root. Nested paths arrive ready made, such as
// "missions[2].score".
std::string Where(const std::string& path) { return path.empty() ? "the JSON text" : "member '" + path + "'"; }

}  // namespace

eng::Outcome<nlohmann::json> ParseJson(const std::string& text) {
    try {
        return eng::Outcome<nlohmann::json>::Success(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message quotes the text read so far; only the position is kept.
        std::string what = e.what();
        // Recognised by the library's message wording, so a changed wording would report cut-off
        // text as malformed.
        bool truncated = what.find("unexpected end of input") != std::string::npos;
        return eng::Outcome<nlohmann::json>::Failure(
            std::string(truncated ? "truncated JSON text, ends at byte " : "malformed JSON text at byte ") +
            std::to_string(e.byte));
    }
}

std::string TypeMismatch(const std::string& path, const char* expected, const nlohmann::json& found) {
    return Where(path) + " must be " + expected + ", found " + JsonTypeName(found);
}

eng::Status ReadJsonValue(const nlohmann::json& value, std::int32_t& out, const std::string& path) {
    constexpr auto MIN = std::numeric_limits<std::int32_t>::min();
    constexpr auto MAX = std::numeric_limits<std::int32_t>::max();
    // The unsigned case must come first, since is_number_integer() also accepts unsigned values.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(MAX)) {
            return eng::Status::Failure(Where(path) + " does not fit a 32-bit integer");
        }
        out = static_cast<std::int32_t>(number);
        return eng::Status::Success();
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < MIN || number > MAX) return eng::Status::Failure(Where(path) + " does not fit a 32-bit integer");
        out = static_cast<std::int32_t>(number);
        return eng::Status::Success();
    }
    // Reached by floats too, so 1.0 is refused rather than rounded. Null is refused as well.
    return eng::Status::Failure(TypeMismatch(path, "an integer", value));
}

eng::Status ReadJsonValue(const nlohmann::json& value, bool& out, const std::string& path) {
    if (!value.is_boolean()) return eng::Status::Failure(TypeMismatch(path, "true or false", value));
    out = value.get<bool>();
    return eng::Status::Success();
}

// Null clears the field, while "" stores an empty string, so the two stay distinct.
eng::Status ReadJsonValue(const nlohmann::json& value, std::optional<std::string>& out, const std::string& path) {
    if (value.is_null()) {
        out = std::nullopt;
        return eng::Status::Success();
    }
    if (!value.is_string()) return eng::Status::Failure(TypeMismatch(path, "a string or null", value));
    out = value.get<std::string>();
    return eng::Status::Success();
}

}  // namespace Libs::IO::detail
