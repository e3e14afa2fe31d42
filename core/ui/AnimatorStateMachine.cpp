/*
 * Registers the state behaviour and its four subclasses by name; the subclasses add no members, so
 * their type is what tells one marked state from another.
 */
#include "core/ui/AnimatorStateMachine.h"

#include "engine/anim/StateBehaviourRegistry.h"

namespace jyr::utils {

void AnimatorStateMachine::Register() {
    eng::StateBehaviourRegistry::Register<AnimatorStateMachine>("AnimatorStateMachine");
    eng::StateBehaviourRegistry::Register<FeedbackStateMachine>("FeedbackStateMachine");
    eng::StateBehaviourRegistry::Register<FeedbackEndStateMachine>("FeedbackEndStateMachine");
    eng::StateBehaviourRegistry::Register<NextPageStateMachine>("NextPageStateMachine");
    eng::StateBehaviourRegistry::Register<BackPageStateMachine>("BackPageStateMachine");
}

}  // namespace jyr::utils
