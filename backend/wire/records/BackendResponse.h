#pragma once

#include <cstdint>
#include <tuple>

#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/records/WireTypes.h"

namespace Assets::Scripts::Backend {

// The envelope of every answer of the game service, and the base of the typed
// answers, which add their payload members after these three.
struct BackendResponse {
    std::int32_t code = 0;
    OptString message;
    // MD5 of the payload as hexadecimal digits; null when the answer has none.
    OptString hash;
};

}  // namespace Assets::Scripts::Backend

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::BackendResponse> {
    using R = Assets::Scripts::Backend::BackendResponse;
    static constexpr auto list = std::tuple{Member{"code", &R::code}, Member{"message", &R::message},
                                            Member{"hash", &R::hash}};
};

namespace Assets::Scripts::Backend {

// The member table of a typed answer: the envelope's members, then its payload's.
template <class... Payload>
constexpr auto AnswerMembers(Payload... payload) {
    return std::tuple_cat(Libs::IO::RecordMembers<BackendResponse>::list, std::tuple{payload...});
}

}  // namespace Assets::Scripts::Backend
