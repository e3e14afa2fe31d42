#pragma once

#include <string>

#include "backend/wire/json/IResourceParser.h"
#include "backend/wire/json/RecordReader.h"
#include "backend/wire/json/RecordWriter.h"

namespace Libs::IO {

// The JSON reader and writer of one wire record type. It holds no state: make
// one wherever it is needed.
template <WireRecord T>
class ResourceParser : public IResourceParser<T> {
public:
    eng::Outcome<std::shared_ptr<T>> Read(const std::string& json) const override { return ReadJsonRecord<T>(json); }
    std::string Write(const T& record) const override { return ToJson(record); }
};

}  // namespace Libs::IO
