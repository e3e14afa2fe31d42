/*
 * Plays an AnimatorController on a scene object. Enabling lists the animator once with the
 * runtime's AnimationWorld and starts a run: the controller is resolved, behaviours are created,
 * curves are bound and the runner starts. Advance then steps the runner, passing the animator as
 * the listener whose callbacks reach behaviours, component methods and animated properties. Those
 * calls can run game code that stops, restarts or destroys the animator, so the callbacks check a
 * life anchor and the run serial afterwards and return false once their run is over. Parameter
 * values and state information can be read only while the runner is running.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/AnimationWorld.h"
#include "engine/anim/AnimatorStateWait.h"
#include "engine/anim/StateBehaviourRegistry.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace eng {

namespace {

// The names serve the warnings of FindParameter. The return after the switch covers a value that
// is none of the enumerators.
const char* KindName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Float:
            return "float";
    }
    return "?";
}

const char* KindName(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::Float:
            return "float";
        case PropertyKind::Vector:
            return "vector";
        case PropertyKind::Color:
            return "color";
    }
    return "?";
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

std::string Animator::Describe() const { return "Animator on '" + Object().GetFullPath() + "'"; }

// --- Life --------------------------------------------------------------------

void Animator::OnEnable() {
    // The flag stays set through disabling, because the world keeps its entry and Advance skips an
    // inactive animator. Listing it again would advance it twice in one frame.
    if (!listed) {
        AnimationWorld::For(Runtime::Get()).AddAnimator(*this);
        listed = true;
    }
    Play();
}

void Animator::OnDisable() { StopPlaying(); }

// A controller given here replaces the one named by controllerPath for good: setByCode stops
// ResolveController from loading the path, even when the replacement is null. An active animator
// starts the new controller at once, an inactive one when it is next enabled.
void Animator::SetController(std::shared_ptr<const AnimatorController> replacement) {
    controller = std::move(replacement);
    setByCode = true;
    loadFailed = false;
    // Behaviours and curve bindings belong to the old controller, and the bindings point into its
    // data. Clearing behavioursOf as well forces new behaviours even if the same controller is set
    // again.
    behaviours.clear();
    behavioursOf = nullptr;
    curves.clear();
    StopPlaying();
    if (IsActiveAndEnabled()) Play();
}

// Loads the controller on first need and keeps it. A failed load is remembered, so the path is
// tried and reported once rather than at every enable. With no path, or a null controller set by
// code, it answers false without a message.
bool Animator::ResolveController() {
    if (controller) return true;
    if (setByCode || controllerPath.empty() || loadFailed) return false;
    controller = Runtime::Get().GetResources().Load<AnimatorController>(controllerPath);
    if (!controller) {
        loadFailed = true;
        Console::Error(Describe() + ": the controller '" + controllerPath +
                       "' cannot be loaded, so the animator plays nothing");
        return false;
    }
    return true;
}

void Animator::Play() {
    if (!ResolveController()) return;
    // Both tables are sized to the controller's layers and states before the runner starts, since
    // the callbacks look them up by layer and state index.
    EnsureBehaviours();
    BindCurves();
    runner.Start(controller);
    ++runSerial;
    // Advance compares the frame count with this. A run started in frame 120 takes a step of zero
    // if advanced in frame 120, and its first full step in frame 121.
    startFrame = Runtime::Get().time.frameCount;
}

void Animator::StopPlaying() {
    // The serial moves only when a run really ends, so stopping an idle animator changes nothing.
    if (!runner.IsRunning()) return;
    runner.Stop();
    ++runSerial;
}

void Animator::Advance(const Time& time) {
    if (!IsActiveAndEnabled()) return;
    if (!runner.IsRunning()) {
        // Said once per animator. A failed load is left out because ResolveController has already
        // reported it.
        if (!missingReported && !controller && !loadFailed) {
            missingReported = true;
            Console::Error(Describe() +
                           " has no controller: it plays nothing, and nothing that waits for one of its states can end");
        }
        return;
    }
    // Normal mode skips the step altogether while time stands still, rather than taking a step of
    // zero. The other update mode goes on with unscaled time.
    if (updateMode == AnimatorUpdateMode::Normal && time.timeScale <= 0.0f) return;
    float dt = updateMode == AnimatorUpdateMode::Normal ? time.deltaTime : time.unscaledDeltaTime;
    // The frame that started it has already run part of its course.
    if (time.frameCount <= startFrame) dt = 0.0f;
    // NOTE: nothing may follow this call: the animator can be destroyed by
    // what the step calls.
    runner.Step(dt, *this);
}

bool Animator::StillPlaying(const std::shared_ptr<LifeAnchor>& anchor, std::uint64_t serial) {
    // NOTE: static, and reached through the anchor: after user code ran, the
    // animator may be gone, and not even a member call may touch it then.
    if (anchor->target == nullptr) return false;
    // The anchor holds its target as a base type, so the cast goes down through Component. It is
    // valid because the callers pass only the anchor of an Animator.
    const auto* self = static_cast<const Animator*>(static_cast<const Component*>(anchor->target));
    return self->runSerial == serial && self->IsActiveAndEnabled();
}

// --- Behaviours and curves ----------------------------------------------------

void Animator::EnsureBehaviours() {
    // Behaviours are made once per controller and kept over disabling and enabling, so what they
    // store in their members carries over from one run to the next.
    if (!ResolveController() || behavioursOf == controller.get()) return;
    behavioursOf = controller.get();
    // Indexed by layer, then state. A state that lists no behaviours keeps an empty list, which
    // lets NotifyBehaviours return early.
    behaviours.assign(controller->layers.size(), {});
    for (std::size_t l = 0; l < controller->layers.size(); ++l) {
        const AnimatorLayerDef& layer = controller->layers[l];
        behaviours[l].resize(layer.states.size());
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            for (const std::string& type : layer.states[s].behaviours) {
                std::shared_ptr<StateMachineBehaviour> created = StateBehaviourRegistry::Create(type);
                // An unknown type costs only itself: the state's other behaviours are still
                // created, in the order the controller lists them.
                if (!created) {
                    Console::Error(Describe() + ": the state '" + layer.states[s].fullPath + "' of '" +
                                   controller->source + "' lists the behaviour '" + type +
                                   "', which is no registered behaviour type; it is left out");
                    continue;
                }
                behaviours[l][s].push_back(std::move(created));
            }
        }
    }
}

// Unlike behaviours, curves are bound anew at every Play, so children and components added or
// removed between runs are taken into account. A curve that cannot be bound is left out and the
// others still play.
void Animator::BindCurves() {
    curves.assign(controller->layers.size(), {});
    for (std::size_t l = 0; l < controller->layers.size(); ++l) {
        const AnimatorLayerDef& layer = controller->layers[l];
        curves[l].resize(layer.states.size());
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            for (const PropertyCurve& curve : layer.states[s].curves) {
                CurveBinding binding;
                if (BindCurve(layer.states[s], curve, binding)) curves[l][s].push_back(std::move(binding));
            }
        }
    }
}

// Finds what a curve drives. An empty path means the animator's own object. An active-flag curve
// binds to the object itself; any other binds to the first component, in component order, that has
// the property with the right kind. For a float curve "alpha" with no component name, an image
// exposing only "color" is passed over and a canvas group exposing "alpha" is bound.
bool Animator::BindCurve(const AnimatorStateDef& state, const PropertyCurve& curve, CurveBinding& binding) {
    const std::string where = Describe() + ": the curve '" + curve.property + "' of the state '" + state.fullPath + "'";
    SceneObject* target = curve.path.empty() ? &Object() : Object().FindChild(curve.path);
    if (target == nullptr) {
        Console::Error(where + " names the child '" + curve.path + "', which is not there; the curve is left out");
        return false;
    }
    // Points into the controller's own data, so a binding must not be used after its controller is
    // gone.
    binding.curve = &curve;
    if (curve.IsActiveFlag()) {
        binding.object = Ref<SceneObject>(target);
        return true;
    }
    for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* component = target->GetComponentAt(i);
        // Without a component name, components of all types are candidates. With one, the
        // registered type name must be equal, so a derived type under another name does not match.
        if (!curve.component.empty()) {
            const ComponentType* type = component->Type();
            if (type == nullptr || type->name != curve.component) continue;
        }
        // AnimatedProperties is a separate base class, unrelated to Component, so only a dynamic
        // cast can cross from one to the other.
        auto* properties = dynamic_cast<AnimatedProperties*>(component);
        PropertyValue value;
        if (properties == nullptr || !properties->GetAnimatedProperty(curve.property, value)) continue;
        // A property of the right name but another kind does not end the search, since a later
        // component may still fit.
        if (KindOf(value) != curve.kind) continue;
        // The two are kept together: the Ref tells whether the component still lives, and the
        // plain interface pointer may be used only after that test.
        binding.component = Ref<Component>(component);
        binding.properties = properties;
        return true;
    }
    Console::Error(where + " finds no " + (curve.component.empty() ? "component" : "'" + curve.component + "'") +
                   " with a " + KindName(curve.kind) + " property '" + curve.property + "' on '" +
                   target->GetFullPath() + "'; the curve is left out");
    return false;
}

// --- Listener ---------------------------------------------------------------------

bool Animator::NotifyBehaviours(std::size_t layer, std::size_t state, bool entering) {
    if (layer >= behaviours.size() || state >= behaviours[layer].size() || behaviours[layer][state].empty()) return true;
    // A copy, so each behaviour outlives its own call even when the call
    // destroys the animator.
    const std::vector<std::shared_ptr<StateMachineBehaviour>> list = behaviours[layer][state];
    // Taken once before the first call, so all behaviours in the list receive the same snapshot,
    // whatever an earlier one changes.
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(static_cast<int>(layer));
    const std::shared_ptr<LifeAnchor> anchor = Anchor();
    const std::uint64_t serial = runSerial;
    for (const auto& behaviour : list) {
        if (entering) {
            behaviour->OnStateEnter(*this, info, static_cast<int>(layer));
        } else {
            behaviour->OnStateExit(*this, info, static_cast<int>(layer));
        }
        // When this fails, the animator may be destroyed, so the method returns without touching a
        // member. The list and the anchor are locals and remain valid.
        if (!StillPlaying(anchor, serial)) return false;
    }
    return true;
}

bool Animator::OnStateEnter(std::size_t layer, std::size_t state) { return NotifyBehaviours(layer, state, true); }

bool Animator::OnStateExit(std::size_t layer, std::size_t state) { return NotifyBehaviours(layer, state, false); }

bool Animator::OnEvent(std::size_t layer, std::size_t state, const AnimationEvent& event) {
    const std::shared_ptr<LifeAnchor> anchor = Anchor();
    const std::uint64_t serial = runSerial;
    const std::size_t calls = AnimationEventMethods::Invoke(Object(), event);
    // Must come before the members are read below, as the methods just called may have destroyed
    // the animator. The call count is a local.
    if (!StillPlaying(anchor, serial)) return false;
    if (calls == 0 && std::find(reportedEvents.begin(), reportedEvents.end(), &event) == reportedEvents.end()) {
        // Once per event, not at every loop of the state.
        reportedEvents.push_back(&event);
        Console::Error(Describe() + ": the event '" + event.method + "' of the state '" +
                       controller->layers[layer].states[state].fullPath +
                       "' finds no component with a method of that name on the object");
    }
    return true;
}

bool Animator::OnSample(std::size_t layer, std::size_t state, float stateTime) {
    // Most states animate nothing: they need neither the time nor the anchor.
    if (layer >= curves.size() || state >= curves[layer].size() || curves[layer][state].empty()) return true;
    const AnimatorStateDef& def = controller->layers[layer].states[state];
    // A looping state wraps its time and any other holds its end. With a length of 2, a state time
    // of 5 gives 1 when looping and 2 when not.
    const float time = def.loop ? std::fmod(stateTime, def.length) : std::min(stateTime, def.length);
    const std::shared_ptr<LifeAnchor> anchor = Anchor();
    const std::uint64_t serial = runSerial;
    for (std::size_t i = 0; i < curves[layer][state].size(); ++i) {
        // This reference must not be used after the calls below: they can lead to Play or
        // SetController, which rebuild or clear the table. The check at the end of the loop leaves
        // before the table is read again.
        const CurveBinding& binding = curves[layer][state][i];
        const PropertyValue value = binding.curve->Evaluate(time);
        if (binding.curve->IsActiveFlag()) {
            SceneObject* object = binding.object.Get();
            // An active-flag curve must yield a float, or std::get throws. Above 0.5 means active,
            // so exactly 0.5 is inactive. SetActive is called only on a change, and when nothing
            // is called the life check can be skipped.
            const bool active = std::get<float>(value) > 0.5f;
            if (object == nullptr || object->IsActiveSelf() == active) continue;
            object->SetActive(active);
        } else if (binding.component) {
            binding.properties->SetAnimatedProperty(binding.curve->property, value);
        }
        if (!StillPlaying(anchor, serial)) return false;
    }
    return true;
}

// --- Parameters ---------------------------------------------------------------

int Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* operation) const {
    // An animator that is not playing (inactive, disabled) ignores its
    // parameters quietly: it starts over with the defaults when it plays.
    if (!runner.IsRunning()) return -1;
    // The position in the controller's list is also the index into the runner's parameter values.
    // With "speed" (float) and "open" (bool) declared in that order, GetBool("open") gets index 1,
    // while SetInteger("open") fails the type test below, warns and gets -1.
    const int index = controller->FindParameter(name);
    if (index < 0) {
        Console::Warning(Describe() + ": " + operation + " names '" + std::string(name) +
                         "', which is no parameter of '" + controller->source + "'");
        return -1;
    }
    const AnimatorControllerParameterType actual = controller->parameters[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        Console::Warning(Describe() + ": " + operation + " names '" + std::string(name) + "', which is a " +
                         KindName(actual) + " parameter, not a " + KindName(type) + " one");
        return -1;
    }
    return index;
}

// Triggers and bools are both stored as flags, so the type given to FindParameter is what keeps
// SetBool from changing a trigger and SetTrigger from changing a bool.
void Animator::SetTrigger(std::string_view name) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
    if (index >= 0) runner.Parameters().SetFlag(static_cast<std::size_t>(index), true);
}

void Animator::ResetTrigger(std::string_view name) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (index >= 0) runner.Parameters().SetFlag(static_cast<std::size_t>(index), false);
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool");
    if (index >= 0) runner.Parameters().SetFlag(static_cast<std::size_t>(index), value);
}

bool Animator::GetBool(std::string_view name) const {
    const int index = FindParameter(name, AnimatorControllerParameterType::Bool, "GetBool");
    // The index is tested first because -1 cast to std::size_t would be a huge index. A failed
    // lookup reads as false.
    return index >= 0 && runner.Parameters().GetFlag(static_cast<std::size_t>(index));
}

void Animator::SetInteger(std::string_view name, int value) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger");
    if (index >= 0) runner.Parameters().SetInt(static_cast<std::size_t>(index), value);
}

int Animator::GetInteger(std::string_view name) const {
    const int index = FindParameter(name, AnimatorControllerParameterType::Int, "GetInteger");
    // A failed lookup answers 0, which a caller cannot tell from a stored 0.
    return index >= 0 ? runner.Parameters().GetInt(static_cast<std::size_t>(index)) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat");
    if (index >= 0) runner.Parameters().SetFloat(static_cast<std::size_t>(index), value);
}

float Animator::GetFloat(std::string_view name) const {
    const int index = FindParameter(name, AnimatorControllerParameterType::Float, "GetFloat");
    return index >= 0 ? runner.Parameters().GetFloat(static_cast<std::size_t>(index)) : 0.0f;
}

// Gives the controller's declarations, not the values of the current run, which the runner holds.
// The static empty list keeps the returned reference valid when there is no controller.
const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorControllerParameter> none;
    return controller ? controller->parameters : none;
}

// --- States --------------------------------------------------------------------

int Animator::LayerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }

// Answers a default-constructed info when nothing plays or the layer does not exist; only the
// second case warns.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (!runner.IsRunning()) return {};
    if (layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= runner.LayerCount()) {
        Console::Warning(Describe() + ": there is no layer " + std::to_string(layerIndex) + " in '" +
                         controller->source + "'");
        return {};
    }
    const auto layer = static_cast<std::size_t>(layerIndex);
    // The state pointer leads into the controller, so the shared controller is handed over with
    // it.
    return AnimatorStateInfo(runner.SharedController(), &controller->layers[layer].states[runner.CurrentState(layer)],
                             runner.NormalizedTime(layer));
}

// Does not return null: when there is nothing to wait for, the caller gets a default-constructed
// wait. An animator that is not playing gives a warning, while an unknown layer or state is an
// error.
std::shared_ptr<AnimatorStateWait> Animator::MakeWait(std::string_view stateName, int layerIndex, bool entering) {
    if (!runner.IsRunning()) {
        Console::Warning(Describe() + " is not playing, so the wait for '" + std::string(stateName) +
                         "' ends at once");
        return std::make_shared<AnimatorStateWait>();
    }
    if (layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= runner.LayerCount()) {
        Console::Error(Describe() + ": there is no layer " + std::to_string(layerIndex) + " to wait on; the wait ends at once");
        return std::make_shared<AnimatorStateWait>();
    }
    const auto layer = static_cast<std::size_t>(layerIndex);
    const int state = controller->layers[layer].FindState(stateName);
    if (state < 0) {
        Console::Error(Describe() + ": '" + std::string(stateName) + "' is no state of the layer '" +
                       controller->layers[layer].name + "' of '" + controller->source + "'; the wait ends at once");
        return std::make_shared<AnimatorStateWait>();
    }
    // The name is resolved to an index here, so a wrong state name is reported when the wait is
    // made.
    return std::make_shared<AnimatorStateWait>(*this, layer, static_cast<std::size_t>(state),
                                               entering ? AnimatorStateWait::Kind::Enter : AnimatorStateWait::Kind::Exit);
}

std::shared_ptr<AnimatorStateWait> Animator::WaitForEnter(std::string_view stateName, int layerIndex) {
    return MakeWait(stateName, layerIndex, true);
}

std::shared_ptr<AnimatorStateWait> Animator::WaitForExit(std::string_view stateName, int layerIndex) {
    return MakeWait(stateName, layerIndex, false);
}

}  // namespace eng
