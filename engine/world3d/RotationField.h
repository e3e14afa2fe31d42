#pragma once

#include <cmath>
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
        // NOTE: a quaternion already of unit length within rounding is kept
        // as written, so a written rotation reads back bit for bit.
        out = std::fabs(length - 1.0f) <= 1e-6f ? q : q / length;
    }
    // Written as Euler angles when they read back as the very same
    // quaternion (the way scenes are authored), as a quaternion otherwise,
    // so that a written file always reads back exactly.
    static void Write(const glm::quat& value, pugi::xml_node& node, FieldWriteContext&) {
        const glm::vec3 euler = EulerFromQuaternion(value);
        float angles[3] = {};
        for (int i = 0; i < 3; ++i) {
            angles[i] = euler[i];
            // A whole angle within rounding is written whole, when that still reads back exactly.
            const float whole = std::round(angles[i] * 1000.0f) / 1000.0f;
            angles[i] = std::fabs(whole - angles[i]) < 1e-3f ? whole : angles[i];
        }
        if (QuaternionFromEuler(glm::vec3(angles[0], angles[1], angles[2])) == value) {
            node.text().set(detail::FormatFloats(angles, 3).c_str());
            return;
        }
        if (QuaternionFromEuler(euler) == value) {
            const float exact[3] = {euler.x, euler.y, euler.z};
            node.text().set(detail::FormatFloats(exact, 3).c_str());
            return;
        }
        const float q[4] = {value.x, value.y, value.z, value.w};
        node.text().set(detail::FormatFloats(q, 4).c_str());
    }
    static void Copy(const glm::quat& from, glm::quat& to, const CopyContext&) { to = from; }
};

}  // namespace eng
