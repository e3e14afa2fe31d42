/*
 * Keeps a mesh's vertex attributes and its per-sub-mesh triangle lists, and refuses changes that
 * the index format or the vertex count does not allow. Setters check first and change afterwards,
 * so a refused call logs an error and leaves the mesh as it was. Filling a mesh has an order: the
 * index format if there are many vertices, then vertices, the sub-mesh count and last the
 * triangles, which are checked against the vertices. Changes to the data end in Touch, and those
 * that replace the positions also bring the bounds up to date.
 */
#include "engine/mesh/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/runtime/Console.h"

namespace eng {

namespace {

// The most vertices a mesh may have in the given format.
std::size_t LimitOf(IndexFormat format) {
    return format == IndexFormat::UInt16 ? Mesh::UINT16_VERTEX_LIMIT : std::size_t(0xFFFFFFFFu);
}

// The list is static so that GetTriangles can return a reference to it that outlives the call.
const std::vector<std::uint32_t>& NoTriangles() {
    static const std::vector<std::uint32_t> none;
    return none;
}

}  // namespace

// Replaces the positions only. Normals, other attributes and triangles stay as they were, and
// triangle indices set earlier are not checked again against the new count.
bool Mesh::SetVertices(std::vector<glm::vec3> positions) {
    if (positions.size() > LimitOf(indexFormat)) {
        Console::Error("Mesh '" + name + "': " + std::to_string(positions.size()) +
                       " vertices are more than 16-bit indices reach; set the index format to 32-bit first");
        return false;
    }
    vertices = std::move(positions);
    RecalculateBounds();
    Touch();
    return true;
}

// Going to 16-bit is possible only while the present vertices fit; the stored indices are 32-bit
// in either format and need no conversion.
bool Mesh::SetIndexFormat(IndexFormat format) {
    if (vertices.size() > LimitOf(format)) {
        Console::Error("Mesh '" + name + "': cannot use 16-bit indices for " + std::to_string(vertices.size()) +
                       " vertices");
        return false;
    }
    indexFormat = format;
    Touch();
    return true;
}

// Growing adds empty sub-meshes at the end, shrinking drops the last ones with their triangles,
// and a negative count is taken as 0.
void Mesh::SetSubMeshCount(int count) {
    subMeshes.resize(static_cast<std::size_t>(std::max(count, 0)));
    Touch();
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Console::Error("Mesh '" + name + "': no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    if (indices.size() % 3 != 0) {
        Console::Error("Mesh '" + name + "': " + std::to_string(indices.size()) +
                       " triangle indices are not a multiple of three");
        return false;
    }
    // Every index is tested before anything is stored, because RecalculateNormals later uses them
    // to look up vertices without checks.
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size()) {
            Console::Error("Mesh '" + name + "': triangle index " + std::to_string(index) + " is past the " +
                           std::to_string(vertices.size()) + " vertices");
            return false;
        }
    }
    subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
    Touch();
    return true;
}

// A sub-mesh that does not exist reads as one without triangles, which CombineMeshes relies on.
const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return NoTriangles();
    return subMeshes[static_cast<std::size_t>(subMesh)];
}

// Counts indices over all sub-meshes, not triangles: two triangles add 6.
std::size_t Mesh::IndexCount() const {
    std::size_t count = 0;
    for (const auto& triangles : subMeshes) count += triangles.size();
    return count;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box. Vertices with x from 2 to 6
    // give a centre of 4 and a size of 4, where a start at zero would stretch the box to 0.
    glm::vec3 min = vertices.front(), max = vertices.front();
    for (const glm::vec3& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    bounds = Bounds::FromMinMax(min, max);
}

// Gives each vertex the direction of the summed normals of the triangles that use it. Triangles
// sharing a vertex are therefore smoothed together, while vertices duplicated along an edge keep
// it sharp.
void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(vertices.size(), glm::vec3(0.0f));
    for (const auto& triangles : subMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const glm::vec3 a = vertices[triangles[i]], b = vertices[triangles[i + 1]], c = vertices[triangles[i + 2]];
            // Left unnormalized on purpose: its length is twice the triangle's area, so larger
            // triangles weigh more. Right-angled legs of 2 and 1 give length 2, legs of 1 and 1
            // give length 1.
            const glm::vec3 face = glm::cross(b - a, c - a);
            for (std::size_t k = 0; k < 3; ++k) sums[triangles[i + k]] += face;
        }
    }
    // A vertex no triangle uses, or whose faces cancel out, has a zero sum that cannot be
    // normalized, so it points up instead.
    for (glm::vec3& n : sums) n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f);
    normals = std::move(sums);
    Touch();
}

