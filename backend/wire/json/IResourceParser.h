#pragma once

#include <string>

#include <memory>

#include "engine/runtime/Outcome.h"

namespace Libs::IO {

// Reads and writes one record type as JSON text.
template <class T>
class IResourceParser {
public:
    virtual ~IResourceParser() = default;
    // An empty text (or a bare null) reads as no record (a null pointer) and no
    // error; a text that is not JSON, or whose members do not fit the record,
    // fails with the reader's message.
    virtual eng::Outcome<std::shared_ptr<T>> Read(const std::string& json) const = 0;
    // The exact text the client sends and hashes for this record.
    virtual std::string Write(const T& record) const = 0;
};

}  // namespace Libs::IO
