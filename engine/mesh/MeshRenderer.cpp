/*
 * Keeps the list of enabled renderers and decides which materials each one draws with. A
 * renderer's own list comes first, then the file materials of the mesh on its MeshFilter, then an
 * empty list. GetMaterials turns whatever that choice yields into private copies stored in the
 * renderer's own list, so from then on the shared getters and MaterialFor return the copies too.
 */
#include "engine/mesh/MeshRenderer.h"

#include <algorithm>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace eng {

namespace {

std::vector<MeshRenderer*>& LiveList() {
    static std::vector<MeshRenderer*> live;
    return live;
}

const std::vector<std::shared_ptr<Material>>& NoMaterials() {
    // Static, so that GetSharedMaterials can return a reference to it that outlives the call.
    static const std::vector<std::shared_ptr<Material>> none;
    return none;
}

}  // namespace

void MeshRenderer::Register() {
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer").Field("materials", &MeshRenderer::materials);
}

void FieldTraits<MaterialList>::Read(const pugi::xml_node& node, MaterialList& out, FieldReadContext& context) {
    const std::string path(detail::TextOf(node));
    // Cleared before loading, so an empty path or a failed load leaves no list and the renderer
    // falls back to its mesh's file materials.
    out.items.clear();
    if (path.empty()) return;
    const std::shared_ptr<const Mesh> mesh = Runtime::Get().GetResources().Load<Mesh>(path);
    if (!mesh) {
        context.Fail("no mesh file '" + path + "' to take materials from");
        return;
    }
    out.items = mesh->fileMaterials;
}

void FieldTraits<MaterialList>::Write(const MaterialList& value, pugi::xml_node& node, FieldWriteContext& context) {
    if (value.items.empty()) return;
    for (const auto& [path, mesh] : Runtime::Get().GetResources().Cached<Mesh>()) {
        // Compares the pointers in order, not the materials' contents: private copies made by
        // GetMaterials match no file, and the first mesh that matches gives the path.
        if (mesh && mesh->fileMaterials == value.items) {
            node.text().set(path.c_str());
            return;
        }
    }
    context.Fail("its materials are not those of a loaded mesh file");
}

const std::vector<MeshRenderer*>& MeshRenderer::Live() { return LiveList(); }

void MeshRenderer::OnEnable() { LiveList().push_back(this); }

void MeshRenderer::OnDisable() {
    auto& live = LiveList();
    // Erasing in place keeps the others in the order they were enabled.
    if (auto found = std::find(live.begin(), live.end(), this); found != live.end()) live.erase(found);
    visible = false;
}

const Mesh* MeshRenderer::GetMesh() const {
    // Looked up on every call, so a mesh swapped on the filter takes effect at once. The pointer
    // returned is not an owner; the filter's sharedMesh keeps the mesh alive.
    const MeshFilter* filter = Object().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* mesh = GetMesh();
    return mesh ? mesh->GetBounds() : Bounds{};
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::GetSharedMaterials() const {
    if (!materials.items.empty()) return materials.items;
    const Mesh* mesh = GetMesh();
    return mesh ? mesh->fileMaterials : NoMaterials();
}

std::shared_ptr<Material> MeshRenderer::GetSharedMaterial() const {
    const auto& shared = GetSharedMaterials();
    return shared.empty() ? nullptr : shared.front();
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    materials.items = std::move(value);
    // The new list counts as shared again, so the next GetMaterials copies it afresh.
    ownCopies = false;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }

std::vector<std::shared_ptr<Material>> MeshRenderer::GetMaterials() {
    if (!ownCopies) {
        // Built apart from materials.items, because GetSharedMaterials may be returning a
        // reference to that very list. Null entries stay null to keep each index matched to its
        // sub-mesh.
        std::vector<std::shared_ptr<Material>> copies;
        for (const auto& shared : GetSharedMaterials()) {
            copies.push_back(shared ? std::make_shared<Material>(*shared) : nullptr);
        }
        materials.items = std::move(copies);
        ownCopies = true;
    }
    return materials.items;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
    const auto own = GetMaterials();
    return own.empty() ? nullptr : own.front();
}

std::shared_ptr<Material> MeshRenderer::MaterialFor(int subMesh) const {
    const auto& list = GetSharedMaterials();
    if (list.empty()) return nullptr;
    // With two materials, sub-mesh 5 gets index 1 and sub-mesh -1 gets index 0. The empty case has
    // to return earlier, as the upper limit would be -1, below the lower one.
    return list[static_cast<std::size_t>(std::clamp(subMesh, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace eng
