#pragma once

#include <memory>
#include <vector>

#include "core/async/IPromise.h"
#include "core/async/PromiseState.h"

namespace Libs::Async {

// A promise whose outcome carries one argument of type T. A promise settled
// without an argument hands argument-taking continuations an empty T.
// Promise<void> is the plain form: no argument, and the home of When.
//
// Promises are shared objects: create them with std::make_shared, since a
// continuation or a join may keep one alive.
template <class T = void>
class Promise : public IPromise<T> {
public:
    Promise() = default;
    // Continuations refer to the promise they were attached to: it never moves.
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;

    using typename IPromise<T>::ArgAction;
    using Action = IPromise<void>::Action;
    using Condition = Callback::Condition;
    // The owned forms of the interface stay visible beside the overrides.
    using IPromise<T>::Fulfill;
    using IPromise<T>::Reject;
    using IPromise<T>::Settle;

    IPromise<T>& Fulfill(ArgAction callback) override { return AttachWithArg(Condition::Fulfill, std::move(callback)); }
    IPromise<T>& Fulfill(const std::vector<ArgAction>& list) override { return AttachEach(Condition::Fulfill, list); }
    IPromise<T>& Reject(ArgAction callback) override { return AttachWithArg(Condition::Reject, std::move(callback)); }
    IPromise<T>& Reject(const std::vector<ArgAction>& list) override { return AttachEach(Condition::Reject, list); }
    IPromise<T>& Settle(ArgAction callback) override { return AttachWithArg(Condition::Settle, std::move(callback)); }
    IPromise<T>& Settle(const std::vector<ArgAction>& list) override { return AttachEach(Condition::Settle, list); }

    IPromise<void>& Fulfill(Action callback) override { return AttachPlain(Condition::Fulfill, std::move(callback)); }
    IPromise<void>& Reject(Action callback) override { return AttachPlain(Condition::Reject, std::move(callback)); }
    IPromise<void>& Settle(Action callback) override { return AttachPlain(Condition::Settle, std::move(callback)); }

    bool Rejected() const override { return state.mRejected; }
    bool Fulfilled() const override { return state.mFulfilled; }
    bool Settled() const override { return state.Settled(); }

    // Settles with an argument; ignored (argument not stored) once settled.
    Promise<T>& TriggerFulfill(T arg) { return Trigger(Condition::Fulfill, std::move(arg)); }
    Promise<T>& TriggerReject(T arg) { return Trigger(Condition::Reject, std::move(arg)); }
    // Settles without an argument.
    IPromise<void>& TriggerFulfill() { return TriggerPlain(Condition::Fulfill); }
    IPromise<void>& TriggerReject() { return TriggerPlain(Condition::Reject); }

    void DequeueCallbacks(Condition cond) { state.DequeueCallbacks(cond); }

private:
    IPromise<T>& AttachWithArg(Condition condition, ArgAction callback) {
        state.Attach(condition, [this, callback = std::move(callback)] { callback(_arg); }, true);
        return *this;
    }
    IPromise<T>& AttachEach(Condition condition, const std::vector<ArgAction>& list) {
        for (const ArgAction& callback : list) AttachWithArg(condition, callback);
        return *this;
    }
    IPromise<void>& AttachPlain(Condition condition, Action callback) {
        state.Attach(condition, std::move(callback), false);
        return *this;
    }
    Promise<T>& Trigger(Condition condition, T arg) {
        if (state.Settled()) return *this;
        _arg = std::move(arg);
        (condition == Condition::Fulfill ? state.mFulfilled : state.mRejected) = true;
        state.DequeueCallbacks(condition);
        return *this;
    }
    IPromise<void>& TriggerPlain(Condition condition) {
        if (state.Settled()) return *this;
        (condition == Condition::Fulfill ? state.mFulfilled : state.mRejected) = true;
        state.DequeueCallbacks(condition);
        return *this;
    }

    detail::PromiseState state;
    T _arg{};
};

template <>
class Promise<void> : public IPromise<void> {
public:
    Promise() = default;
    Promise(const Promise&) = delete;
    Promise& operator=(const Promise&) = delete;

    using Condition = Callback::Condition;
    using IPromise<void>::Fulfill;
    using IPromise<void>::Reject;
    using IPromise<void>::Settle;

    IPromise<void>& Fulfill(Action callback) override { return Attach(Condition::Fulfill, std::move(callback)); }
    IPromise<void>& Reject(Action callback) override { return Attach(Condition::Reject, std::move(callback)); }
    IPromise<void>& Settle(Action callback) override { return Attach(Condition::Settle, std::move(callback)); }

    bool Rejected() const override { return state.mRejected; }
    bool Fulfilled() const override { return state.mFulfilled; }
    bool Settled() const override { return state.Settled(); }

    IPromise<void>& TriggerFulfill() { return Trigger(Condition::Fulfill); }
    IPromise<void>& TriggerReject() { return Trigger(Condition::Reject); }

    void DequeueCallbacks(Condition cond) { state.DequeueCallbacks(cond); }

    // Joins several promises: the result is fulfilled once every input is
    // fulfilled and rejected by the first input rejected. It carries no
    // argument, and over no input it never settles.
    static std::shared_ptr<IPromise<void>> When(const std::vector<std::shared_ptr<IPromise<void>>>& promises) {
        auto aggregate = std::make_shared<Promise<void>>();
        auto pending = std::make_shared<std::size_t>(promises.size());
        Action onReject = [aggregate] {
            if (!aggregate->Settled()) aggregate->Trigger(Condition::Reject);
        };
        Action onFulfill = [aggregate, pending] {
            if (--*pending == 0 && !aggregate->Settled()) aggregate->Trigger(Condition::Fulfill);
        };
        for (const auto& promise : promises) {
            promise->Reject(onReject);
            promise->Fulfill(onFulfill);
        }
        return aggregate;
    }

private:
    IPromise<void>& Attach(Condition condition, Action callback) {
        state.Attach(condition, std::move(callback), false);
        return *this;
    }
    IPromise<void>& Trigger(Condition condition) {
        if (state.Settled()) return *this;
        (condition == Condition::Fulfill ? state.mFulfilled : state.mRejected) = true;
        state.DequeueCallbacks(condition);
        return *this;
    }

    detail::PromiseState state;
};

}  // namespace Libs::Async
