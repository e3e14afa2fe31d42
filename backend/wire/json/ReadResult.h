#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Libs::IO {

// The outcome of reading a JSON text into a record. A failed read carries the
// reader's message and no record; an empty text (or a bare null) reads as no
// record and no error.
template <class T>
struct [[nodiscard]] ReadResult {
    std::shared_ptr<T> record;
    std::optional<std::string> error;

    bool Ok() const { return !error.has_value(); }
};

}  // namespace Libs::IO
