#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/records/L10n.h"
#include "backend/wire/records/WireTypes.h"

// The tournaments as answered by "getTournaments"; read only.
namespace Assets::Scripts::Backend::Tournament {

// One mission of a tournament.
struct Mission {
    // The service's id of the entry.
    OptString id;
    // The game's id of the mission that is played.
    OptString name;
    OptString title;
    OptString pitch;
    std::shared_ptr<L10n> l10n;
};

struct Division {
    // The division number; 7 or more counts as 0.
    std::int32_t type = 0;
    std::int32_t ladders = 0;
};

struct Reward {
    // The id of a tournament reward of the card data.
    OptString id;
    // "in_game" or "real"
    OptString type;
    OptString label;
    OptString description;
    std::int32_t amount = 0;
    std::int32_t division = 0;
    std::int32_t from_place = 0;
    std::int32_t to_place = 0;
    OptString image;
};

struct Tournament {
    OptString id;
    OptString name;
    OptString description;
    OptString logo;
    // Business-hour cost of each mission; -1 means each mission's own cost.
    std::int32_t cost = 0;
    // "yyyy-MM-dd HH:mm:ss", as are the other dates.
    OptString start_date;
    OptString end_date;
    // Empty means the end date.
    OptString pub_date;
    OptString achieve_date;
    OptString locale;
    std::shared_ptr<L10n> l10n;
    List<Mission> missions;
    List<Division> divisions;
    List<Reward> rewards;
};

}  // namespace Assets::Scripts::Backend::Tournament

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Tournament::Mission> {
    using R = Assets::Scripts::Backend::Tournament::Mission;
    static constexpr auto list = std::tuple{Member{"id", &R::id}, Member{"name", &R::name},
                                            Member{"title", &R::title}, Member{"pitch", &R::pitch},
                                            Member{"l10n", &R::l10n}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Tournament::Division> {
    using R = Assets::Scripts::Backend::Tournament::Division;
    static constexpr auto list = std::tuple{Member{"type", &R::type}, Member{"ladders", &R::ladders}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Tournament::Reward> {
    using R = Assets::Scripts::Backend::Tournament::Reward;
    static constexpr auto list = std::tuple{
        Member{"id", &R::id},           Member{"type", &R::type},         Member{"label", &R::label},
        Member{"description", &R::description}, Member{"amount", &R::amount},
        Member{"division", &R::division}, Member{"from_place", &R::from_place},
        Member{"to_place", &R::to_place}, Member{"image", &R::image}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Tournament::Tournament> {
    using R = Assets::Scripts::Backend::Tournament::Tournament;
    static constexpr auto list = std::tuple{
        Member{"id", &R::id},                 Member{"name", &R::name},
        Member{"description", &R::description}, Member{"logo", &R::logo},
        Member{"cost", &R::cost},             Member{"start_date", &R::start_date},
        Member{"end_date", &R::end_date},     Member{"pub_date", &R::pub_date},
        Member{"achieve_date", &R::achieve_date}, Member{"locale", &R::locale},
        Member{"l10n", &R::l10n},             Member{"missions", &R::missions},
        Member{"divisions", &R::divisions},   Member{"rewards", &R::rewards}};
};
