#pragma once

#include <functional>
#include <vector>

namespace Libs::Async {

// A promise settles once, fulfilled or rejected. Continuations attached before
// it settles are queued and run in attachment order when it does; one attached
// afterwards runs at once only when it matches the outcome (a settle
// continuation always does). Every attaching call returns the promise itself.
//
// IPromise<void> is the form whose continuations take no argument; IPromise<T>
// adds the forms that receive the promise's argument.
template <class T = void>
class IPromise;

template <>
class IPromise<void> {
public:
    using Action = std::function<void()>;

    virtual ~IPromise() = default;

    virtual IPromise<void>& Fulfill(Action callback) = 0;
    virtual IPromise<void>& Reject(Action callback) = 0;
    virtual IPromise<void>& Settle(Action callback) = 0;
    virtual bool Rejected() const = 0;
    virtual bool Fulfilled() const = 0;
    virtual bool Settled() const = 0;
};

template <class T>
class IPromise : public IPromise<void> {
public:
    using ArgAction = std::function<void(const T&)>;

    using IPromise<void>::Fulfill;
    using IPromise<void>::Reject;
    using IPromise<void>::Settle;

    virtual IPromise<T>& Fulfill(ArgAction callback) = 0;
    virtual IPromise<T>& Fulfill(const std::vector<ArgAction>& callbacks) = 0;
    virtual IPromise<T>& Reject(ArgAction callback) = 0;
    virtual IPromise<T>& Reject(const std::vector<ArgAction>& callbacks) = 0;
    virtual IPromise<T>& Settle(ArgAction callback) = 0;
    virtual IPromise<T>& Settle(const std::vector<ArgAction>& callbacks) = 0;
};

}  // namespace Libs::Async
