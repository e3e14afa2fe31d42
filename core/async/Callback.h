#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace Libs::Async {

// One queued continuation of a promise.
class Callback {
public:
    enum class Condition : std::int32_t { Settle = 0, Fulfill = 1, Reject = 2 };

    // `delegate` is already bound to the promise's argument when `isReturnValue`
    // is true: it reads the argument stored at the time it runs.
    Callback(std::function<void()> delegate, Condition condition, bool isReturnValue)
        : callbackDelegate(std::move(delegate)), callbackCondition(condition), isReturnValue(isReturnValue) {}

    const std::function<void()>& CallbackDelegate() const { return callbackDelegate; }
    void CallbackDelegate(std::function<void()> value) { callbackDelegate = std::move(value); }
    Condition CallbackCondition() const { return callbackCondition; }
    void CallbackCondition(Condition value) { callbackCondition = value; }
    bool IsReturnValue() const { return isReturnValue; }
    void IsReturnValue(bool value) { isReturnValue = value; }

private:
    std::function<void()> callbackDelegate;
    Condition callbackCondition;
    bool isReturnValue;
};

}  // namespace Libs::Async
