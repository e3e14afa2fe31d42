/*
 * Ranking data as a small tree: a rank holds the player's own position and a list of leaderboards,
 * each with its rows. The member tables at the end let the JSON reader descend through the tree,
 * creating the nested records as it meets them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/records/WireTypes.h"

namespace Assets::Scripts::Backend {

// The player's place in a tournament.
struct Position {
    // Zero is also what an absent member leaves, so a 0 does not prove that the service sent one.
    std::int32_t score = 0;
    std::int32_t division = 0;
    std::int32_t ladder = 0;
    std::int32_t position = 0;
};

// One leaderboard row.
struct Ranking {
    OptString username;
    std::int32_t score = 0;
};

// The leaderboard of one division.
struct Leader {
    // Division and ladder together label the board, with the same member names as in the player's
    // position.
    std::int32_t division = 0;
    std::int32_t ladder = 0;
    List<Ranking> ranking;
};

// The player's ranking in one tournament.
struct Rank {
    OptString tournament;
    // Null when the answer has no position, which differs from a position whose numbers are all
    // zero.
    std::shared_ptr<Position> position;
    List<Leader> leader;
};

}  // namespace Assets::Scripts::Backend

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Position> {
    using R = Assets::Scripts::Backend::Position;
    // This "position" is an integer; the member of the same name in the rank record is an object.
    static constexpr auto list = std::tuple{Member{"score", &R::score}, Member{"division", &R::division},
                                            Member{"ladder", &R::ladder}, Member{"position", &R::position}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Ranking> {
    using R = Assets::Scripts::Backend::Ranking;
    static constexpr auto list = std::tuple{Member{"username", &R::username}, Member{"score", &R::score}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Leader> {
    using R = Assets::Scripts::Backend::Leader;
    static constexpr auto list = std::tuple{Member{"division", &R::division}, Member{"ladder", &R::ladder},
                                            Member{"ranking", &R::ranking}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Rank> {
    using R = Assets::Scripts::Backend::Rank;
    // Nested records need their own tables, because the reader and writer accept only types that
    // have one.
    static constexpr auto list = std::tuple{Member{"tournament", &R::tournament},
                                            Member{"position", &R::position}, Member{"leader", &R::leader}};
};
