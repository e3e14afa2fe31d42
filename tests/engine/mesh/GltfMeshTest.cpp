/*
 * Checks mesh files in both directions: EncodeGlb turns a mesh and its materials into bytes, and
 * the resource loader reads binary .glb or text .gltf files back into a Mesh. The round trip
 * compares attributes, sub-meshes, bounds and materials with the original, and a second test asks
 * for identical bytes from identical input. Handwritten .gltf files then cover what the writer
 * isn't used for here: an embedded buffer, byte indices, a file without materials, and damaged
 * data that must give null and a logged error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/mesh/GltfMeshWriter.h"
#include "engine/mesh/Mesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::Material;
using eng::Mesh;

class GltfMeshTest : public kit::EngineFixture {
protected:
    // Binary mode matters: text mode would alter newline bytes on Windows and spoil the file.
    void WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        const auto path = kit.AssetsRoot() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Takes the path without an extension, so the same call serves .glb and .gltf files.
    std::shared_ptr<const Mesh> Load(const std::string& path) {
        return eng::Runtime::Get().GetResources().Load<Mesh>(path);
    }
};

// Two sub-meshes, every attribute, two materials with shader and floats.
Mesh TwoPartMesh() {
    Mesh mesh("House");
    // The five vertices fix the size of the per-vertex arrays that follow, each with five entries.
    // The first four form a rectangle; the fifth is the tip of the triangle above it.
    EXPECT_TRUE(mesh.SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}, {1, 4, 0}}));
    mesh.SetNormals(std::vector<glm::vec3>(5, glm::vec3(0, 0, 1)));
    mesh.SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 1}});
    mesh.SetColors({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 0.5f}});
    // Raised to 2 before the triangles are set, so that sub-mesh 1 exists when it is filled.
    mesh.SetSubMeshCount(2);
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2, 0, 2, 3}, 0));
    EXPECT_TRUE(mesh.SetTriangles({3, 2, 4}, 1));
    return mesh;
}

TEST_F(GltfMeshTest, AWrittenMeshReadsBackWithItsAttributesSubMeshesAndMaterials) {
    auto walls = std::make_shared<Material>("Walls");
    walls->color = {0.5f, 0.25f, 1.0f, 1.0f};
    walls->SetFloat(Material::TRANSITION, 0.6f);
    auto roof = std::make_shared<Material>("Roof");
    roof->shader = Material::UNLIT_SHADER;
    const Mesh original = TwoPartMesh();
    // Materials are given in sub-mesh order: walls for 0, roof for 1.
    auto glb = eng::EncodeGlb(original, {walls, roof});
    // On failure there is an error text to print; value is dereferenced only after this check.
    ASSERT_TRUE(glb) << glb.error;
    WriteBytes("Meshes/House.glb", *glb.value);

    const auto mesh = Load("Meshes/House");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Name(), "House");
    EXPECT_EQ(mesh->Vertices(), original.Vertices());
    EXPECT_EQ(mesh->Normals(), original.Normals());
    EXPECT_EQ(mesh->Uvs(), original.Uvs());
    EXPECT_EQ(mesh->Colors(), original.Colors());
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0), original.GetTriangles(0));
    // Both primitives share one vertex array in the file; the reader lays them end to end.
    EXPECT_EQ(mesh->GetTriangles(1).size(), 3u);
    // With x from 0 to 2 and y from 0 to 4, the center is (1, 2, 0) and the size (2, 4, 0).
    EXPECT_EQ(mesh->GetBounds().center, original.GetBounds().center);
    EXPECT_EQ(mesh->GetBounds().size, original.GetBounds().size);

    ASSERT_EQ(mesh->fileMaterials.size(), 2u);
    EXPECT_EQ(mesh->fileMaterials[0]->Name(), "Walls");
    EXPECT_EQ(mesh->fileMaterials[0]->color, walls->color);
    EXPECT_FLOAT_EQ(mesh->fileMaterials[0]->GetFloat(Material::TRANSITION), 0.6f);
    // Walls never chose a shader, so the default comes back, while the roof's own choice has to
    // survive the file.
    EXPECT_EQ(mesh->fileMaterials[0]->shader, Material::DEFAULT_SHADER);
    EXPECT_EQ(mesh->fileMaterials[1]->shader, Material::UNLIT_SHADER);
    // A float that was never set stays absent after the round trip and isn't filled in with a
    // default.
    EXPECT_FALSE(mesh->fileMaterials[1]->HasFloat(Material::TRANSITION));
}

TEST_F(GltfMeshTest, TheSameMeshEncodesToTheSameBytes) {
    // The mesh is built twice, so equal bytes can't come from one shared object. Without materials
    // the encoder still succeeds.
    const auto first = eng::EncodeGlb(TwoPartMesh(), {});
    const auto second = eng::EncodeGlb(TwoPartMesh(), {});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first.value, *second.value);
}

// Positions take 3 x 3 x 4 = 36 bytes, so the index view starts at offset 36, and its 3 bytes
// bring the buffer to 39.
TEST_F(GltfMeshTest, AnAsciiFileWithAnEmbeddedBufferReads) {
    // One triangle: 3 float positions (36 bytes) and 3 unsigned-byte indices.
    kit.WriteAsset("Meshes/Tri.gltf", R"({
  "asset": {"version": "2.0"},
  "buffers": [{"byteLength": 39,
    "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAEC"}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 3}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,0], "max": [1,1,0]},
    {"bufferView": 1, "componentType": 5121, "count": 3, "type": "SCALAR"}],
  "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}]
})");
    const auto mesh = Load("Meshes/Tri");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), 3u);
    // The file's one-byte indices come out widened to 32 bits.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(mesh->Colors().empty());
    // The file has no materials, yet its one sub-mesh still gets one, with the default color.
    ASSERT_EQ(mesh->fileMaterials.size(), 1u);
    EXPECT_EQ(mesh->fileMaterials[0]->color, eng::Color{});
}

TEST_F(GltfMeshTest, DamagedFilesAreReportedAndAnswerNoMesh) {
    struct Case {
        const char* what;
        const char* json;
    };
    // The cases go from unreadable text to wrong numbers. Four VEC3 floats need 48 bytes where the
    // buffer holds 12. In the last case the single vertex makes 0 the only valid index.
    const Case cases[] = {
        {"not JSON", "{ this is not"},
        {"no mesh", R"({"asset": {"version": "2.0"}})"},
        {"an accessor past its buffer", R"({"asset": {"version": "2.0"},
          "buffers": [{"byteLength": 12, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAA"}],
          "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 12}],
          "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [0,0,0], "max": [0,0,0]}],
          "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}]})"},
        {"an index past the vertices", R"({"asset": {"version": "2.0"},
          "buffers": [{"byteLength": 13, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAACQ=="}],
          "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 12}, {"buffer": 0, "byteOffset": 12, "byteLength": 1}],
          "accessors": [{"bufferView": 0, "componentType": 5126, "count": 1, "type": "VEC3", "min": [0,0,0], "max": [0,0,0]},
                        {"bufferView": 1, "componentType": 5121, "count": 1, "type": "SCALAR"}],
          "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}]})"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own path, Broken0 to Broken3, so a lookup can't answer with an
        // earlier case's result.
        const std::string path = "Meshes/Broken" + std::to_string(n++);
        kit.WriteAsset(path + ".gltf", c.json);
        // Without clearing, messages from earlier cases would still be there when this one is
        // checked.
        kit.Console().Clear();
        EXPECT_EQ(Load(path), nullptr) << c.what;
        EXPECT_TRUE(kit.Console().Contains("cannot load the mesh '" + path + "'")) << c.what;
    }
}

}  // namespace
