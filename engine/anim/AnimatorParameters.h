#pragma once

#include <cstddef>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace eng {

// The parameter values of one running animator, by the controller's
// parameter index. A trigger is a flag that stays set until a transition
// that tests it is taken, or until it is reset.
class AnimatorParameters {
public:
    // Back to the controller's defaults (every trigger cleared).
    void Reset(const AnimatorController& controller);

    std::size_t Count() const { return values.size(); }

    void SetFlag(std::size_t index, bool value) { values[index].flag = value; }
    bool GetFlag(std::size_t index) const { return values[index].flag; }
    void SetInt(std::size_t index, int value) { values[index].whole = value; }
    int GetInt(std::size_t index) const { return values[index].whole; }
    void SetFloat(std::size_t index, float value) { values[index].number = value; }
    float GetFloat(std::size_t index) const { return values[index].number; }

    bool Holds(const AnimatorCondition& condition) const;
    bool Holds(const AnimatorTransition& transition) const;
    // Clears the triggers the transition tests, once it is taken.
    void ConsumeTriggers(const AnimatorController& controller, const AnimatorTransition& transition);

private:
    struct Value {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
        bool flag = false;  // bools and triggers
        int whole = 0;
        float number = 0.0f;
    };
    std::vector<Value> values;
};

}  // namespace eng