// Replaces this mesh with the vertices of all instances, copied one after another. Merging puts
// all their triangles into one sub-mesh; otherwise each instance with a mesh gives one sub-mesh,
// taken from its `subMeshIndex`. Instances without a mesh are skipped and take no sub-mesh number.
// The result is built aside and moved in at the end, so a refusal changes nothing and this mesh
// may itself be among the sources.
bool Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices) {
    std::size_t total = 0;
    bool anyNormals = false, anyUvs = false, anyColors = false;
    // A first pass finds the vertex total and which attributes occur at all, so the limit is
    // tested before any copying and attributes no source has stay empty.
    for (const CombineInstance& instance : instances) {
        if (!instance.mesh) continue;
        total += instance.mesh->VertexCount();
        anyNormals |= !instance.mesh->Normals().empty();
        anyUvs |= !instance.mesh->Uvs().empty();
        anyColors |= !instance.mesh->Colors().empty();
    }
    if (total > LimitOf(indexFormat)) {
        // NOTE: 16-bit indices past 65535 would wrap and join unrelated
        // vertices into garbage triangles; the merge is refused instead.
        Console::Error("Mesh '" + name + "': combining " + std::to_string(total) +
                       " vertices is more than 16-bit indices reach; set the index format to 32-bit first");
        return false;
    }

    std::vector<glm::vec3> positions, mergedNormals;
    std::vector<glm::vec2> mergedUvs;
    std::vector<glm::vec4> mergedColors;
    std::vector<std::vector<std::uint32_t>> mergedSubMeshes;
    positions.reserve(total);
    if (mergeSubMeshes) mergedSubMeshes.resize(1);
    for (const CombineInstance& instance : instances) {
        if (!instance.mesh) continue;
        const Mesh& source = *instance.mesh;
        // The number of vertices already placed; it is added to this source's indices. After a
        // source of 4 vertices, index 1 of the next becomes 5.
        const auto base = static_cast<std::uint32_t>(positions.size());
        const glm::mat4 transform = useMatrices ? instance.transform : glm::mat4(1.0f);
        // Normals need the inverse transpose to stay perpendicular under uneven scaling: with x
        // doubled, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized. Taking the 3x3 part
        // leaves out the translation.
        const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
        for (std::size_t i = 0; i < source.VertexCount(); ++i) {
            positions.push_back(glm::vec3(transform * glm::vec4(source.vertices[i], 1.0f)));
            if (anyNormals) {
                // A source without an attribute that others have gets filler values, one per
                // vertex, to keep the merged arrays as long as the positions.
                const glm::vec3 n = i < source.normals.size() ? source.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
                const glm::vec3 moved = normalTransform * n;
                mergedNormals.push_back(glm::length(moved) > 0.0f ? glm::normalize(moved) : moved);
            }
            if (anyUvs) mergedUvs.push_back(i < source.uvs.size() ? source.uvs[i] : glm::vec2(0.0f));
            if (anyColors) mergedColors.push_back(i < source.colors.size() ? source.colors[i] : glm::vec4(1.0f));
        }
        // Points into `mergedSubMeshes`, whose growth may move its elements, so it is taken afresh
        // for each instance after the list has grown.
        std::vector<std::uint32_t>* target = nullptr;
        if (mergeSubMeshes) {
            target = &mergedSubMeshes.front();
        } else {
            target = &mergedSubMeshes.emplace_back();
        }
        auto append = [&](const std::vector<std::uint32_t>& triangles) {
            for (const std::uint32_t index : triangles) target->push_back(base + index);
        };
        if (mergeSubMeshes) {
            for (const auto& triangles : source.subMeshes) append(triangles);
        } else {
            // All of the source's vertices have been copied even though only one sub-mesh is used,
            // so its indices need no remapping beyond `base`. An index out of range gives an empty
            // sub-mesh.
            append(source.GetTriangles(instance.subMeshIndex));
        }
    }
    // Without merging and with no usable instance the list is still empty; one empty sub-mesh
    // matches the state Clear leaves.
    if (mergedSubMeshes.empty()) mergedSubMeshes.resize(1);

    vertices = std::move(positions);
    normals = std::move(mergedNormals);
    uvs = std::move(mergedUvs);
    colors = std::move(mergedColors);
    subMeshes = std::move(mergedSubMeshes);
    RecalculateBounds();
    Touch();
    return true;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    // One empty sub-mesh remains, so triangles can be set for sub-mesh 0 without setting the count
    // first. The name and the index format are kept.
    subMeshes.assign(1, {});
    bounds = {};
    Touch();
}

}  // namespace eng
