#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/runtime/Routine.h"

// What a routine can `co_await`, and when each resumes in the frame loop:
//
//   co_await WaitForSeconds(s)          step 4 of the first frame whose scaled
//                                       time reaches the start time + s; never
//                                       while the time scale is 0
//   co_await WaitForSecondsRealtime(s)  the same on the unscaled clock
//   co_await WaitForNextFrame()         step 4 of the next frame
//   co_await WaitForEndOfFrame()        step 5, after late updates and drawing
//   co_await WaitForFixedUpdate()       right after the fixed updates of the
//                                       next fixed step (step 1)
//   co_await WaitUntil(predicate)       step 4 of the first frame, from the
//                                       next one on, where predicate() is true
//   co_await WaitFor(operation)         like WaitUntil(operation->IsDone()),
//                                       but goes on at once when it is done
//   co_await OtherRoutine()             when the inner routine ends
//
// A wait of zero or less seconds resumes on the next frame. Routines that come
// due in the same frame and step resume in the order they were started.
//
// Extension point: a later system (HTTP request, scene load, animator state,
// tween) makes its operation awaitable by giving it `bool IsDone() const`
// (deriving from eng::AsyncOperation is the usual way) and handing a shared
// pointer to WaitFor; or, for anything else, by a WaitUntil predicate. Both
// are polled once per frame in step 4, so no operation needs to know about
// routines. A layer above the engine makes its own type awaitable the same
// way: an awaiter whose await_suspend parks the routine with
// ParkRoutine(waiting, WaitKind::Condition, 0, predicate) and whose
// await_ready answers at once when there is nothing to wait for.
namespace eng {

enum class WaitKind { None, ScaledSeconds, RealtimeSeconds, NextFrame, EndOfFrame, FixedStep, Condition };

// Hands the waiting routine to the scheduler; used by the awaiters below.
void ParkRoutine(Routine::Handle waiting, WaitKind kind, double seconds, std::function<bool()> condition);

namespace detail {
struct WaitAwaiter {
    explicit WaitAwaiter(WaitKind kind, double seconds = 0.0, std::function<bool()> condition = {}, bool ready = false)
        : kind(kind), seconds(seconds), condition(std::move(condition)), ready(ready) {}

    WaitKind kind;
    double seconds;
    std::function<bool()> condition;
    bool ready;

    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle waiting) { ParkRoutine(waiting, kind, seconds, std::move(condition)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return detail::WaitAwaiter(seconds > 0.0 ? WaitKind::ScaledSeconds : WaitKind::NextFrame, seconds);
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return detail::WaitAwaiter(seconds > 0.0 ? WaitKind::RealtimeSeconds : WaitKind::NextFrame, seconds);
}
inline detail::WaitAwaiter WaitForNextFrame() { return detail::WaitAwaiter(WaitKind::NextFrame); }
inline detail::WaitAwaiter WaitForEndOfFrame() { return detail::WaitAwaiter(WaitKind::EndOfFrame); }
inline detail::WaitAwaiter WaitForFixedUpdate() { return detail::WaitAwaiter(WaitKind::FixedStep); }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return detail::WaitAwaiter(WaitKind::Condition, 0.0, std::move(predicate));
}

// Anything with `bool IsDone() const`.
template <class T>
concept Completable = requires(const T& operation) {
    { operation.IsDone() } -> std::convertible_to<bool>;
};

template <Completable T>
detail::WaitAwaiter WaitFor(std::shared_ptr<T> operation) {
    if (!operation) return detail::WaitAwaiter(WaitKind::None, 0.0, {}, true);
    const bool done = operation->IsDone();
    return detail::WaitAwaiter(WaitKind::Condition, 0.0, [operation] { return operation->IsDone(); }, done);
}

}  // namespace eng
