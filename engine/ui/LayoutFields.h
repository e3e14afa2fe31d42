/*
 * Lets a padding be read from, written to and copied between component fields, using one order of
 * four numbers for both reading and writing.
 */
#pragma once

#include <string>

#include "engine/object/FieldTraits.h"
#include "engine/ui/LayoutMath.h"

namespace eng {

// Padding in scene and template files: "left right top bottom".
template <>
struct FieldTraits<RectOffset> {
    static void Read(const pugi::xml_node& node, RectOffset& out, FieldReadContext& context) {
        float values[4] = {};
        // On malformed text the failure is reported and `out` keeps its earlier value.
        if (!detail::ParseFloats(detail::TextOf(node), values, 4, 4)) {
            context.Fail("'" + std::string(detail::TextOf(node)) + "' is not a padding (left right top bottom)");
            return;
        }
        // Filled by position: "1 2 3 4" gives left 1, right 2, top 3, bottom 4, and Write must
        // keep that order.
        out = RectOffset{values[0], values[1], values[2], values[3]};
    }
    static void Write(const RectOffset& value, pugi::xml_node& node, FieldWriteContext&) {
        const float values[4] = {value.left, value.right, value.top, value.bottom};
        node.text().set(detail::FormatFloats(values, 4).c_str());
    }
    static void Copy(const RectOffset& from, RectOffset& to, const CopyContext&) { to = from; }
};

}  // namespace eng
