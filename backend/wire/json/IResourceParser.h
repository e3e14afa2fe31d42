#pragma once

#include <string>

#include "backend/wire/json/ReadResult.h"

namespace Libs::IO {

// Reads and writes one record type as JSON text.
template <class T>
class IResourceParser {
public:
    virtual ~IResourceParser() = default;
    // An empty text gives no record; a text that is not JSON, or whose members
    // do not fit the record, gives the reader's error.
    virtual ReadResult<T> Read(const std::string& json) const = 0;
    // The exact text the client sends and hashes for this record.
    virtual std::string Write(const T& record) const = 0;
};

}  // namespace Libs::IO
