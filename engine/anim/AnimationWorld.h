#pragma once

#include <memory>
#include <vector>

#include "engine/anim/TweenRunner.h"
#include "engine/object/Ref.h"

namespace eng {

class Animator;
class Runtime;

// The frame-driven animation of one runtime: its animators, then its tweens,
// advanced in that order at the Animation stage of the frame hooks (step 4,
// after routines).
//
// It installs itself on first use, so no program or test has to remember to;
// the frame hook owns it, so it ends with its runtime.
class AnimationWorld {
public:
    // The world of the runtime, made and hooked into its frame loop on first use.
    static AnimationWorld& For(Runtime& runtime);
    // The world of the current runtime when one has been made, else null.
    static std::shared_ptr<AnimationWorld> Existing();

    void AddAnimator(Animator& animator);
    std::size_t AnimatorCount() const;
    TweenRunner& Tweens() { return tweens; }

    void Advance(Runtime& runtime);

private:
    std::vector<Ref<Animator>> animators;
    TweenRunner tweens;
};

}  // namespace eng
