#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/records/WireTypes.h"

// The game record: the player's stored progress, uploaded by "setGameData" and
// read back by "getGameData".
namespace Assets::Scripts::Backend::Mission {

// One saved mission.
struct Mission {
    OptString id;
    bool active = false;
    // Always "mission".
    OptString type;
    std::int32_t score = 0;
    // The minutes part of the saved play time.
    std::int32_t time = 0;
    // Written like `active`; read back as the mark that the mission is authorised.
    bool locked = false;
    std::int32_t attempts = 0;
    std::int32_t successes = 0;
    std::int32_t rewards = 0;
};

// The business-hour counter; `value` is the count in decimal.
struct Business_Hour {
    OptString id;
    OptString type;
    OptString value;
};

// One saved value of the profile, its kind in `type`, its value as text.
struct StringElement {
    OptString id;
    OptString type;
    OptString value;
};

// Carried by the game record; the game neither fills nor reads it.
struct IntElement {
    OptString id;
    OptString type;
    std::int32_t value = 0;
};

// Carried by the game record; the game neither fills nor reads it.
struct Tournament {
    OptString id;
    bool processed = false;
};

struct Game {
    List<Mission> missions;
    std::shared_ptr<Business_Hour> business_hour;
    // Time stamp of the last business-hour update, in seconds.
    std::int32_t time = 0;
    std::int32_t version = 0;
    List<StringElement> elements;
    List<IntElement> counters;
    List<Tournament> tournaments;
    std::int32_t last_update = 0;
};

}  // namespace Assets::Scripts::Backend::Mission

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Mission::Mission> {
    using R = Assets::Scripts::Backend::Mission::Mission;
    static constexpr auto list = std::tuple{
        Member{"id", &R::id},         Member{"active", &R::active},     Member{"type", &R::type},
        Member{"score", &R::score},   Member{"time", &R::time},         Member{"locked", &R::locked},
        Member{"attempts", &R::attempts}, Member{"successes", &R::successes}, Member{"rewards", &R::rewards}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Mission::Business_Hour> {
    using R = Assets::Scripts::Backend::Mission::Business_Hour;
    static constexpr auto list = std::tuple{Member{"id", &R::id}, Member{"type", &R::type},
                                            Member{"value", &R::value}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Mission::StringElement> {
    using R = Assets::Scripts::Backend::Mission::StringElement;
    static constexpr auto list = std::tuple{Member{"id", &R::id}, Member{"type", &R::type},
                                            Member{"value", &R::value}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Mission::IntElement> {
    using R = Assets::Scripts::Backend::Mission::IntElement;
    static constexpr auto list = std::tuple{Member{"id", &R::id}, Member{"type", &R::type},
                                            Member{"value", &R::value}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Mission::Tournament> {
    using R = Assets::Scripts::Backend::Mission::Tournament;
    static constexpr auto list = std::tuple{Member{"id", &R::id}, Member{"processed", &R::processed}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Mission::Game> {
    using R = Assets::Scripts::Backend::Mission::Game;
    static constexpr auto list = std::tuple{
        Member{"missions", &R::missions},       Member{"business_hour", &R::business_hour},
        Member{"time", &R::time},               Member{"version", &R::version},
        Member{"elements", &R::elements},       Member{"counters", &R::counters},
        Member{"tournaments", &R::tournaments}, Member{"last_update", &R::last_update}};
};
