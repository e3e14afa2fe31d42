/*
 * Collects coloured faces in shared position, normal, colour and index lists and turns them into a
 * mesh. Boxes, roofs and windows all come down to Quad and Triangle, which give each face its own
 * vertices, so edges stay hard and colours do not blend. Build copies the lists without clearing
 * them, so later shapes add to what is already there.
 */
#include "app/citygen/LowPolyBuilder.h"

#include <glm/geometric.hpp>

namespace citygen {

void LowPolyBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
    // Corners must run counter-clockwise as seen from outside, since their order decides where the
    // normal points. Only a, b and c are used, so d has to lie in their plane, and those three
    // must not lie on one line, as the normal would have no length.
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    // Taken before the corners are added, so the indices point at this face's own vertices.
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (const glm::vec3& p : {a, b, c, d}) {
        positions.push_back(p);
        normals.push_back(normal);
        colors.push_back(color);
    }
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + i);
}

void LowPolyBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (const glm::vec3& p : {a, b, c}) {
        positions.push_back(p);
        normals.push_back(normal);
        colors.push_back(color);
    }
    for (const std::uint32_t i : {0u, 1u, 2u}) indices.push_back(first + i);
}

// `base` is the centre of the bottom face, not of the box: a base y of 3 and a height of 22 fill 3
// to 25. The bottom is left out unless asked for.
void LowPolyBuilder::Box(glm::vec3 base, glm::vec3 size, glm::vec4 color, bool withBottom) {
    const glm::vec3 h = size * 0.5f;
    const float y0 = base.y, y1 = base.y + size.y;
    const float x0 = base.x - h.x, x1 = base.x + h.x, z0 = base.z - h.z, z1 = base.z + h.z;
    Quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, color);  // +z
    Quad({x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, color);  // -z
    Quad({x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, color);  // +x
    Quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, color);  // -x
    Quad({x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, color);  // top
    if (withBottom) Quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, color);
}

// The ridge runs along x above the middle of the depth. The slopes reach past `size` by the eaves
// on all sides, while the gable triangles stay in line with the walls: a depth of 7 with eaves of
// 0.4 puts the slopes' lower edges at 3.9 and the gables' corners at 3.5.
void LowPolyBuilder::GableRoof(glm::vec3 base, glm::vec3 size, float eaves, glm::vec4 roof, glm::vec4 gable) {
    const float x0 = base.x - size.x * 0.5f - eaves, x1 = base.x + size.x * 0.5f + eaves;
    const float z0 = base.z - size.z * 0.5f - eaves, z1 = base.z + size.z * 0.5f + eaves;
    const float y0 = base.y, top = base.y + size.y;
    Quad({x0, y0, z1}, {x1, y0, z1}, {x1, top, base.z}, {x0, top, base.z}, roof);
    Quad({x1, y0, z0}, {x0, y0, z0}, {x0, top, base.z}, {x1, top, base.z}, roof);
    const float gx0 = base.x - size.x * 0.5f, gx1 = base.x + size.x * 0.5f;
    const float gz0 = base.z - size.z * 0.5f, gz1 = base.z + size.z * 0.5f;
    Triangle({gx1, y0, gz1}, {gx1, y0, gz0}, {gx1, top, base.z}, gable);
    Triangle({gx0, y0, gz0}, {gx0, y0, gz1}, {gx0, top, base.z}, gable);
}

// The size is the full footprint at the eaves, so a caller who wants an overhang adds it
// beforehand.
void LowPolyBuilder::PyramidRoof(glm::vec3 base, glm::vec3 size, glm::vec4 color) {
    const float x0 = base.x - size.x * 0.5f, x1 = base.x + size.x * 0.5f;
    const float z0 = base.z - size.z * 0.5f, z1 = base.z + size.z * 0.5f;
    const glm::vec3 apex{base.x, base.y + size.y, base.z};
    Triangle({x0, base.y, z1}, {x1, base.y, z1}, apex, color);
    Triangle({x1, base.y, z1}, {x1, base.y, z0}, apex, color);
    Triangle({x1, base.y, z0}, {x0, base.y, z0}, apex, color);
    Triangle({x0, base.y, z0}, {x0, base.y, z1}, apex, color);
}

void LowPolyBuilder::Windows(glm::vec3 base, glm::vec3 size, int rows, int perSide, float firstRow, float rowHeight,
                             glm::vec4 color) {
    // A window is one quad standing a little off its wall, so it never
    // fights the wall for depth.
    const float off = 0.05f, height = rowHeight * 0.45f;
    const float hx = size.x * 0.5f + off, hz = size.z * 0.5f + off;
    for (int row = 0; row < rows; ++row) {
        const float y0 = base.y + firstRow + row * rowHeight, y1 = y0 + height;
        for (int i = 0; i < perSide; ++i) {
            // Each window fills the middle half of its share of the wall. Two on a wall 8 wide
            // span -3 to -1 and 1 to 3.
            const float a0 = (i + 0.25f) / perSide - 0.5f, a1 = (i + 0.75f) / perSide - 0.5f;
            const float x0 = base.x + a0 * size.x, x1 = base.x + a1 * size.x;
            const float z0 = base.z + a0 * size.z, z1 = base.z + a1 * size.z;
            // The same window goes on all four walls, each with its own corner order so that it
            // faces outwards.
            Quad({x0, y0, base.z + hz}, {x1, y0, base.z + hz}, {x1, y1, base.z + hz}, {x0, y1, base.z + hz}, color);
            Quad({x1, y0, base.z - hz}, {x0, y0, base.z - hz}, {x0, y1, base.z - hz}, {x1, y1, base.z - hz}, color);
            Quad({base.x + hx, y0, z1}, {base.x + hx, y0, z0}, {base.x + hx, y1, z0}, {base.x + hx, y1, z1}, color);
            Quad({base.x - hx, y0, z0}, {base.x - hx, y0, z1}, {base.x - hx, y1, z1}, {base.x - hx, y1, z0}, color);
        }
    }
}

eng::Mesh LowPolyBuilder::Build(const std::string& name) const {
    eng::Mesh built(name);
    // Indices of 16 bits cannot reach vertices beyond this limit, so the wider format is set
    // before the triangles are handed over.
    if (positions.size() > eng::Mesh::UINT16_VERTEX_LIMIT) (void)built.SetIndexFormat(eng::IndexFormat::UInt32);
    (void)built.SetVertices(positions);
    built.SetNormals(normals);
    built.SetColors(colors);
    (void)built.SetTriangles(indices, 0);
    return built;
}

}  // namespace citygen
