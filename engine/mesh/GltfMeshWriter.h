#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/runtime/Outcome.h"

namespace eng {

// Encodes a mesh as a binary glTF 2.0 file (.glb) that Mesh::Read reads
// back: one mesh, a primitive per sub-mesh with the material of the same
// index (the last one again past the list), positions, and the normals,
// texture coordinates and colours the mesh has. A material's shader and its
// float parameters go into the material's extras. The same mesh always
// gives the same bytes.
Outcome<std::vector<std::uint8_t>> EncodeGlb(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials);

}  // namespace eng
