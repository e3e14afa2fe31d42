#pragma once

namespace eng {

// Registers the mesh components (MeshFilter, MeshRenderer) by name, so scene
// and template files can place them.
void RegisterMeshComponents();

}  // namespace eng
