/*
 * Runs each mesh component's own Register, which names its file fields.
 */
#include "engine/mesh/MeshModule.h"

#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"

namespace eng {

void RegisterMeshComponents() {
    MeshFilter::Register();
    MeshRenderer::Register();
}

}  // namespace eng
