#pragma once

#include <string>

#include "engine/object/FieldTraits.h"
#include "engine/object/Ref.h"
#include "world/Envmap_Renderer.h"

namespace jyr::world::Envmap {

// One entry of the capture tool's list: a capture point and the diameter of
// the area it captures.
struct Envmap_RendererHolder {
    static constexpr float DEFAULT_SIZE = 500.0f;

    eng::Ref<Envmap_Renderer> envmapRenderer;
    float size = DEFAULT_SIZE;
};

}  // namespace jyr::world::Envmap

namespace eng {

// In files, an item of the list with its two fields:
//   <item><field name="envmapRenderer">Envmap/ENVMAP_RENDER_Plaza</field><field name="size">500</field></item>
template <>
struct FieldTraits<jyr::world::Envmap::Envmap_RendererHolder> {
    using Holder = jyr::world::Envmap::Envmap_RendererHolder;

    static void Read(const pugi::xml_node& node, Holder& out, FieldReadContext& context) {
        for (pugi::xml_node field = node.child("field"); field; field = field.next_sibling("field")) {
            const std::string name = field.attribute("name").value();
            if (name == "envmapRenderer") {
                FieldTraits<Ref<jyr::world::Envmap::Envmap_Renderer>>::Read(field, out.envmapRenderer, context);
            } else if (name == "size") {
                FieldTraits<float>::Read(field, out.size, context);
            } else {
                context.Fail("an envmap entry has no field '" + name + "'");
            }
            if (context.Failed()) return;
        }
    }
    static void Copy(const Holder& from, Holder& to, const CopyContext& context) {
        FieldTraits<Ref<jyr::world::Envmap::Envmap_Renderer>>::Copy(from.envmapRenderer, to.envmapRenderer, context);
        to.size = from.size;
    }
};

}  // namespace eng
