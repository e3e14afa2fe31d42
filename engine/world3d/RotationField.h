#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/object/FieldTraits.h"
#include "engine/world3d/EulerAngles.h"

namespace eng {

// A rotation field in files: three numbers are Euler angles in degrees (the
// way scenes are authored, EulerAngles.h), four are a quaternion x y z w
// (normalised when read; all zeros is refused).
//
//   <field name="localRotation">0 90 0</field>
//   <field name="localRotation">0 0.7071068 0 0.7071068</field>
template <>
struct FieldTraits<glm::quat> {
    static void Read(const pugi::xml_node& node, glm::quat& out, FieldReadContext& context) {
        float values[4] = {};
        const auto parts = detail::SplitBlanks(detail::TextOf(node));
        if (!detail::ParseFloats(detail::TextOf(node), values, 3, 4)) {
            context.Fail("'" + std::string(detail::TextOf(node)) +
                         "' is not a rotation (three Euler angles or a quaternion x y z w)");
            return;
        }
        if (parts.size() == 3) {
            out = QuaternionFromEuler(glm::vec3(values[0], values[1], values[2]));
            return;
        }
        const glm::quat q(values[3], values[0], values[1], values[2]);
        const float length = glm::length(q);
        if (!(length > 0.0f)) {
            context.Fail("'" + std::string(detail::TextOf(node)) + "' is a quaternion of length 0");
            return;
        }
        out = q / length;
    }
    static void Copy(const glm::quat& from, glm::quat& to, const CopyContext&) { to = from; }
};

}  // namespace eng
