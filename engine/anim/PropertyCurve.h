#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatedProperties.h"

namespace eng {

// One key of a property curve: a value at a time of the state, in seconds.
struct CurveKey {
    float time = 0.0f;
    PropertyValue value = 0.0f;
};

// A property animated over a state: which object (a path of children from the
// animator's object, empty for the object itself), which component (its
// registered type name, or empty for the first component that exposes the
// property), which property, and its keys in increasing time.
//
// Values between two keys are interpolated linearly, channel by channel; before
// the first key the curve holds the first value and after the last key the
// last one. The object's active flag is the property "active" with no
// component: it steps from key to key (a value above 0.5 means active).
struct PropertyCurve {
    static constexpr const char* ACTIVE_PROPERTY = "active";

    std::string path;
    std::string component;
    std::string property;
    PropertyKind kind = PropertyKind::Float;
    std::vector<CurveKey> keys;

    bool IsActiveFlag() const { return component.empty() && property == ACTIVE_PROPERTY; }
    PropertyValue Evaluate(float time) const;
};

}  // namespace eng
