/*
 * Three integers and their member table; absent parts read as 0, so "major": 2 alone gives 2.0.0.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "backend/wire/json/RecordMembers.h"

namespace Assets::Scripts::Backend {

// The service's version, as answered by "getVersion".
struct Version {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;
};

}  // namespace Assets::Scripts::Backend

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Version> {
    using R = Assets::Scripts::Backend::Version;
    // Written in this order, while reading accepts the members in any order.
    static constexpr auto list = std::tuple{Member{"major", &R::major}, Member{"minor", &R::minor},
                                            Member{"patch", &R::patch}};
};
