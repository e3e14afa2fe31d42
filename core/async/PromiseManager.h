/*
 * Hands out shared promises and remembers them, so that code elsewhere can find the same promise
 * later. Getting creates a new promise, retrieving looks one up and leaves it in place, and
 * resetting returns it while forgetting it; none of these settles anything. The named promises and
 * the current one are kept apart.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/async/Promise.h"

namespace Libs::Async {

// Keeps named promises and one current promise.
template <class T>
class PromiseManager {
public:
    // Replaces any promise held under the name with a new one.
    std::shared_ptr<Promise<T>> GetPromise(const std::string& name) {
        auto promise = std::make_shared<Promise<T>>();
        mPromiseByName[name] = promise;
        mLastPromiseName = name;
        return promise;
    }
    // The last name stays as it was, so GetLastPromiseName may name a promise no longer held.
    std::shared_ptr<Promise<T>> ResetPromise(const std::string& name) {
        auto it = mPromiseByName.find(name);
        if (it == mPromiseByName.end()) return nullptr;
        auto promise = it->second;
        mPromiseByName.erase(it);
        return promise;
    }
    std::shared_ptr<Promise<T>> RetrievePromise(const std::string& name) const {
        auto it = mPromiseByName.find(name);
        return it == mPromiseByName.end() ? nullptr : it->second;
    }
    const std::string& GetLastPromiseName() const { return mLastPromiseName; }

    std::shared_ptr<Promise<T>> GetPromise() { return mCurrent = std::make_shared<Promise<T>>(); }
    // Returns null when there is no current promise.
    std::shared_ptr<Promise<T>> ResetPromise() { return std::exchange(mCurrent, nullptr); }
    std::shared_ptr<Promise<T>> RetrievePromise() const { return mCurrent; }
    // Forgets the current promise; the named ones stay.
    void Dispose() { mCurrent = nullptr; }

private:
    std::string mLastPromiseName;
    std::shared_ptr<Promise<T>> mCurrent;
    std::map<std::string, std::shared_ptr<Promise<T>>> mPromiseByName;
};

}  // namespace Libs::Async
