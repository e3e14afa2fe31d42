#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"

namespace eng {

// What a running state machine tells its animator. Each call returns false
// when the animator stopped during it (it was disabled, destroyed or started
// over), which ends the step at once: the runner then touches nothing more.
class StateMachineListener {
public:
    virtual ~StateMachineListener() = default;
    virtual bool OnStateEnter(std::size_t layer, std::size_t state) = 0;
    virtual bool OnStateExit(std::size_t layer, std::size_t state) = 0;
    virtual bool OnEvent(std::size_t layer, std::size_t state, const AnimationEvent& event) = 0;
    // The state's curves are to be written for this time of the state.
    virtual bool OnSample(std::size_t layer, std::size_t state, float stateTime) = 0;
};

// The evaluation of a controller on a plain clock, one Step per frame with
// the frame's time. For every layer, in order:
//  1. just after Start, the default state is entered (its behaviours' enter,
//     its events at time 0, its curves at time 0);
//  2. the state's time advances by dt × speed; every event whose time is
//     passed fires, in time order (a frame that spans more than a whole loop
//     fires each event once), and the curves are written;
//  3. the first transition that holds is taken: "any state" transitions
//     first, then the state's own, each list in file order; at most one per
//     layer and frame. Its triggers are consumed, the old state is left (its
//     behaviours' exit) and the new one entered at time 0 as in 1.
//
// Exit times: an exit time of 1 or more holds once the normalised time has
// reached it; one below 1 holds in the frame that passes it in any play of the
// state (0.75, 1.75, ...), so a looping state leaves at that point of a loop.
class StateMachineRunner {
public:
    // Starts over with the controller: parameters at their defaults, every
    // layer in its default state at time 0, entry notifications due at the
    // next Step.
    void Start(std::shared_ptr<const AnimatorController> controller);
    void Stop();
    bool IsRunning() const { return controller != nullptr; }

    // False when a listener call reported that the animator stopped.
    bool Step(float dt, StateMachineListener& listener);

    const AnimatorController* Controller() const { return controller.get(); }
    const std::shared_ptr<const AnimatorController>& SharedController() const { return controller; }
    AnimatorParameters& Parameters() { return parameters; }
    const AnimatorParameters& Parameters() const { return parameters; }

    std::size_t LayerCount() const { return layers.size(); }
    std::size_t CurrentState(std::size_t layer) const { return layers[layer].state; }
    // Seconds of state time since the state was entered (speed applied).
    double StateTime(std::size_t layer) const { return layers[layer].time; }
    // StateTime over the state's length: 1 at the end of the first play,
    // growing on (the integer part counts the plays).
    double NormalizedTime(std::size_t layer) const;

    // How many times each state of a layer has been entered and left since
    // Start, for waits that end at the next entry or exit.
    std::uint64_t EntryCount(std::size_t layer, std::size_t state) const { return layers[layer].entries[state]; }
    std::uint64_t ExitCount(std::size_t layer, std::size_t state) const { return layers[layer].exits[state]; }

private:
    struct Layer {
        std::size_t state = 0;
        double time = 0.0;
        bool entryPending = true;
        std::vector<std::uint64_t> entries;
        std::vector<std::uint64_t> exits;
    };

    bool StepLayer(std::size_t index, float dt, StateMachineListener& listener);
    bool Enter(std::size_t index, StateMachineListener& listener);
    bool FireEvents(std::size_t index, double from, double to, StateMachineListener& listener);
    const AnimatorTransition* FindTransition(std::size_t index, double previousTime) const;
    bool ExitTimeHolds(const AnimatorTransition& transition, const AnimatorStateDef& state, double previousTime,
                       double time) const;

    std::shared_ptr<const AnimatorController> controller;
    AnimatorParameters parameters;
    std::vector<Layer> layers;
};

}  // namespace eng
