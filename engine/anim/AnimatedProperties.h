#pragma once

#include <string_view>
#include <variant>

#include <glm/vec3.hpp>

#include "engine/object/Color.h"

namespace eng {

// The value of an animated property: a number, a 3D vector or a colour.
using PropertyValue = std::variant<float, glm::vec3, Color>;

enum class PropertyKind { Float = 0, Vector = 1, Color = 2 };

inline PropertyKind KindOf(const PropertyValue& value) { return static_cast<PropertyKind>(value.index()); }

// How animator curves and tweens reach the state of a component: a component
// that can be animated also derives from this interface and answers for the
// properties it exposes by name. A canvas group exposes "alpha", an image
// "color", a transform "position" (world position) and "localScale".
//
//     class Fader : public eng::Component, public eng::AnimatedProperties {
//         bool GetAnimatedProperty(std::string_view name, PropertyValue& value) const override {
//             if (name != "alpha") return false;
//             value = alpha;
//             return true;
//         }
//         bool SetAnimatedProperty(std::string_view name, const PropertyValue& value) override {
//             const float* number = std::get_if<float>(&value);
//             if (name != "alpha" || number == nullptr) return false;
//             alpha = *number;
//             return true;
//         }
//     };
//
// Curves and tweens find their property once, when they are bound or
// started, and check its kind then; afterwards they write every frame.
class AnimatedProperties {
public:
    // Names of the properties tweens move and scale.
    static constexpr std::string_view POSITION = "position";
    static constexpr std::string_view LOCAL_SCALE = "localScale";

    virtual ~AnimatedProperties() = default;

    // True when the component has a property of that name; `value` then
    // holds its current value (which also tells its kind).
    virtual bool GetAnimatedProperty(std::string_view name, PropertyValue& value) const = 0;
    // True when the component has a property of that name and kind and took
    // the value.
    virtual bool SetAnimatedProperty(std::string_view name, const PropertyValue& value) = 0;
};

}  // namespace eng
