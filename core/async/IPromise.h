#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/WhileAlive.h"

namespace Libs::Async {

// A promise settles once, fulfilled or rejected. Continuations attached before
// it settles are queued and run in attachment order when it does; one attached
// afterwards runs at once only when it matches the outcome (a settle
// continuation always does). Every attaching call returns the promise itself.
//
// IPromise<void> is the form whose continuations take no argument; IPromise<T>
// adds the forms that receive the promise's argument.
//
// A continuation given with an owner (a component, a scene object, a manager)
// never runs once that owner starts to be destroyed: a view that goes before
// the service answers is not called back. Without an owner the continuation
// runs whenever the promise settles, so it must capture nothing that may die
// first. A routine waits on a promise with `co_await` (core/async/PromiseAwait.h).
template <class T = void>
class IPromise;

template <>
class IPromise<void> {
public:
    using Interface = IPromise<void>;
    using Action = std::function<void()>;

    virtual ~IPromise() = default;

    virtual IPromise<void>& Fulfill(Action callback) = 0;
    virtual IPromise<void>& Reject(Action callback) = 0;
    virtual IPromise<void>& Settle(Action callback) = 0;
    virtual bool Rejected() const = 0;
    virtual bool Fulfilled() const = 0;
    virtual bool Settled() const = 0;

    IPromise<void>& Fulfill(const eng::Tracked& owner, Action callback) {
        return Fulfill(Action(eng::WhileAlive(owner, std::move(callback))));
    }
    IPromise<void>& Reject(const eng::Tracked& owner, Action callback) {
        return Reject(Action(eng::WhileAlive(owner, std::move(callback))));
    }
    IPromise<void>& Settle(const eng::Tracked& owner, Action callback) {
        return Settle(Action(eng::WhileAlive(owner, std::move(callback))));
    }
};

template <class T>
class IPromise : public IPromise<void> {
public:
    using Interface = IPromise<T>;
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

    // The owned forms, for a continuation with or without the argument.
    template <class F>
    IPromise<T>& Fulfill(const eng::Tracked& owner, F callback) {
        if constexpr (TakesArgument<F>) {
            Fulfill(ArgAction(eng::WhileAlive(owner, std::move(callback))));
        } else {
            Fulfill(Action(eng::WhileAlive(owner, std::move(callback))));
        }
        return *this;
    }
    template <class F>
    IPromise<T>& Reject(const eng::Tracked& owner, F callback) {
        if constexpr (TakesArgument<F>) {
            Reject(ArgAction(eng::WhileAlive(owner, std::move(callback))));
        } else {
            Reject(Action(eng::WhileAlive(owner, std::move(callback))));
        }
        return *this;
    }
    template <class F>
    IPromise<T>& Settle(const eng::Tracked& owner, F callback) {
        if constexpr (TakesArgument<F>) {
            Settle(ArgAction(eng::WhileAlive(owner, std::move(callback))));
        } else {
            Settle(Action(eng::WhileAlive(owner, std::move(callback))));
        }
        return *this;
    }

private:
    template <class F>
    static constexpr bool TakesArgument = std::is_invocable_v<F&, const T&>;
};

}  // namespace Libs::Async
