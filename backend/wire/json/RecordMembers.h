#pragma once

#include <string_view>
#include <tuple>

namespace Libs::IO {

// One JSON member of a record: its name and the field that holds it.
template <class Record, class Field>
struct Member {
    std::string_view name;
    Field Record::*field;
};

template <class Record, class Field>
Member(std::string_view, Field Record::*) -> Member<Record, Field>;

// The member table of a record type: a tuple of `Member`s in the order in which
// the record is written. Each record header defines its table right below the
// record, so the field list and the wire order cannot drift apart.
template <class Record>
struct RecordMembers;

template <class Record>
concept WireRecord = requires { RecordMembers<Record>::list; };

}  // namespace Libs::IO
