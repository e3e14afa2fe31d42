#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/anim/StateMachineRunner.h"
#include "engine/object/Component.h"

namespace eng {

class AnimatedProperties;
class AnimatorStateWait;
struct Time;

enum class AnimatorUpdateMode {
    // Advances on the scaled clock: a time scale of 0 freezes it.
    Normal = 0,
    // Advances on the unscaled clock, through pauses.
    UnscaledTime = 1,
};

// Plays a controller (AnimatorController, read from a .controller file) on
// its object: parameters, states with their behaviours, timed events and
// property curves, transitions. Animators advance in step 4 of the frame,
// after routines, in the order they were first enabled.
//
// Life: the animator starts playing when it is enabled on an active object
// and has a controller (the file named by `controllerPath`, loaded as a
// resource, or one given by SetController); it is then initialised. Being
// disabled or deactivated stops it; enabled again, it starts over from its
// default states with its parameters at their defaults. The entry of the
// default states (behaviours' enter, events at time 0) is delivered at its
// first frame step, so code that sets it up right after creating it hears it;
// its state time starts moving from the next frame.
//
// Every animator must have a controller: one without logs an error at its
// first frame, since nothing waiting on it could ever end.
class Animator : public Component, private StateMachineListener {
public:
    Animator();
    ~Animator() override;

    // Serialized: the controller's resource path ("Animations/Card") and the clock.
    std::string controllerPath;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Replaces the controller (null stops it); the behaviours are made anew
    // and, when the animator is enabled on an active object, it starts over.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller.get(); }
    bool IsInitialized() const { return runner.IsRunning(); }

    // --- Parameters ---------------------------------------------------------
    // An unknown name or a parameter of another kind logs a warning naming
    // the animator and changes nothing; getters then answer the kind's default.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // The controller's parameters (empty without a controller).
    const std::vector<AnimatorControllerParameter>& Parameters() const;

    // --- States -------------------------------------------------------------
    int LayerCount() const;
    // An empty info when the animator is not playing or the layer does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;

    // The first behaviour that is a T, over the layers and states in file
    // order, or null. Asking takes the controller (loading it when needed), so
    // it also answers for an animator that has not played yet.
    template <class T>
    T* GetBehaviour();
    template <class T>
    std::vector<T*> GetBehaviours();

    // Operations for `co_await eng::WaitFor(...)`: done at the next entry into
    // (or exit from) the named state of the layer, or as soon as the animator
    // stops playing, is destroyed, or cannot play that state (which logs an
    // error), so the wait always ends. Reached() tells which.
    std::shared_ptr<AnimatorStateWait> WaitForEnter(std::string_view stateName, int layerIndex = 0);
    std::shared_ptr<AnimatorStateWait> WaitForExit(std::string_view stateName, int layerIndex = 0);

    // --- Driven by the animation systems -------------------------------------
    void Advance(const Time& time);
    // Changes each time the animator starts or stops playing.
    std::uint64_t RunSerial() const { return runSerial; }
    const StateMachineRunner& Runner() const { return runner; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct CurveBinding {
        const PropertyCurve* curve = nullptr;
        Ref<SceneObject> object;     // the active flag
        Ref<Component> component;    // any other property
        AnimatedProperties* properties = nullptr;
    };
    using PerState = std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>;

    bool OnStateEnter(std::size_t layer, std::size_t state) override;
    bool OnStateExit(std::size_t layer, std::size_t state) override;
    bool OnEvent(std::size_t layer, std::size_t state, const AnimationEvent& event) override;
    bool OnSample(std::size_t layer, std::size_t state, float stateTime) override;

    bool ResolveController();
    void EnsureBehaviours();
    void Play();
    void StopPlaying();
    void BindCurves();
    bool BindCurve(const AnimatorStateDef& state, const PropertyCurve& curve, CurveBinding& binding);
    bool NotifyBehaviours(std::size_t layer, std::size_t state, bool entering);
    static bool StillPlaying(const std::shared_ptr<LifeAnchor>& anchor, std::uint64_t serial);
    int FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* operation) const;
    std::shared_ptr<AnimatorStateWait> MakeWait(std::string_view stateName, int layerIndex, bool entering);
    std::string Describe() const;

    std::shared_ptr<const AnimatorController> controller;
    bool setByCode = false;
    bool loadFailed = false;
    bool missingReported = false;
    StateMachineRunner runner;
    std::uint64_t runSerial = 0;
    std::uint64_t startFrame = 0;
    bool listed = false;
    const AnimatorController* behavioursOf = nullptr;
    std::vector<PerState> behaviours;                      // [layer][state]
    std::vector<std::vector<std::vector<CurveBinding>>> curves;  // [layer][state]
    std::vector<const AnimationEvent*> reportedEvents;
};

template <class T>
T* Animator::GetBehaviour() {
    EnsureBehaviours();
    for (const PerState& layer : behaviours) {
        for (const auto& state : layer) {
            for (const auto& behaviour : state) {
                if (T* typed = dynamic_cast<T*>(behaviour.get())) return typed;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Animator::GetBehaviours() {
    EnsureBehaviours();
    std::vector<T*> found;
    for (const PerState& layer : behaviours) {
        for (const auto& state : layer) {
            for (const auto& behaviour : state) {
                if (T* typed = dynamic_cast<T*>(behaviour.get())) found.push_back(typed);
            }
        }
    }
    return found;
}

}  // namespace eng
