#pragma once

namespace eng {

// An operation that finishes over several frames (scene load and unload here;
// HTTP requests and the like later). Routines wait for one with
// `co_await eng::WaitFor(operation)`; everything else polls IsDone or
// subscribes to the operation's own completion event.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    // 0 when it starts, 1 when it is done.
    virtual float Progress() const = 0;
};

}  // namespace eng
