// Animators advancing per frame: 500 objects, each with an animator playing a
// looping state that writes an alpha and a colour curve, and, in the second
// case, switching state every frame (a transition, a behaviour's exit and
// enter, and a timed event each time).
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ControllerReader.h"
#include "engine/anim/StateBehaviourRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"

namespace {

// The type "Counter", the method "Tick" and the curve names "alpha" and "color" must match what is
// registered and handled below. "Flip" leads out of both states, so setting it again and again
// alternates between Idle and Show; while it is never set, Idle loops and its two curves are the
// whole load.
constexpr const char* CONTROLLER = R"(
<controller>
  <parameter name="Flip" type="trigger"/>
  <layer name="Base Layer" default="Idle">
    <state name="Idle" length="1" loop="true">
      <curve property="alpha"><key time="0" value="0"/><key time="0.5" value="1"/><key time="1" value="0"/></curve>
      <curve property="color" kind="color"><key time="0" value="1 1 1 1"/><key time="1" value="1 0 0 1"/></curve>
      <transition to="Show"><condition parameter="Flip" mode="if"/></transition>
    </state>
    <state name="Show" length="1" loop="true">
      <behaviour type="Counter"/>
      <event time="0" method="Tick"/>
      <curve property="alpha"><key time="0" value="1"/></curve>
      <transition to="Idle"><condition parameter="Flip" mode="if"/></transition>
    </state>
  </layer>
</controller>)";

// Stands in for a real animated component: it receives the curves' values by name and is the
// target of the "Tick" event.
struct Fader : eng::Component, eng::AnimatedProperties {
    float alpha = 1.0f;
    eng::Color color;
    int ticks = 0;
    void Tick() { ++ticks; }
    // Returns false and leaves `value` untouched for a name it does not hold.
    bool GetAnimatedProperty(std::string_view name, eng::PropertyValue& value) const override {
        if (name == "alpha") value = alpha;
        else if (name == "color") value = color;
        else return false;
        return true;
    }
    // The value must hold the type the name calls for, because std::get throws on another
    // alternative; the controller therefore marks its colour curve with kind="color".
    bool SetAnimatedProperty(std::string_view name, const eng::PropertyValue& value) override {
        if (name == "alpha") alpha = std::get<float>(value);
        else if (name == "color") color = std::get<eng::Color>(value);
        else return false;
        return true;
    }
};

struct Counter : eng::StateMachineBehaviour {
    int exits = 0;
    void OnStateExit(eng::Animator&, const eng::AnimatorStateInfo&, int) override { ++exits; }
};

// Yields null when the text cannot be read as a controller. The XML document lives only for the
// duration of this call.
std::shared_ptr<const eng::AnimatorController> Controller() {
    pugi::xml_document document;
    document.load_string(CONTROLLER);
    return eng::ReadController(document, "bench.controller").ValueOr(nullptr);
}

void RunAnimators(benchmark::State& state, bool flipEveryFrame) {
    // Drops console lines, so that writing them does not become part of the measured time.
    eng::Console::SetSink([](const eng::ConsoleLine&) {});
    eng::StateBehaviourRegistry::Register<Counter>("Counter");
    eng::AnimationEventMethods::Register("Tick", &Fader::Tick);
    eng::Runtime runtime;
    // The XML is read once and the one controller is shared by the animators, so parsing stays out
    // of the timed loop.
    const auto controller = Controller();
    const auto count = static_cast<int>(state.range(0));
    std::vector<eng::Animator*> animators;
    for (int i = 0; i < count; ++i) {
        eng::SceneObject& object = eng::CreateObject("Animated");
        object.AddComponent<Fader>();
        eng::Animator& animator = object.AddComponent<eng::Animator>();
        animator.SetController(controller);
        animators.push_back(&animator);
    }
    // One frame runs before the timing, so that first-frame work is not counted in the loop.
    runtime.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        // Setting the triggers is part of the timed work in the switching case.
        if (flipEveryFrame) {
            for (eng::Animator* animator : animators) animator->SetTrigger("Flip");
        }
        runtime.Tick(1.0f / 60.0f);
    }
    state.counters["animators"] = count;
    // A rate divides the total by the elapsed seconds and the inversion turns it into time per
    // animator and frame. With 500 animators and 1000 iterations in one second, 500,000 updates
    // give 2 microseconds each.
    state.counters["per_animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The registrations and the sink are reached through static calls and outlive this function,
    // which the library may run several times, so each run puts them back.
    eng::StateBehaviourRegistry::Reset();
    eng::AnimationEventMethods::Reset();
    eng::Console::Reset();
}

void BM_AnimatorsPlayingCurves(benchmark::State& state) { RunAnimators(state, false); }
// The argument 500 arrives as state.range(0), the number of animated objects.
BENCHMARK(BM_AnimatorsPlayingCurves)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_AnimatorsSwitchingStateEveryFrame(benchmark::State& state) { RunAnimators(state, true); }
BENCHMARK(BM_AnimatorsSwitchingStateEveryFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
