/*
 * Follows a mesh from file to scene: SetUp writes a .glb and a template that refers to it, and the
 * tests instantiate the template and look at its MeshRenderer. They check what copies share (mesh
 * and file materials), what one renderer can have for itself (its own material), and when a
 * renderer counts as live or visible. The kit draws nothing, so visibility is set by hand where a
 * test needs it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/mesh/GltfMeshWriter.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshModule.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/RenderTexture.h"
#include "engine/world3d/Transform.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::Material;
using eng::MeshRenderer;
using eng::SceneObject;

class MeshRendererTest : public kit::EngineFixture {
protected:
    void SetUp() override {
        // The templates name MeshFilter and MeshRenderer as text, so both types must be registered
        // before the first Instantiate.
        eng::RegisterMeshComponents();
        eng::Mesh mesh("Set_HouseA1");
        ASSERT_TRUE(mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}));
        ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
        auto material = std::make_shared<Material>("Walls");
        material->SetFloat(Material::TRANSITION, 0.25f);
        auto glb = eng::EncodeGlb(mesh, {material});
        ASSERT_TRUE(glb);
        // Mesh and template share one path and differ only in extension; the field in the template
        // and the calls to Instantiate both use it without one.
        const auto path = kit.AssetsRoot() / "CityGeneration/CombinedPrefabs/Set_HouseA1.glb";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(glb.value->data()), static_cast<std::streamsize>(glb.value->size()));
        kit.WriteAsset("CityGeneration/CombinedPrefabs/Set_HouseA1.template", R"(<template>
  <object name="Set_HouseA1">
    <component type="MeshFilter"><field name="mesh">CityGeneration/CombinedPrefabs/Set_HouseA1</field></component>
    <component type="MeshRenderer" />
  </object>
</template>)");
    }
};

TEST_F(MeshRendererTest, ATemplatesCopiesShareTheFilesMeshAndMaterials) {
    SceneObject* first = eng::Instantiate("CityGeneration/CombinedPrefabs/Set_HouseA1", nullptr);
    SceneObject* second = eng::Instantiate("CityGeneration/CombinedPrefabs/Set_HouseA1", nullptr);
    ASSERT_TRUE(first && second);
    auto* a = first->GetComponent<MeshRenderer>();
    auto* b = second->GetComponent<MeshRenderer>();
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->GetMesh(), nullptr);
    // Pointer equality: both copies hold the same loaded object, not two equal ones.
    EXPECT_EQ(a->GetMesh(), b->GetMesh());
    // The corners written in SetUp reach x = 1 and y = 2 and lie flat at z = 0.
    EXPECT_EQ(a->LocalBounds().GetMax(), glm::vec3(1, 2, 0));
    ASSERT_NE(a->GetSharedMaterial(), nullptr);
    // The template names no material, so this one comes from the mesh file, with the 0.25 written
    // in SetUp.
    EXPECT_EQ(a->GetSharedMaterial(), b->GetSharedMaterial());
    EXPECT_FLOAT_EQ(a->GetSharedMaterial()->GetFloat(Material::TRANSITION), 0.25f);
}

// A building's build-up animates its own renderer's material: the other
// copies of the same set keep theirs.
TEST_F(MeshRendererTest, ARenderersOwnMaterialIsACopyOnlyItSees) {
    SceneObject* first = eng::Instantiate("CityGeneration/CombinedPrefabs/Set_HouseA1", nullptr);
    SceneObject* second = eng::Instantiate("CityGeneration/CombinedPrefabs/Set_HouseA1", nullptr);
    auto* a = first->GetComponent<MeshRenderer>();
    auto* b = second->GetComponent<MeshRenderer>();
    // The first call makes the renderer's own copy and puts it in place of the file's material.
    // From then on GetSharedMaterial on this renderer answers the copy too, which is why it reads
    // 0.6 below while the other renderer still reads 0.25.
    const auto own = a->GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(a->GetMaterial(), own);  // the same copy on every later call
    own->SetFloat(Material::TRANSITION, 0.6f);
    EXPECT_EQ(a->MaterialFor(0), own);
    EXPECT_FLOAT_EQ(b->GetSharedMaterial()->GetFloat(Material::TRANSITION), 0.25f);
    EXPECT_FLOAT_EQ(a->GetSharedMaterial()->GetFloat(Material::TRANSITION), 0.6f);
}

TEST_F(MeshRendererTest, OnlyEnabledRenderersOnActiveObjectsAreLiveAndNoneIsVisibleBeforeAFrameDraws) {
    SceneObject& root = eng::CreateObject("City");
    SceneObject* house = eng::Instantiate("CityGeneration/CombinedPrefabs/Set_HouseA1", &root);
    auto* renderer = house->GetComponent<MeshRenderer>();
    // Fetches the list again on each call, since enabling and activating change it between checks.
    auto live = [&] {
        const auto& all = MeshRenderer::Live();
        return std::find(all.begin(), all.end(), renderer) != all.end();
    };
    EXPECT_TRUE(live());
    EXPECT_FALSE(renderer->IsVisible());
    // Set by hand so that the check after disabling means something: a disabled renderer must not
    // answer visible even when marked so for this frame.
    renderer->SetVisibleThisFrame(true);
    renderer->SetEnabled(false);
    EXPECT_FALSE(live());
    EXPECT_FALSE(renderer->IsVisible());
    renderer->SetEnabled(true);
    // Only the parent is switched off. The renderer is enabled again by now, so it drops out
    // because of its parent alone.
    root.SetActive(false);
    EXPECT_FALSE(live());
    root.SetActive(true);
    EXPECT_TRUE(live());
}

// Headless, nothing draws: a camera rendered on demand leaves its target as
// it was and no renderer is ever visible, however many frames run.
TEST_F(MeshRendererTest, HeadlessFramesDrawNothing) {
    SceneObject& eye = eng::CreateObject("Eye");
    auto& camera = eye.AddComponent<eng::Camera>();
    eng::Transform::Of(eye).localPosition = {0, 1, -10};
    camera.targetTexture = std::make_shared<eng::RenderTexture>(64, 32, "Envmap");
    SceneObject* house = eng::Instantiate("CityGeneration/CombinedPrefabs/Set_HouseA1", nullptr);
    // Ordinary frames come first, then a direct Render; neither may touch the target or mark the
    // house visible.
    kit.Frames(3);
    camera.Render();
    // The texture has a size of 64 x 32 but no pixel data, as nothing was drawn into it.
    EXPECT_TRUE(camera.targetTexture->pixels.rgba.empty());
    EXPECT_FALSE(house->GetComponent<MeshRenderer>()->IsVisible());
}

TEST_F(MeshRendererTest, AMissingMeshIsReportedWithItsPath) {
    kit.WriteAsset("Prefabs/Broken.template", R"(<template>
  <object name="Broken"><component type="MeshFilter"><field name="mesh">Meshes/Nowhere</field></component></object>
</template>)");
    (void)eng::Instantiate("Prefabs/Broken", nullptr);
    // The object Instantiate may return is ignored; what counts is that the log names the path
    // that wasn't found.
    EXPECT_TRUE(kit.Console().Contains("Meshes/Nowhere"));
}

}  // namespace
