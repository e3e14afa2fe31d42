#pragma once

#include <cstdint>

namespace eng {

// A count that moves on whenever the shape of any object tree may have
// changed: objects adopted, detached, reordered or destroyed, components
// added or removed, objects or components becoming active or inactive.
//
// Walks repeated every frame over large trees (the UI's hit test and layout)
// keep what they found together with the count they found it at, and walk
// again only once the count has moved. Field values (positions, flags) are
// not counted: such walks read them afresh each time.
class TreeGeneration {
public:
    static std::uint64_t Current() { return value; }
    static void Advance() { ++value; }

private:
    static inline std::uint64_t value = 1;
};

}  // namespace eng
