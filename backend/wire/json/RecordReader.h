#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/wire/json/RecordMembers.h"
#include "engine/runtime/Outcome.h"

namespace Libs::IO {

// Reads a JSON text into a record by member name. Members the record does not
// have are skipped; members the text lacks keep the record's defaults; a member
// whose value does not fit its type fails the whole read. An empty text (or a
// bare null) reads as no record (a null pointer) and no error. Nothing is thrown.
template <WireRecord R>
eng::Outcome<std::shared_ptr<R>> ReadJsonRecord(const std::string& text);

namespace detail {

// The parsed document, or the reason it could not be parsed. The reason never
// quotes the input: answers carry login keys and profiles.
eng::Outcome<nlohmann::json> ParseJson(const std::string& text);

std::string TypeMismatch(const std::string& path, const char* expected, const nlohmann::json& found);

// Each reader leaves `out` as it was and fails with the message when the value does not fit.
eng::Status ReadJsonValue(const nlohmann::json& value, std::int32_t& out, const std::string& path);
eng::Status ReadJsonValue(const nlohmann::json& value, bool& out, const std::string& path);
eng::Status ReadJsonValue(const nlohmann::json& value, std::optional<std::string>& out, const std::string& path);

template <WireRecord R>
eng::Status ReadJsonObject(const nlohmann::json& object, R& out, const std::string& path);

template <WireRecord R>
eng::Status ReadJsonValue(const nlohmann::json& value, std::shared_ptr<R>& out, const std::string& path) {
    if (value.is_null()) {
        out = nullptr;
        return eng::Status::Success();
    }
    if (!value.is_object()) return eng::Status::Failure(TypeMismatch(path, "an object or null", value));
    auto record = std::make_shared<R>();
    if (eng::Status read = ReadJsonObject(value, *record, path); !read) return read;
    out = std::move(record);
    return eng::Status::Success();
}

template <WireRecord R>
eng::Status ReadJsonValue(const nlohmann::json& value, std::optional<std::vector<std::shared_ptr<R>>>& out,
                          const std::string& path) {
    if (value.is_null()) {
        out = std::nullopt;
        return eng::Status::Success();
    }
    if (!value.is_array()) return eng::Status::Failure(TypeMismatch(path, "an array or null", value));
    std::vector<std::shared_ptr<R>> list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::shared_ptr<R> entry;
        if (eng::Status read = ReadJsonValue(value[i], entry, path + "[" + std::to_string(i) + "]"); !read) return read;
        list.push_back(std::move(entry));
    }
    out = std::move(list);
    return eng::Status::Success();
}

template <WireRecord R>
eng::Status ReadJsonObject(const nlohmann::json& object, R& out, const std::string& path) {
    eng::Status status = eng::Status::Success();
    auto readMember = [&](const auto& member) {
        if (!status) return;
        auto found = object.find(member.name);
        if (found == object.end()) return;
        std::string memberPath = path.empty() ? std::string(member.name) : path + "." + std::string(member.name);
        status = ReadJsonValue(*found, out.*(member.field), memberPath);
    };
    std::apply([&](const auto&... member) { (readMember(member), ...); }, RecordMembers<R>::list);
    return status;
}

}  // namespace detail

template <WireRecord R>
eng::Outcome<std::shared_ptr<R>> ReadJsonRecord(const std::string& text) {
    using Result = eng::Outcome<std::shared_ptr<R>>;
    if (text.empty()) return Result::Success(nullptr);
    try {
        eng::Outcome<nlohmann::json> parsed = detail::ParseJson(text);
        if (!parsed) return Result::Failure(std::move(parsed.error));
        const nlohmann::json& document = *parsed;
        if (document.is_null()) return Result::Success(nullptr);
        if (!document.is_object()) return Result::Failure(detail::TypeMismatch("", "an object", document));
        auto record = std::make_shared<R>();
        if (eng::Status read = detail::ReadJsonObject(document, *record, ""); !read) {
            return Result::Failure(std::move(read.error));
        }
        return Result::Success(std::move(record));
    } catch (...) {
        // NOTE: parsing reports its own errors; this catches what allocation or the
        // library might still throw, so a read never escapes with an exception. The
        // library's text is left out because it may quote the input.
        return Result::Failure("JSON could not be read");
    }
}

}  // namespace Libs::IO
