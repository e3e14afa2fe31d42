#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PropertyCurve.h"
#include "engine/runtime/Outcome.h"

namespace eng {

// The read-only content of a controller file (format: ControllerReader.h).
// Animators share one loaded controller; each keeps its own parameter
// values, current states and behaviours.

enum class AnimatorControllerParameterType { Trigger, Bool, Int, Float };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    // The starting value: a bool or trigger as 0 or 1, an int as a whole number.
    float defaultValue = 0.0f;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::size_t parameter = 0;  // index into AnimatorController::parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::size_t destination = 0;  // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // In normalised time: 1 is the end of the state's first play.
    float exitTime = 1.0f;
    // Only for "any state" transitions: whether it may leave and re-enter
    // the state it leads to.
    bool canTransitionToSelf = false;
};

// A timed event: at `time` seconds into the state, the method of that name is
// called on the animator object's components. The method takes no argument
// or one of the three below, each with its default when the file gives none.
struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

struct AnimatorStateDef {
    std::string name;
    std::string fullPath;  // "<layer name>.<state name>"
    float length = 1.0f;   // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<std::string> behaviours;  // registered behaviour type names
    std::vector<AnimationEvent> events;   // in increasing time
    std::vector<PropertyCurve> curves;
    std::vector<AnimatorTransition> transitions;  // checked in this order
};

struct AnimatorLayerDef {
    std::string name;
    std::size_t defaultState = 0;
    std::vector<AnimatorStateDef> states;
    // Checked before the current state's own transitions.
    std::vector<AnimatorTransition> anyStateTransitions;

    // The index of the state with that short name or full path, or -1.
    int FindState(std::string_view name) const;
};

class AnimatorController {
public:
    static constexpr std::string_view KIND = "animator controller";
    static std::vector<std::string> Extensions() { return {".controller"}; }
    static Outcome<std::shared_ptr<AnimatorController>> Read(const std::filesystem::path& file);

    // The file it was read from (or the name given to it), for messages.
    std::string source;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    // The index of the parameter of that name, or -1.
    int FindParameter(std::string_view name) const;
};

}  // namespace eng
