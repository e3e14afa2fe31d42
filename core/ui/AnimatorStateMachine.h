#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/runtime/Event.h"

namespace eng {
class Animator;
class AnimatorStateInfo;
}  // namespace eng

namespace jyr::utils {

// Reports the entry into and the exit from the animation state it is attached
// to. Views find the subclass that marks the state they wait for on their
// animator and subscribe to its end.
class AnimatorStateMachine : public eng::StateMachineBehaviour {
public:
    eng::Event<> OnAnimationStart;
    eng::Event<> OnAnimationEnd;
    eng::Event<eng::Animator&, const eng::AnimatorStateInfo&, int> OnAnimationDetailedStart;
    eng::Event<eng::Animator&, const eng::AnimatorStateInfo&, int> OnAnimationDetailedEnd;

    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo, int layerIndex) override {
        OnAnimationStart.Invoke();
        OnAnimationDetailedStart.Invoke(animator, stateInfo, layerIndex);
    }
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo, int layerIndex) override {
        OnAnimationEnd.Invoke();
        OnAnimationDetailedEnd.Invoke(animator, stateInfo, layerIndex);
    }
    void ResetEventOnAnimationEnd() { OnAnimationEnd.Clear(); }

    // Registers the behaviour and its markers under their class names.
    static void Register();
};

class FeedbackStateMachine : public AnimatorStateMachine {};
class FeedbackEndStateMachine : public AnimatorStateMachine {};
class NextPageStateMachine : public AnimatorStateMachine {};
class BackPageStateMachine : public AnimatorStateMachine {};

}  // namespace jyr::utils
