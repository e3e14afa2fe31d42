/*
 * A flat record of account fields with its member table, which serves both directions: reading
 * matches members by name, writing follows the table's order.
 */
#pragma once

#include <tuple>

#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/records/WireTypes.h"

namespace Assets::Scripts::Backend {

// The account record: sent at registration, received with every login answer.
struct Profile {
    // The text fields start as null and are written as null until set, so an unset name differs
    // from an empty one.
    OptString username;
    OptString firstname;
    OptString lastname;
    OptString email;
    // "yyyy-MM-dd..." of which the settings panel shows the first ten characters.
    OptString dob;
    OptString mobilenumber;
    OptString doc;
    OptString country;
    OptString city;
    OptString agency_id;
    OptString agency_name;
    OptString language;
    // The flags have no null state: an absent member leaves false, but an explicit null fails the
    // whole read.
    bool validated = false;
    bool expert = false;
    // "yyyy-MM-dd HH:mm:ss"
    OptString last_login;
};

}  // namespace Assets::Scripts::Backend

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Profile> {
    using R = Assets::Scripts::Backend::Profile;
    // Reordering these entries changes the bytes written and so any hash taken over them. A field
    // left out here is neither read nor written.
    static constexpr auto list = std::tuple{
        Member{"username", &R::username},   Member{"firstname", &R::firstname},
        Member{"lastname", &R::lastname},   Member{"email", &R::email},
        Member{"dob", &R::dob},             Member{"mobilenumber", &R::mobilenumber},
        Member{"doc", &R::doc},             Member{"country", &R::country},
        Member{"city", &R::city},           Member{"agency_id", &R::agency_id},
        Member{"agency_name", &R::agency_name}, Member{"language", &R::language},
        Member{"validated", &R::validated}, Member{"expert", &R::expert},
        Member{"last_login", &R::last_login}};
};
