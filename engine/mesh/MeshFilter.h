#pragma once

#include <memory>

#include "engine/mesh/Mesh.h"
#include "engine/object/Component.h"
#include "engine/object/FieldTraits.h"
#include "engine/world3d/Collider.h"

namespace eng {

// The mesh an object shows; its renderer is the MeshRenderer on the same
// object. In files the field "mesh" is the mesh's resource path
// ("CityGeneration/CombinedPrefabs/Set_HouseA1"); a copy shares the
// original's mesh. A mesh collider on the object takes the mesh's box.
class MeshFilter : public Component, public IMeshBoundsSource {
public:
    static void Register();

    std::optional<Bounds> GetLocalMeshBounds() const override;

    std::shared_ptr<const Mesh> sharedMesh;
};

// A mesh field: written in files as the resource path of its glTF file.
template <>
struct FieldTraits<std::shared_ptr<const Mesh>> {
    static void Read(const pugi::xml_node& node, std::shared_ptr<const Mesh>& out, FieldReadContext& context);
    // Only a mesh loaded as a resource can be written: a mesh made in code
    // has no file to name.
    static void Write(const std::shared_ptr<const Mesh>& value, pugi::xml_node& node, FieldWriteContext& context);
    static void Copy(const std::shared_ptr<const Mesh>& from, std::shared_ptr<const Mesh>& to, const CopyContext&) {
        to = from;
    }
};

}  // namespace eng
