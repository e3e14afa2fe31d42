#pragma once

#include <memory>
#include <string>

#include "engine/object/FieldTraits.h"
#include "engine/world3d/RenderTexture.h"

namespace eng {

// A camera's target in scene and template files: its size, "width height" in
// pixels (empty = none). A copy shares the original's target, as copies of one
// template share the picture asset they draw into.
template <>
struct FieldTraits<std::shared_ptr<RenderTexture>> {
    static void Read(const pugi::xml_node& node, std::shared_ptr<RenderTexture>& out, FieldReadContext& context) {
        const std::string_view text = detail::Trimmed(detail::TextOf(node));
        out = nullptr;
        if (text.empty()) return;
        const auto parts = detail::SplitBlanks(text);
        int width = 0, height = 0;
        if (parts.size() != 2 || !detail::ParseNumber(parts[0], width) || !detail::ParseNumber(parts[1], height) ||
            width <= 0 || height <= 0) {
            context.Fail("'" + std::string(text) + "' is not a target size (width height, in pixels)");
            return;
        }
        out = std::make_shared<RenderTexture>(width, height);
    }
    static void Copy(const std::shared_ptr<RenderTexture>& from, std::shared_ptr<RenderTexture>& to,
                     const CopyContext&) {
        to = from;
    }
};

}  // namespace eng
