#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Waits.h"

namespace eng {

class Component;
struct Time;

// The record of one started routine. The scheduler owns it, and through it the
// coroutine frames of the routine and of every routine it awaits.
struct RoutineTask {
    std::uint64_t id = 0;
    Routine root;
    Ref<Component> owner;
    std::coroutine_handle<> leaf;       // the innermost coroutine, where the routine is suspended
    WaitKind waitKind = WaitKind::None;
    std::uint64_t waitSerial = 0;
    std::uint64_t parkedFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// Runs routines: starts them, parks them on their waits and resumes them at
// their point of the frame. Stopping never destroys a coroutine that is
// running: it is marked, and torn down as soon as it suspends or ends.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAllOf(Component& owner);
    bool IsRunning(std::uint64_t id) const { return tasks.contains(id); }
    std::size_t Count() const { return tasks.size(); }

    void Park(RoutineTask& task, std::coroutine_handle<> waiting, WaitKind kind, double seconds,
              std::function<bool()> condition);

    // Step 4: time, next-frame and condition waits.
    void ResumeFrameWaits(const Time& time);
    // Step 5: end-of-frame waits.
    void ResumeEndOfFrame();
    // After the fixed updates of each fixed step.
    void ResumeFixedStep();

    // Stops everything (the runtime going down).
    void Clear();

private:
    struct Parked {
        std::uint64_t id;
        std::uint64_t serial;
    };
    struct Timed {
        double deadline;
        std::uint64_t id;
        std::uint64_t serial;
        bool operator>(const Timed& other) const {
            return deadline != other.deadline ? deadline > other.deadline : id > other.id;
        }
    };
    using TimedQueue = std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>>;

    RoutineTask* Find(std::uint64_t id, std::uint64_t serial);
    void Resume(RoutineTask& task);
    void Retire(std::uint64_t id);
    void ResumeInStartOrder(std::vector<Parked>& due);
    void CollectTimed(TimedQueue& queue, double now, std::vector<Parked>& due);

    std::unordered_map<std::uint64_t, std::unique_ptr<RoutineTask>> tasks;
    std::uint64_t nextId = 1;
    std::uint64_t nextSerial = 1;
    const Time* clock = nullptr;
    TimedQueue scaledWaits;
    TimedQueue realtimeWaits;
    std::vector<Parked> frameWaits;
    std::vector<Parked> conditionWaits;
    std::vector<Parked> endOfFrameWaits;
    std::vector<Parked> fixedStepWaits;

    friend class Runtime;
};

}  // namespace eng
