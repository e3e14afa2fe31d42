#pragma once

#include <vector>

#include "core/async/Callback.h"

namespace Libs::Async::detail {

// The flags and the queue shared by every form of promise.
class PromiseState {
public:
    using Condition = Callback::Condition;

    bool mFulfilled = false;
    bool mRejected = false;
    std::vector<Callback> callbacks;

    bool Settled() const { return mFulfilled || mRejected; }

    // Runs the continuation at once when the promise already matches the
    // condition, queues it otherwise.
    void Attach(Condition condition, std::function<void()> delegate, bool isReturnValue) {
        bool matches = condition == Condition::Fulfill ? mFulfilled
                       : condition == Condition::Reject ? mRejected
                                                        : Settled();
        if (matches) {
            delegate();
        } else {
            callbacks.emplace_back(std::move(delegate), condition, isReturnValue);
        }
    }

    // Runs the callbacks of `cond` and the settle ones in attachment order, then
    // drops the whole queue. A continuation that throws stops the walk and
    // leaves the queue as it is.
    void DequeueCallbacks(Condition cond) {
        // NOTE: walk by index and copy each delegate: a continuation may attach
        // to this promise and grow the queue while it runs.
        for (std::size_t i = 0; i < callbacks.size(); ++i) {
            Condition condition = callbacks[i].CallbackCondition();
            if (condition != cond && condition != Condition::Settle) continue;
            std::function<void()> delegate = callbacks[i].CallbackDelegate();
            if (delegate) delegate();
        }
        callbacks.clear();
    }
};

}  // namespace Libs::Async::detail
