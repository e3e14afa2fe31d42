#pragma once

#include "engine/object/Tracked.h"

namespace eng {

class Animator;
class AnimatorStateInfo;

// A behaviour attached to a state of a controller: the animator creates one
// of each listed type per state when it takes the controller, by the type's
// registered name (StateBehaviourRegistry), and tells it when the state is
// entered and left. The animator owns its behaviours; hold a Ref to one across
// frames.
class StateMachineBehaviour : public Tracked {
public:
    ~StateMachineBehaviour() override = default;

    // Called when the layer enters the state, before the state's events at
    // time 0; and when it leaves it, before the next state is entered.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace eng
