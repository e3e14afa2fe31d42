/*
 * Connects a mesh field to its resource path in both directions and gives a collider the mesh's
 * box. Reading loads the path through the runtime's Resources; writing asks the same Resources for
 * the path of the mesh held, so both need the Runtime in place.
 */
#include "engine/mesh/MeshFilter.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace eng {

void MeshFilter::Register() {
    ComponentRegistry::Register<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::sharedMesh);
}

std::optional<Bounds> MeshFilter::GetLocalMeshBounds() const {
    if (!sharedMesh) return std::nullopt;
    return sharedMesh->GetBounds();
}

void FieldTraits<std::shared_ptr<const Mesh>>::Read(const pugi::xml_node& node, std::shared_ptr<const Mesh>& out,
                                                    FieldReadContext& context) {
    // Empty text is a valid way to say no mesh; a path that fails to load also leaves null, but is
    // reported.
    const std::string path(detail::TextOf(node));
    if (path.empty()) {
        out = nullptr;
        return;
    }
    out = Runtime::Get().GetResources().Load<Mesh>(path);
    if (!out) context.Fail("no mesh '" + path + "'");
}

}  // namespace eng

namespace eng {

void FieldTraits<std::shared_ptr<const Mesh>>::Write(const std::shared_ptr<const Mesh>& value, pugi::xml_node& node,
                                                     FieldWriteContext& context) {
    if (!value) return;
    // The lookup goes by the mesh's address, so an equal mesh built in code has no path.
    const std::string path = Runtime::Get().GetResources().PathOf(value.get());
    if (path.empty()) {
        context.Fail("the mesh '" + value->Name() + "' was not loaded from a file");
        return;
    }
    node.text().set(path.c_str());
}

}  // namespace eng
