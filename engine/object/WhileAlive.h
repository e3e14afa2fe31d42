#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/object/Tracked.h"

namespace eng {

// A callable that forwards to `function` only while `owner` lives: once the
// owner starts to be destroyed every call does nothing. For callbacks kept by
// something that may outlive the object they capture (a delegate field of
// another object, a promise continuation). It keeps the owner's anchor, never
// the owner. It takes the arguments `function` takes, so it converts to the
// same std::function types.
template <class F>
class WhileAliveCall {
public:
    WhileAliveCall(std::shared_ptr<LifeAnchor> anchor, F function)
        : anchor(std::move(anchor)), function(std::move(function)) {}

    template <class... A>
        requires std::invocable<F&, A...>
    void operator()(A&&... args) {
        if (anchor && anchor->target != nullptr) function(std::forward<A>(args)...);
    }

private:
    std::shared_ptr<LifeAnchor> anchor;
    F function;
};

template <class F>
WhileAliveCall<F> WhileAlive(const Tracked& owner, F function) {
    return WhileAliveCall<F>(owner.Anchor(), std::move(function));
}

}  // namespace eng
