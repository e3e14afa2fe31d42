#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/mesh/Material.h"
#include "engine/runtime/Outcome.h"
#include "engine/world3d/Bounds.h"

namespace eng {

class Mesh;

// How a mesh stores its triangle indices. 16-bit indices reach 65535
// vertices; 32-bit ones reach any count the memory allows.
enum class IndexFormat { UInt16, UInt32 };

// One mesh of a merge: the mesh, which of its sub-meshes (when sub-meshes are
// kept apart) and the transform taking its vertices into the merged mesh's
// space.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    glm::mat4 transform{1.0f};
};

// Triangles over shared vertex arrays: positions, and optionally normals,
// texture coordinates and colours (each empty or as long as the positions),
// grouped into sub-meshes that a renderer draws with one material each. The
// bounds are the box of the positions, worked out again by RecalculateBounds
// (and by the setters that change positions).
//
// A mesh is also a resource: the glTF 2.0 file ("<path>.glb" or
// "<path>.gltf") whose first mesh it is, every primitive a sub-mesh. The
// materials of the same file come with it (FileMaterials).
class Mesh {
public:
    static constexpr std::string_view KIND = "mesh";
    static std::vector<std::string> Extensions() { return {".glb", ".gltf"}; }
    static Outcome<std::shared_ptr<Mesh>> Read(const std::filesystem::path& file);

    static constexpr std::size_t UINT16_VERTEX_LIMIT = 65535;

    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    std::size_t VertexCount() const { return vertices.size(); }
    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    const std::vector<glm::vec3>& Normals() const { return normals; }
    const std::vector<glm::vec2>& Uvs() const { return uvs; }
    const std::vector<glm::vec4>& Colors() const { return colors; }

    // Setting positions recalculates the bounds. A mesh whose index format is
    // 16-bit refuses more than 65535 positions (logged; the mesh is unchanged).
    bool SetVertices(std::vector<glm::vec3> positions);
    void SetNormals(std::vector<glm::vec3> values) {
        normals = std::move(values);
        Touch();
    }
    void SetUvs(std::vector<glm::vec2> values) {
        uvs = std::move(values);
        Touch();
    }
    void SetColors(std::vector<glm::vec4> values) {
        colors = std::move(values);
        Touch();
    }

    IndexFormat GetIndexFormat() const { return indexFormat; }
    // Switching to 16-bit with more than 65535 vertices is refused (logged).
    bool SetIndexFormat(IndexFormat format);

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // Grows or shrinks the list of sub-meshes; new ones are empty.
    void SetSubMeshCount(int count);
    // The triangles of a sub-mesh, three indices each; an index outside the
    // vertices or a count not a multiple of three is refused (logged).
    bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
    std::size_t IndexCount() const;

    const Bounds& GetBounds() const { return bounds; }
    void RecalculateBounds();
    // Flat normals from the triangles: each vertex gets the sum of the faces it belongs to, normalised.
    void RecalculateNormals();

    // Replaces this mesh by the merge of the instances: every instance's
    // vertices taken through its transform (normals through its rotation and
    // scale) when useMatrices, into one sub-mesh when mergeSubMeshes or one
    // sub-mesh per instance otherwise (all of an instance's sub-meshes when
    // merged, its subMeshIndex one otherwise). Attributes that some instance lacks are
    // filled with defaults (normal up, uv zero, colour white) so the arrays
    // stay aligned. A merge over the index format's vertex limit is refused
    // (logged; the mesh is unchanged) rather than wrapping indices.
    bool CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    void Clear();

    // The materials of the file the mesh was read from, one per sub-mesh
    // (empty for a mesh made in code).
    std::vector<std::shared_ptr<Material>> fileMaterials;

    // Grows with every change, so a renderer knows when to upload again.
    std::uint64_t Revision() const { return revision; }

private:
    void Touch() { ++revision; }

    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::vector<std::uint32_t>> subMeshes{1};
    IndexFormat indexFormat = IndexFormat::UInt16;
    Bounds bounds;
    std::uint64_t revision = 1;
};

}  // namespace eng
