/*
 * Detects an entry or exit by comparing the runner's count with the one taken at construction, so
 * a state entered and left between two polls is still noticed.
 */
#include "engine/anim/AnimatorStateWait.h"

#include "engine/anim/Animator.h"

namespace eng {

AnimatorStateWait::AnimatorStateWait(Animator& target, std::size_t layerIndex, std::size_t stateIndex, Kind waitKind)
    : animator(&target), layer(layerIndex), state(stateIndex), kind(waitKind), serial(target.RunSerial()) {
    baseline = Count(target);
}

std::uint64_t AnimatorStateWait::Count(const Animator& target) const {
    const StateMachineRunner& runner = target.Runner();
    return kind == Kind::Enter ? runner.EntryCount(layer, state) : runner.ExitCount(layer, state);
}

bool AnimatorStateWait::IsDone() const {
    if (reached || ended) return true;
    const Animator* target = animator.Get();
    // The serial catches a stop and restart between polls, when the animator is initialised again
    // but the baseline belongs to an earlier run.
    if (target == nullptr || !target->IsInitialized() || target->RunSerial() != serial) {
        ended = true;
        return true;
    }
    reached = Count(*target) > baseline;
    return reached;
}

bool AnimatorStateWait::Reached() const {
    IsDone();
    return reached;
}

}  // namespace eng
