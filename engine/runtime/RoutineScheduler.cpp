/*
 * Runs coroutines piece by piece between their waits. Start records a routine as a task and runs
 * it to its first suspension; ParkRoutine leads to Park, which files the task's id and a fresh
 * serial under the kind of wait. The frame passes collect the entries that are due and hand them
 * to Resume, which continues the task at its leaf, the innermost coroutine. Retire drops the
 * record, and the coroutine frames with it, once the routine has ended or been stopped.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/object/Component.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace eng {

namespace {
// Scaled time is a running sum of frame times; a 0.5 s wait over five 0.1 s
// frames must not miss its frame by a rounding error.
constexpr double TIME_TOLERANCE = 1e-7;
}  // namespace

// --- Routine's coroutine glue ------------------------------------------------

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    // An inner routine that ends passes control straight to the one awaiting it, which becomes the
    // leaf. With no outer level, or after a stop request, the task is marked finished and control
    // returns to Resume, which retires it.
    promise_type& promise = finished.promise();
    RoutineTask* task = promise.task;
    if (promise.continuation && task != nullptr && !task->stopRequested) {
        task->leaf = promise.continuation;
        return promise.continuation;
    }
    if (task != nullptr) task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
    promise_type& innerPromise = inner.promise();
    // The inner routine shares the outer one's task, so its waits park the same record under the
    // same id. Returning its handle starts it at once.
    innerPromise.task = outer.promise().task;
    innerPromise.continuation = outer;
    if (innerPromise.task != nullptr) innerPromise.task->leaf = inner;
    return inner;
}

// The coroutine goes on to its final suspend after this, where the stop mark keeps FinalAwaiter
// from resuming the outer level.
void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Console::Error("Routine stopped by an exception: " + what);
    // The whole routine ends, outer levels included: they expect the inner
    // one to have done its work.
    if (task != nullptr) task->stopRequested = true;
}

void ParkRoutine(Routine::Handle waiting, WaitKind kind, double seconds, std::function<bool()> condition) {
    RoutineTask* task = waiting.promise().task;
    if (task == nullptr) return;
    Runtime::Get().Routines().Park(*task, waiting, kind, seconds, std::move(condition));
}

// --- Scheduler ---------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId++;
    task->owner = Ref<Component>(owner);
    task->root = std::move(routine);
    task->root.GetHandle().promise().task = task.get();
    task->leaf = task->root.GetHandle();
    RoutineTask& started = *task;
    // The id is copied because Resume may retire the task and free the record. Both the map and
    // the owner must know the task by then, since its first segment may already stop it.
    const std::uint64_t id = started.id;
    tasks.emplace(id, std::move(task));
    owner.routineIds.push_back(id);
    Resume(started);
    return RoutineHandle{id};
}

void RoutineScheduler::Park(RoutineTask& task, std::coroutine_handle<> waiting, WaitKind kind, double seconds,
                            std::function<bool()> condition) {
    task.leaf = waiting;
    task.waitKind = kind;
    // A new serial for each wait makes entries of earlier waits stale: Find accepts only the
    // current one.
    task.waitSerial = nextSerial++;
    task.parkedFrame = clock ? clock->frameCount : 0;
    task.condition = std::move(condition);
    const Parked parked{task.id, task.waitSerial};
    switch (kind) {
        case WaitKind::ScaledSeconds:
            // The deadline is absolute: a 0.5 s wait parked at time 2.0 is due at 2.5.
            scaledWaits.push({(clock ? clock->time : 0.0) + seconds, task.id, task.waitSerial});
            break;
        case WaitKind::RealtimeSeconds:
            realtimeWaits.push({(clock ? clock->unscaledTime : 0.0) + seconds, task.id, task.waitSerial});
            break;
        case WaitKind::NextFrame: frameWaits.push_back(parked); break;
        case WaitKind::Condition: conditionWaits.push_back(parked); break;
        case WaitKind::EndOfFrame: endOfFrameWaits.push_back(parked); break;
        case WaitKind::FixedStep: fixedStepWaits.push_back(parked); break;
        case WaitKind::None: break;
    }
}

RoutineTask* RoutineScheduler::Find(std::uint64_t id, std::uint64_t serial) {
    auto found = tasks.find(id);
    if (found == tasks.end() || found->second->waitSerial != serial) return nullptr;
    return found->second.get();
}

void RoutineScheduler::Resume(RoutineTask& task) {
    const std::uint64_t id = task.id;
    task.waitKind = WaitKind::None;
    task.condition = nullptr;
    task.running = true;
    task.leaf.resume();
    // NOTE: the task record is still ours: Stop only marks a running task.
    task.running = false;
    // Covers a routine that ended, one stopped during its own segment, and one whose owner is
    // gone.
    if (task.finished || task.stopRequested || !task.owner) Retire(id);
}

void RoutineScheduler::Retire(std::uint64_t id) {
    auto found = tasks.find(id);
    if (found == tasks.end()) return;
    // The record leaves the map and the owner's list before the frames are destroyed, so
    // destructors of the routine's locals that call back in no longer find it.
    std::unique_ptr<RoutineTask> task = std::move(found->second);
    tasks.erase(found);
    if (Component* owner = task->owner.Get()) {
        auto& ids = owner->routineIds;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    // Destroying the root frame destroys the frames of the routines it awaits.
    task.reset();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    auto found = tasks.find(id);
    if (found == tasks.end()) return;
    // A coroutine that is executing must not be destroyed, so it runs on to its next suspension
    // and Resume retires it there.
    if (found->second->running) {
        found->second->stopRequested = true;
        return;
    }
    Retire(id);
}

void RoutineScheduler::StopAllOf(Component& owner) {
    // The ids are moved out first because Retire erases from the owner's list, which would upset
    // this loop. A running task is put back, as it is retired later.
    std::vector<std::uint64_t> ids = std::move(owner.routineIds);
    owner.routineIds.clear();
    for (std::uint64_t id : ids) {
        auto found = tasks.find(id);
        if (found == tasks.end()) continue;
        if (found->second->running) {
            found->second->stopRequested = true;
            owner.routineIds.push_back(id);
        } else {
            found->second->owner.Reset();
            Retire(id);
        }
    }
}

void RoutineScheduler::ResumeInStartOrder(std::vector<Parked>& due) {
    // Ids grow with each start, so sorting by id gives start order whichever list an entry came
    // from.
    std::sort(due.begin(), due.end(), [](const Parked& a, const Parked& b) { return a.id < b.id; });
    for (const Parked& parked : due) {
        // Looked up at its turn, since a routine resumed earlier in this loop may have stopped
        // this one.
        if (RoutineTask* task = Find(parked.id, parked.serial)) Resume(*task);
    }
}

void RoutineScheduler::CollectTimed(TimedQueue& queue, double now, std::vector<Parked>& due) {
    while (!queue.empty() && queue.top().deadline <= now + TIME_TOLERANCE) {
        const Timed top = queue.top();
        queue.pop();
        if (Find(top.id, top.serial) != nullptr) due.push_back({top.id, top.serial});
    }
}

void RoutineScheduler::ResumeFrameWaits(const Time& time) {
    std::vector<Parked> due;
    // Timed waits have no parked-frame test: a zero-second wait parked in Update is due in this
    // same frame's pass.
    CollectTimed(scaledWaits, time.time, due);
    CollectTimed(realtimeWaits, time.unscaledTime, due);

    std::vector<Parked> stillWaiting;
    for (const Parked& parked : frameWaits) {
        RoutineTask* task = Find(parked.id, parked.serial);
        if (task == nullptr) continue;
        // A wait parked in frame 7 before this pass stays until frame 8.
        if (task->parkedFrame < time.frameCount) {
            due.push_back(parked);
        } else {
            stillWaiting.push_back(parked);
        }
    }
    frameWaits.swap(stillWaiting);

    // NOTE: a condition may itself start routines that park here, so the pass
    // runs over the list taken aside and keeps whatever was added meanwhile.
    std::vector<Parked> checking;
    checking.swap(conditionWaits);
    // After the swap above this still holds the old frame waits, which must not leak into the
    // condition list.
    stillWaiting.clear();
    for (const Parked& parked : checking) {
        RoutineTask* task = Find(parked.id, parked.serial);
        if (task == nullptr) continue;
        // The frame test comes first, so a condition is not called in the frame that parked it. A
        // missing condition counts as met. Conditions are tested before any routine resumes, so
        // what a resumed routine changes is seen next frame.
        if (task->parkedFrame < time.frameCount && (!task->condition || task->condition())) {
            due.push_back(parked);
        } else {
            stillWaiting.push_back(parked);
        }
    }
    stillWaiting.insert(stillWaiting.end(), conditionWaits.begin(), conditionWaits.end());
    conditionWaits.swap(stillWaiting);

    ResumeInStartOrder(due);
}

void RoutineScheduler::ResumeEndOfFrame() {
    std::vector<Parked> due;
    // Emptying the list first means a routine that parks here again waits for the next call
    // instead of being resumed twice.
    due.swap(endOfFrameWaits);
    ResumeInStartOrder(due);
}

void RoutineScheduler::ResumeFixedStep() {
    // With three fixed steps in one frame, a routine that waits for a step in a loop resumes three
    // times, once per step.
    std::vector<Parked> due;
    due.swap(fixedStepWaits);
    ResumeInStartOrder(due);
}

void RoutineScheduler::Clear() {
    while (!tasks.empty()) Retire(tasks.begin()->first);
    // Entries left in the queues name retired tasks. The id counter is not reset, so an old handle
    // cannot match a routine started later.
    scaledWaits = {};
    realtimeWaits = {};
    frameWaits.clear();
    conditionWaits.clear();
    endOfFrameWaits.clear();
    fixedStepWaits.clear();
}

}  // namespace eng
