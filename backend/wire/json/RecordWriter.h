#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "backend/wire/json/JsonText.h"
#include "backend/wire/json/RecordMembers.h"

namespace Libs::IO {

// Writes a record as the one JSON text the client sends: one object per record,
// members in the order of its member table, null members as null. The same
// record always gives the same bytes, which is what the upload hash and the
// answer hash check rely on.
template <WireRecord R>
void AppendJsonRecord(std::string& out, const R& record);

namespace detail {

inline void AppendJsonValue(std::string& out, std::int32_t value) { AppendJsonInt(out, value); }
inline void AppendJsonValue(std::string& out, bool value) { AppendJsonBool(out, value); }

inline void AppendJsonValue(std::string& out, const std::optional<std::string>& value) {
    if (value) {
        AppendJsonString(out, *value);
    } else {
        AppendJsonNull(out);
    }
}

template <WireRecord R>
void AppendJsonValue(std::string& out, const std::shared_ptr<R>& value) {
    if (value) {
        AppendJsonRecord(out, *value);
    } else {
        AppendJsonNull(out);
    }
}

template <WireRecord R>
void AppendJsonValue(std::string& out, const std::optional<std::vector<std::shared_ptr<R>>>& list) {
    if (!list) {
        AppendJsonNull(out);
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i > 0) out += ',';
        AppendJsonValue(out, (*list)[i]);
    }
    out += ']';
}

}  // namespace detail

template <WireRecord R>
void AppendJsonRecord(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    auto writeMember = [&](const auto& member) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, member.name);
        out += ':';
        detail::AppendJsonValue(out, record.*(member.field));
    };
    std::apply([&](const auto&... member) { (writeMember(member), ...); }, RecordMembers<R>::list);
    out += '}';
}

template <WireRecord R>
std::string ToJson(const R& record) {
    std::string out;
    AppendJsonRecord(out, record);
    return out;
}

}  // namespace Libs::IO
