/*
 * Builds small meshes and checks what the mesh accepts, refuses and produces when meshes are
 * merged. Two helpers supply the inputs: a coloured quad for the geometry checks and a bare set of
 * vertices for the size limits. Vertices go in before triangles, because indices are checked
 * against the vertices already present. Refusals are checked from both sides: the call returns
 * false and the earlier contents remain, and several tests also look for the message in the
 * fixture's console.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/Mesh.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::CombineInstance;
using eng::IndexFormat;
using eng::Mesh;

// A unit quad in the xy plane: 4 vertices, 2 triangles, facing +z.
std::shared_ptr<Mesh> Quad(glm::vec4 color = glm::vec4(1.0f)) {
    auto mesh = std::make_shared<Mesh>("Quad");
    EXPECT_TRUE(mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    mesh->SetColors({color, color, color, color});
    // Both triangles run counter-clockwise seen from +z. For the first, the edges (1,0,0) and
    // (1,1,0) have the cross product (0,0,1), which is the normal the tests expect.
    EXPECT_TRUE(mesh->SetTriangles({0, 1, 2, 0, 2, 3}));
    mesh->RecalculateNormals();
    return mesh;
}

// A mesh of `count` vertices and no triangles, for the index limits.
std::shared_ptr<Mesh> Cloud(std::size_t count) {
    // The wider format must be set before the vertices: a new mesh uses 16-bit indices and would
    // refuse 65536 vertices or more.
    auto mesh = std::make_shared<Mesh>("Cloud");
    (void)mesh->SetIndexFormat(IndexFormat::UInt32);
    EXPECT_TRUE(mesh->SetVertices(std::vector<glm::vec3>(count, glm::vec3(0.0f))));
    return mesh;
}

class MeshTest : public kit::EngineFixture {};

TEST_F(MeshTest, BoundsFollowThePositionsAndNormalsFaceOutOfTheWinding) {
    const auto quad = Quad();
    EXPECT_EQ(quad->GetBounds().center, glm::vec3(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(quad->GetBounds().size, glm::vec3(1.0f, 1.0f, 0.0f));
    for (const glm::vec3& n : quad->Normals()) EXPECT_EQ(n, glm::vec3(0, 0, 1));
    EXPECT_EQ(quad->IndexCount(), 6u);
}

TEST_F(MeshTest, BadTrianglesAreRefusedAndLeaveTheMeshAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> indices;
        int subMesh;
    };
    const Case cases[] = {
        {"an index past the vertices", {0, 1, 4}, 0},
        {"a count not a multiple of three", {0, 1}, 0},
        {"a sub-mesh that does not exist", {0, 1, 2}, 1},
    };
    for (const Case& c : cases) {
        const auto quad = Quad();
        // Cleared for each case, so that a message from the previous case cannot satisfy the check
        // below.
        kit.Console().Clear();
        EXPECT_FALSE(quad->SetTriangles(c.indices, c.subMesh)) << c.what;
        // The six indices from Quad must still be there, so a refused list may not replace or
        // shorten the old one.
        EXPECT_EQ(quad->GetTriangles(0).size(), 6u) << c.what;
        EXPECT_TRUE(kit.Console().Contains("Mesh 'Quad'")) << c.what;
    }
}

TEST_F(MeshTest, CombineAppliesTransformsToPositionsAndNormalsAndOffsetsIndices) {
    const auto red = Quad({1, 0, 0, 1});
    const auto blue = Quad({0, 0, 1, 1});
    // The second quad moved 5 along x and turned 90 degrees about y: it then faces +x.
    const glm::mat4 moved = glm::rotate(glm::translate(glm::mat4(1.0f), {5, 0, 0}), glm::radians(90.0f), {0, 1, 0});
    Mesh combined("Combined");
    ASSERT_TRUE(combined.CombineMeshes({{red, 0, glm::mat4(1.0f)}, {blue, 0, moved}}));

    ASSERT_EQ(combined.VertexCount(), 8u);
    ASSERT_EQ(combined.SubMeshCount(), 1);
    const auto& triangles = combined.GetTriangles(0);
    ASSERT_EQ(triangles.size(), 12u);
    EXPECT_EQ(triangles[6], 4u);  // the second quad's indices start past the first's vertices
    // Vertex 5 is the second quad's vertex 1, at (1,0,0). The turn takes it to (0,0,-1) and the
    // move then to (5,0,-1). With the two steps in the other order it would end elsewhere.
    EXPECT_NEAR(combined.Vertices()[5].x, 5.0f, 1e-5f);
    EXPECT_NEAR(combined.Vertices()[5].z, -1.0f, 1e-5f);
    EXPECT_NEAR(combined.Normals()[4].x, 1.0f, 1e-5f);
    EXPECT_EQ(combined.Colors()[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(combined.Colors()[7], glm::vec4(0, 0, 1, 1));
    // The turned quad lies flat in the plane x = 5, so 5 is the largest x of the merged bounds,
    // not 6.
    EXPECT_NEAR(combined.GetBounds().GetMax().x, 5.0f, 1e-5f);
}

TEST_F(MeshTest, CombineKeepsSubMeshesApartOrIgnoresMatricesOnRequest) {
    const auto a = Quad();
    const auto b = Quad();
    const glm::mat4 far = glm::translate(glm::mat4(1.0f), {100, 0, 0});
    Mesh separate("Separate");
    // With both flags off, each input keeps its own sub-mesh and its matrix is not applied.
    ASSERT_TRUE(separate.CombineMeshes({{a, 0, far}, {b, 0, far}}, false, false));
    ASSERT_EQ(separate.SubMeshCount(), 2);
    // Separate sub-meshes still share one vertex array, so the second one's indices are shifted by
    // the first quad's 4 vertices.
    EXPECT_EQ(separate.GetTriangles(1).front(), 4u);
    EXPECT_EQ(separate.GetBounds().GetMax().x, 1.0f);  // matrices ignored
}

TEST_F(MeshTest, CombineFillsAttributesAMeshLacksSoTheArraysStayAligned) {
    auto bare = std::make_shared<Mesh>("Bare");
    ASSERT_TRUE(bare->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    ASSERT_TRUE(bare->SetTriangles({0, 1, 2}));
    Mesh combined;
    // The quad brings 4 vertices and the bare mesh 3, so each attribute array needs 7 entries.
    // Index 6 is the last bare vertex, which gets the fill values: white and a normal along +y.
    ASSERT_TRUE(combined.CombineMeshes({{Quad({0, 1, 0, 1}), 0, glm::mat4(1.0f)}, {bare, 0, glm::mat4(1.0f)}}));
    ASSERT_EQ(combined.Colors().size(), 7u);
    ASSERT_EQ(combined.Normals().size(), 7u);
    EXPECT_EQ(combined.Colors()[6], glm::vec4(1.0f));
    EXPECT_EQ(combined.Normals()[6], glm::vec3(0, 1, 0));
}

// 16-bit indices reach 65535 vertices: a merge past that is refused rather
// than wrapping indices into garbage triangles; 32-bit merges go through.
TEST_F(MeshTest, CombineHonoursTheIndexFormatsVertexLimit) {
    struct Case {
        std::size_t first, second;
        IndexFormat format;
        bool combines;
    };
    // The first two cases sit on either side of the limit: 40000 + 25535 = 65535 is accepted and
    // one vertex more is refused.
    const Case cases[] = {
        {40000, 25535, IndexFormat::UInt16, true},
        {40000, 25536, IndexFormat::UInt16, false},
        {40000, 60000, IndexFormat::UInt32, true},
    };
    for (const Case& c : cases) {
        Mesh combined("Platform-0");
        // The format of the receiving mesh decides. The clouds are themselves 32-bit in all three
        // cases.
        ASSERT_TRUE(combined.SetIndexFormat(c.format));
        // A single vertex stands for earlier contents: a refused merge must leave the count at 1,
        // a successful one replaces it.
        ASSERT_TRUE(combined.SetVertices({{1, 2, 3}}));
        kit.Console().Clear();
        EXPECT_EQ(combined.CombineMeshes({{Cloud(c.first), 0, glm::mat4(1.0f)}, {Cloud(c.second), 0, glm::mat4(1.0f)}}),
                  c.combines)
            << c.first + c.second;
        EXPECT_EQ(combined.VertexCount(), c.combines ? c.first + c.second : 1u);
        EXPECT_EQ(kit.Console().Contains("16-bit"), !c.combines);
    }
}

TEST_F(MeshTest, SixteenBitMeshesRefuseTooManyVerticesAndTheSwitchBackWithThem) {
    Mesh mesh("Big");
    // No format has been set, so this relies on 16-bit being the default.
    EXPECT_FALSE(mesh.SetVertices(std::vector<glm::vec3>(65536)));
    EXPECT_EQ(mesh.VertexCount(), 0u);
    ASSERT_TRUE(mesh.SetIndexFormat(IndexFormat::UInt32));
    ASSERT_TRUE(mesh.SetVertices(std::vector<glm::vec3>(65536)));
    // Going back to 16-bit would leave 65536 vertices over the limit, so the switch is refused and
    // the format stays as it was.
    EXPECT_FALSE(mesh.SetIndexFormat(IndexFormat::UInt16));
    EXPECT_EQ(mesh.GetIndexFormat(), IndexFormat::UInt32);
}

}  // namespace
