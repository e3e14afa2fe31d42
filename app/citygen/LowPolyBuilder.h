#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/mesh/Mesh.h"

namespace citygen {

// Builds a flat-shaded low-poly mesh from boxes, roofs and slabs: every face
// gets its own vertices, its normal and one colour, so the renderer's light
// shades each face evenly and the colours need no texture. Positions are in
// world units with y up; a box's `base` is the centre of its bottom face.
class LowPolyBuilder {
public:
    // One face from its corners in counter-clockwise order seen from outside.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);

    // A box of `size` standing on `base`; the bottom face is left out
    // unless `withBottom` (nothing sees under a building on the ground).
    void Box(glm::vec3 base, glm::vec3 size, glm::vec4 color, bool withBottom = false);
    // A gable roof on a footprint of `size.x` by `size.z` at height base.y,
    // its ridge along x, `size.y` high, overhanging by `eaves`.
    void GableRoof(glm::vec3 base, glm::vec3 size, float eaves, glm::vec4 roof, glm::vec4 gable);
    // A four-sided pyramid roof.
    void PyramidRoof(glm::vec3 base, glm::vec3 size, glm::vec4 color);
    // Windows on the four walls of a box: `rows` rows of `perSide` each.
    void Windows(glm::vec3 base, glm::vec3 size, int rows, int perSide, float firstRow, float rowHeight,
                 glm::vec4 color);

    eng::Mesh Build(const std::string& name) const;

private:
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
};

}  // namespace citygen
