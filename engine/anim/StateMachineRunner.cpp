/*
 * Advances each layer of a controller through its states and reports what happens to a listener.
 * Step runs StepLayer per layer, which enters a pending state, moves the time on, fires events,
 * samples, then looks for one transition. Listener calls may stop or restart the runner, which
 * empties or rebuilds the layers, so a false result must be passed up before any layer is read
 * again.
 */
#include "engine/anim/StateMachineRunner.h"

#include <algorithm>
#include <cmath>

namespace eng {

void StateMachineRunner::Start(std::shared_ptr<const AnimatorController> started) {
    controller = std::move(started);
    // Clearing first makes the resize build fresh layers, with time 0 and the entry pending, even
    // when the layer count is unchanged.
    layers.clear();
    if (!controller) return;
    parameters.Reset(*controller);
    layers.resize(controller->layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const AnimatorLayerDef& def = controller->layers[i];
        layers[i].state = def.defaultState;
        layers[i].entries.assign(def.states.size(), 0);
        layers[i].exits.assign(def.states.size(), 0);
    }
}

void StateMachineRunner::Stop() {
    controller.reset();
    layers.clear();
}

// Needs a running controller. The layer's time is never wrapped, so time 5 in a state of length 2
// gives 2.5.
double StateMachineRunner::NormalizedTime(std::size_t layer) const {
    const AnimatorStateDef& state = controller->layers[layer].states[layers[layer].state];
    return layers[layer].time / state.length;
}

bool StateMachineRunner::Step(float dt, StateMachineListener& listener) {
    if (!controller) return true;
    // NOTE: hold the controller for the whole step; a listener that swaps the
    // animator's controller reports a stop, but the running code still reads
    // the old one until it returns.
    const std::shared_ptr<const AnimatorController> held = controller;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!StepLayer(i, dt, listener)) return false;
    }
    return true;
}

bool StateMachineRunner::StepLayer(std::size_t index, float dt, StateMachineListener& listener) {
    // The first step both enters the default state and advances it by dt; a state entered through
    // a transition stays at time 0 until the next step.
    if (layers[index].entryPending && !Enter(index, listener)) return false;

    Layer& layer = layers[index];
    const AnimatorStateDef& state = controller->layers[index].states[layer.state];
    const double previous = layer.time;
    layer.time += static_cast<double>(dt) * state.speed;
    const double now = layer.time;
    const std::size_t stateIndex = layer.state;
    if (!FireEvents(index, previous, now, listener)) return false;
    if (!listener.OnSample(index, stateIndex, static_cast<float>(now))) return false;

    // The search follows the listener calls, so a parameter set by an event handler can start a
    // transition in this same step.
    const AnimatorTransition* transition = FindTransition(index, previous);
    if (transition == nullptr) return true;
    // Consumed before the exit and entry calls, so a trigger set again during them is not cleared
    // by this transition.
    parameters.ConsumeTriggers(*controller, *transition);
    ++layers[index].exits[stateIndex];
    if (!listener.OnStateExit(index, stateIndex)) return false;
    Layer& left = layers[index];
    left.state = transition->destination;
    left.time = 0.0;
    return Enter(index, listener);
}

bool StateMachineRunner::Enter(std::size_t index, StateMachineListener& listener) {
    Layer& layer = layers[index];
    layer.entryPending = false;
    const std::size_t stateIndex = layer.state;
    ++layer.entries[stateIndex];
    if (!listener.OnStateEnter(index, stateIndex)) return false;
    // Events at time 0 belong to the entry; later frames fire the events in
    // (previous, now], which never holds 0 again before a loop.
    const AnimatorStateDef& state = controller->layers[index].states[stateIndex];
    // Stopping at the first later event relies on the events being sorted by time.
    for (const AnimationEvent& event : state.events) {
        if (event.time > 0.0f) break;
        if (!listener.OnEvent(index, stateIndex, event)) return false;
    }
    return listener.OnSample(index, stateIndex, 0.0f);
}

bool StateMachineRunner::FireEvents(std::size_t index, double from, double to, StateMachineListener& listener) {
    const std::size_t stateIndex = layers[index].state;
    const AnimatorStateDef& state = controller->layers[index].states[stateIndex];
    // A step of zero or negative length fires nothing.
    if (state.events.empty() || to <= from) return true;
    struct Due {
        double at;
        const AnimationEvent* event;
    };
    std::vector<Due> due;
    for (const AnimationEvent& event : state.events) {
        if (!state.loop) {
            if (from < event.time && event.time <= to) due.push_back({event.time, &event});
            continue;
        }
        // The last play whose copy of the event is at or before `to`.
        const double play = std::floor((to - event.time) / state.length);
        // With length 1, a step from 0.9 to 2.5 takes an event at 0.4 from play 2, at 2.4; its
        // copy at 1.4 is dropped. An event at 0.95 comes from play 1, at 1.95, and so fires first,
        // which is why the list is sorted.
        const double at = play * state.length + event.time;
        if (play >= 0.0 && at > from) due.push_back({at, &event});
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    for (const Due& entry : due) {
        if (!listener.OnEvent(index, stateIndex, *entry.event)) return false;
    }
    return true;
}

bool StateMachineRunner::ExitTimeHolds(const AnimatorTransition& transition, const AnimatorStateDef& state,
                                       double previousTime, double time) const {
    if (!transition.hasExitTime) return true;
    const double before = previousTime / state.length;
    const double now = time / state.length;
    if (transition.exitTime >= 1.0f) return now >= transition.exitTime;
    // Finds the latest play whose exit point has been reached. For exit time 0.75, a step from 1.7
    // to 1.8 gives play 1, and 1.75 lies past 1.7, so it holds; from 1.8 to 1.9 it no longer does.
    // Conditions not met in that one step wait for the next play.
    const double play = std::floor(now - transition.exitTime);
    return play >= 0.0 && play + transition.exitTime > before;
}

const AnimatorTransition* StateMachineRunner::FindTransition(std::size_t index, double previousTime) const {
    const Layer& layer = layers[index];
    const AnimatorLayerDef& def = controller->layers[index];
    const AnimatorStateDef& state = def.states[layer.state];
    for (const AnimatorTransition& transition : def.anyStateTransitions) {
        // Without this skip, a bool condition that stays true would restart the state on every
        // step.
        if (transition.destination == layer.state && !transition.canTransitionToSelf) continue;
        if (ExitTimeHolds(transition, state, previousTime, layer.time) && parameters.Holds(transition)) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition : state.transitions) {
        if (ExitTimeHolds(transition, state, previousTime, layer.time) && parameters.Holds(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

}  // namespace eng
