/*
 * Two plain records hold the player's counters, dates and times, and each has a RecordMembers
 * specialisation that pairs its fields with their JSON keys. A Data owns a list of Mission
 * entries, so the mapping of Data leads on to the mapping of Mission. The structs hold no logic:
 * whoever fills them must keep the counters and the text formats right.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/records/WireTypes.h"

// The tracking record: the player's usage statistics, uploaded by "setData"
// and read back by "getData".
namespace Assets::Scripts::Backend::Tracking {

// The statistics of one mission.
struct Mission {
    OptString id;
    std::int32_t score = 0;
    std::int32_t attempts = 0;
    // "HH:MM:SS"
    OptString time;
};

struct Data {
    // The counters start at 0 and the flags at false, so a newly made record has defined values
    // before anything fills it.
    std::int32_t connections = 0;
    std::int32_t discovery_mode_attempts = 0;
    std::int32_t failed_attempts = 0;
    std::int32_t completed_attempts = 0;
    std::int32_t perfect_missions = 0;
    std::int32_t registered_tournaments = 0;
    std::int32_t played_tournaments = 0;
    std::int32_t played_qte = 0;
    std::int32_t completed_qte = 0;
    std::int32_t failed_qte = 0;
    std::int32_t unlocked_achievements = 0;
    std::int32_t claimed_achievements = 0;
    std::int32_t unlocked_cards = 0;
    std::int32_t viewed_videos = 0;
    std::int32_t attractions_built = 0;
    // The player holds the certified level, which opens the tournaments.
    bool level = false;
    bool level_plus = false;
    // "dd/MM/yyyy"
    OptString last_connection;
    // "HH:MM:SS"
    OptString time_mission;
    OptString time_tournament;
    // "dd/MM/yyyy"
    OptString account_creation;
    List<Mission> missions;
    // Seconds since 1970; the one member the service writes after `missions`.
    std::int32_t last_update = 0;
};

}  // namespace Assets::Scripts::Backend::Tracking

// An explicit specialisation has to stand in a namespace that encloses the template, which is why
// the tracking namespace is closed first.
template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Tracking::Mission> {
    using R = Assets::Scripts::Backend::Tracking::Mission;
    // A key is a string of its own beside the member pointer, so renaming a C++ field leaves the
    // JSON key as it was.
    static constexpr auto list = std::tuple{Member{"id", &R::id}, Member{"score", &R::score},
                                            Member{"attempts", &R::attempts}, Member{"time", &R::time}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Tracking::Data> {
    using R = Assets::Scripts::Backend::Tracking::Data;
    // The entries follow the declaration order of Data, which keeps `last_update` behind
    // `missions`. A field added to the struct needs its own entry here, since the compiler does
    // not report one that is left out.
    static constexpr auto list = std::tuple{
        Member{"connections", &R::connections},
        Member{"discovery_mode_attempts", &R::discovery_mode_attempts},
        Member{"failed_attempts", &R::failed_attempts},
        Member{"completed_attempts", &R::completed_attempts},
        Member{"perfect_missions", &R::perfect_missions},
        Member{"registered_tournaments", &R::registered_tournaments},
        Member{"played_tournaments", &R::played_tournaments},
        Member{"played_qte", &R::played_qte},
        Member{"completed_qte", &R::completed_qte},
        Member{"failed_qte", &R::failed_qte},
        Member{"unlocked_achievements", &R::unlocked_achievements},
        Member{"claimed_achievements", &R::claimed_achievements},
        Member{"unlocked_cards", &R::unlocked_cards},
        Member{"viewed_videos", &R::viewed_videos},
        Member{"attractions_built", &R::attractions_built},
        Member{"level", &R::level},
        Member{"level_plus", &R::level_plus},
        Member{"last_connection", &R::last_connection},
        Member{"time_mission", &R::time_mission},
        Member{"time_tournament", &R::time_tournament},
        Member{"account_creation", &R::account_creation},
        Member{"missions", &R::missions},
        Member{"last_update", &R::last_update}};
};
