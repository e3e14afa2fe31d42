#pragma once

#include <memory>
#include <vector>

#include "engine/mesh/Material.h"
#include "engine/object/Component.h"
#include "engine/object/FieldTraits.h"
#include "engine/world3d/Bounds.h"

namespace eng {

class Mesh;

// The materials of a renderer, one per sub-mesh. In files the field
// "materials" names a mesh resource whose file materials are taken; a copy
// shares the original's materials, as copies of one template do.
struct MaterialList {
    std::vector<std::shared_ptr<Material>> items;
};

template <>
struct FieldTraits<MaterialList> {
    static void Read(const pugi::xml_node& node, MaterialList& out, FieldReadContext& context);
    // Written as the loaded mesh file whose materials are these; a list no
    // file holds cannot be written.
    static void Write(const MaterialList& value, pugi::xml_node& node, FieldWriteContext& context);
    static void Copy(const MaterialList& from, MaterialList& to, const CopyContext&) { to = from; }
};

// Draws the mesh of the object's MeshFilter with its materials, sub-mesh i
// with material i (the last material again for sub-meshes past the list). A
// renderer without materials of its own draws with the materials of the file
// its mesh came from.
//
// IsVisible says whether the last drawn frame showed it: true when its
// bounds lay at least partly inside the view of a camera that drew, false
// before any frame, while disabled and in headless runs (nothing draws).
//
// Shared materials are those of the template or file, shared by every copy;
// GetMaterial(s) gives this renderer its own copies on first use, so that a
// change (a building's "_Transition") touches this renderer alone.
class MeshRenderer : public Component {
public:
    static void Register();

    bool IsVisible() const { return visible; }
    void SetVisibleThisFrame(bool value) { visible = value; }

    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const;
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetSharedMaterial(std::shared_ptr<Material> material);

    std::vector<std::shared_ptr<Material>> GetMaterials();
    std::shared_ptr<Material> GetMaterial();

    // The mesh of the object's MeshFilter; null without one.
    const Mesh* GetMesh() const;
    // The mesh's bounds in its own space (empty without a mesh).
    Bounds LocalBounds() const;
    // The material sub-mesh i is drawn with; null when there is none at all.
    std::shared_ptr<Material> MaterialFor(int subMesh) const;

    // The renderers enabled on active objects, in the order they became so.
    static const std::vector<MeshRenderer*>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialList materials;
    bool ownCopies = false;
    bool visible = false;
};

}  // namespace eng
