/*
 * Holds one id and link pair and the table by which the generic JSON reader and writer reach both
 * fields.
 */
#pragma once

#include <tuple>

#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/records/WireTypes.h"

namespace Assets::Scripts::Backend {

// One downloadable asset, as answered by "getAssets".
struct Asset {
    // Both texts may be null, so check before dereferencing.
    OptString id;
    OptString link;
};

}  // namespace Assets::Scripts::Backend

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Asset> {
    using R = Assets::Scripts::Backend::Asset;
    static constexpr auto list = std::tuple{Member{"id", &R::id}, Member{"link", &R::link}};
};
