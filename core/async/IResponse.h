#pragma once

#include <string>

namespace Libs::Async {

// What a promise of the game service carries: a code (0 for success), a text
// and, in the typed form, the data.
template <class T = void>
class IResponse;

template <>
class IResponse<void> {
public:
    virtual ~IResponse() = default;
    virtual int Code() const = 0;
    virtual const std::string& Text() const = 0;
};

template <class T>
class IResponse {
public:
    virtual ~IResponse() = default;
    virtual int Code() const = 0;
    virtual const std::string& Text() const = 0;
    virtual const T& Data() const = 0;
};

}  // namespace Libs::Async
