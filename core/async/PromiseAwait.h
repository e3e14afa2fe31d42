#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/async/IPromise.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Waits.h"

// A routine waits on a promise with `co_await`:
//
//     eng::Routine LoginView::SignIn() {
//         auto answer = co_await services->Authenticate(email, password);
//         if (!answer.fulfilled) { ShowError(answer.value->Code(), answer.value->Text()); co_return; }
//         ...
//     }
//
// - It resumes once the promise settles, fulfilled or rejected, and gets a
//   Settlement: whether it was fulfilled and the promise's argument (for a
//   service answer the response, with its code and text, either way).
// - A promise already settled when the routine reaches `co_await` answers at
//   once: the routine goes on in the same call, without giving up its frame.
// - Otherwise the routine parks like `WaitUntil(settled)`: it resumes in step
//   4 of the first frame after the one it parked in that finds the promise
//   settled, in start order with the other routines due then.
// - The routine belongs to its component as always: when the owner is
//   destroyed or deactivated, or the routine stopped, while it waits, the
//   routine is destroyed and never resumed. The promise keeps only a shared
//   cell the awaiter reads, never the routine, so settling it later is safe.
namespace Libs::Async {

template <class T = void>
struct Settlement {
    bool fulfilled = false;
    T value{};  // the promise's argument, whether it was fulfilled or rejected
};

template <>
struct Settlement<void> {
    bool fulfilled = false;
};

namespace detail {

template <class T>
struct SettlementCell {
    bool settled = false;
    Settlement<T> outcome;
};

template <class T>
class PromiseAwaiter {
public:
    explicit PromiseAwaiter(IPromise<T>* promise) : cell(std::make_shared<SettlementCell<T>>()) {
        if (promise == nullptr) {
            cell->settled = true;  // rejected: there is nothing to wait for
            return;
        }
        // NOTE: attached at once, so a settled promise fills the cell before
        // await_ready is asked and the routine does not wait a frame.
        if constexpr (std::is_void_v<T>) {
            promise->Fulfill(IPromise<void>::Action([cell = cell] {
                cell->settled = true;
                cell->outcome.fulfilled = true;
            }));
            promise->Reject(IPromise<void>::Action([cell = cell] { cell->settled = true; }));
        } else {
            promise->Fulfill(typename IPromise<T>::ArgAction([cell = cell](const T& value) {
                cell->settled = true;
                cell->outcome = Settlement<T>{true, value};
            }));
            promise->Reject(typename IPromise<T>::ArgAction([cell = cell](const T& value) {
                cell->settled = true;
                cell->outcome = Settlement<T>{false, value};
            }));
        }
    }

    bool await_ready() const noexcept { return cell->settled; }
    void await_suspend(eng::Routine::Handle waiting) {
        eng::ParkRoutine(waiting, eng::WaitKind::Condition, 0.0, [cell = cell] { return cell->settled; });
    }
    Settlement<T> await_resume() { return std::move(cell->outcome); }

private:
    std::shared_ptr<SettlementCell<T>> cell;
};

template <class P>
struct PromiseArgument;
template <class T>
struct PromiseArgument<IPromise<T>> {
    using Type = T;
};

// The argument type of a promise class: the T of the IPromise<T> it derives
// from (void for the plain form).
template <class P>
using PromiseArgumentOf = typename PromiseArgument<typename P::Interface>::Type;

}  // namespace detail

// Found by argument-dependent lookup for a shared pointer to any promise.
// A null promise answers at once, as rejected (with an empty argument).
template <class P>
    requires std::derived_from<P, IPromise<void>>
detail::PromiseAwaiter<detail::PromiseArgumentOf<P>> operator co_await(const std::shared_ptr<P>& promise) {
    return detail::PromiseAwaiter<detail::PromiseArgumentOf<P>>(promise.get());
}

}  // namespace Libs::Async
