#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace eng {

struct RoutineTask;

// Identifies one started routine, for StopCoroutine and IsRoutineRunning.
// An empty handle (id 0) names nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A cooperative routine: a C++20 coroutine run by the frame loop on the main
// thread. Write it as a function returning `eng::Routine` that uses
// `co_await` on the waits of engine/runtime/Waits.h or on another Routine:
//
//     eng::Routine Blink(float seconds) {
//         co_await eng::WaitForSeconds(seconds);
//         ...
//     }
//     StartCoroutine(Blink(0.5f));
//
// A Routine does nothing until it is handed to `Component::StartCoroutine`,
// which runs its first segment at once; hence [[nodiscard]]: a Routine that is
// created and dropped never runs. Awaiting a Routine from inside another runs
// it as part of the outer one (same owner, same handle); the outer resumes
// when the inner ends.
class [[nodiscard]] Routine {
public:
    struct FinalAwaiter;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    // Awaiting a routine from another one.
    struct NestedAwaiter {
        Handle inner;
        bool await_ready() noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume() noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle}; }

    bool IsValid() const { return static_cast<bool>(handle); }
    Handle GetHandle() const { return handle; }

private:
    explicit Routine(Handle owned) : handle(owned) {}
    void Release() {
        if (handle) handle.destroy();
        handle = {};
    }

    Handle handle;
};

inline Routine::FinalAwaiter Routine::promise_type::final_suspend() noexcept { return {}; }

}  // namespace eng
