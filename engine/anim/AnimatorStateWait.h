#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/object/Ref.h"
#include "engine/runtime/AsyncOperation.h"

namespace eng {

class Animator;

// Waits for an animator to enter or leave a state; made by
// Animator::WaitForEnter and WaitForExit and awaited with
// `co_await eng::WaitFor(wait)`. It is done at the next entry (or exit) after
// it was made, or as soon as the animator stops playing (disabled,
// deactivated, destroyed, controller changed); Reached() tells the two apart.
class AnimatorStateWait : public AsyncOperation {
public:
    enum class Kind { Enter, Exit };

    // A wait that is over from the start (the animator cannot play the state).
    AnimatorStateWait() = default;
    AnimatorStateWait(Animator& animator, std::size_t layer, std::size_t state, Kind kind);

    bool IsDone() const override;
    float Progress() const override { return IsDone() ? 1.0f : 0.0f; }
    bool Reached() const;

private:
    std::uint64_t Count(const Animator& animator) const;

    Ref<Animator> animator;
    std::size_t layer = 0;
    std::size_t state = 0;
    Kind kind = Kind::Enter;
    std::uint64_t serial = 0;
    std::uint64_t baseline = 0;
    // Once seen, the outcome stays, whatever becomes of the animator later.
    mutable bool reached = false;
    mutable bool ended = false;
};

}  // namespace eng
