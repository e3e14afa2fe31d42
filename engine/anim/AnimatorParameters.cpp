/*
 * Keeps one value slot per controller parameter and answers whether conditions and whole
 * transitions hold. Reset must run first with the same controller, because the other methods index
 * the slots without a range check. A transition is tested with Holds, which changes nothing, and
 * ConsumeTriggers is a separate step for the one that is taken, so a transition that is only
 * tested uses up no trigger.
 */
#include "engine/anim/AnimatorParameters.h"

#include <cmath>

namespace eng {

void AnimatorParameters::Reset(const AnimatorController& controller) {
    values.assign(controller.parameters.size(), Value{});
    for (std::size_t i = 0; i < controller.parameters.size(); ++i) {
        const AnimatorControllerParameter& parameter = controller.parameters[i];
        values[i].type = parameter.type;
        switch (parameter.type) {
            case AnimatorControllerParameterType::Trigger:
                break;
            case AnimatorControllerParameterType::Bool:
                values[i].flag = parameter.defaultValue != 0.0f;
                break;
            case AnimatorControllerParameterType::Int:
                // The reader stores an int default as a float, so 3 arrives as 3.0; lround goes to
                // the nearest whole number instead of cutting off the fraction.
                values[i].whole = static_cast<int>(std::lround(parameter.defaultValue));
                break;
            case AnimatorControllerParameterType::Float:
                values[i].number = parameter.defaultValue;
                break;
        }
    }
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    const Value& value = values[condition.parameter];
    // The reader lets each mode apply only to the parameter kinds it fits.
    const double numeric =
        value.type == AnimatorControllerParameterType::Int ? static_cast<double>(value.whole) : value.number;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value.flag;
        case AnimatorConditionMode::IfNot:
            return !value.flag;
        case AnimatorConditionMode::Greater:
            return numeric > condition.threshold;
        case AnimatorConditionMode::Less:
            return numeric < condition.threshold;
        case AnimatorConditionMode::Equals:
            return numeric == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return numeric != condition.threshold;
    }
    return false;
}

bool AnimatorParameters::Holds(const AnimatorTransition& transition) const {
    // All conditions must hold. An empty list holds too, which is the case of a transition with an
    // exit time alone.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (!Holds(condition)) return false;
    }
    return true;
}

void AnimatorParameters::ConsumeTriggers(const AnimatorController& controller, const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        // Bools keep their value: one tested by a taken transition still holds at the next check,
        // while a trigger must be set again.
        if (controller.parameters[condition.parameter].type == AnimatorControllerParameterType::Trigger) {
            values[condition.parameter].flag = false;
        }
    }
}

}  // namespace eng
