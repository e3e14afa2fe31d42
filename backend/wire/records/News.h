#pragma once

#include <memory>
#include <tuple>

#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/records/L10n.h"
#include "backend/wire/records/WireTypes.h"

namespace Assets::Scripts::Backend {

// One news item of the news popup.
struct News {
    OptString title;
    OptString text;
    // The kind of the news, which picks its picture.
    OptString icon;
    OptString link;
    // "yyyy-MM-dd HH:mm:ss"
    OptString start_date;
    OptString end_date;
    std::shared_ptr<L10n> l10n;
};

}  // namespace Assets::Scripts::Backend

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::News> {
    using R = Assets::Scripts::Backend::News;
    static constexpr auto list = std::tuple{
        Member{"title", &R::title},         Member{"text", &R::text},         Member{"icon", &R::icon},
        Member{"link", &R::link},           Member{"start_date", &R::start_date},
        Member{"end_date", &R::end_date},   Member{"l10n", &R::l10n}};
};
