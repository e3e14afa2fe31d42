/*
 * Checks how a city is built from an XML layout: buildings are read, copied from variant objects,
 * grouped under platforms and merged into larger meshes. Generator prepares a CityRandomGeneration
 * with variants and the layout, after which BuildingLoader has to run before buildings or
 * platforms are made. Random choices come from a queue of indices that the test fills, so each
 * expected variant is known in advance. Further tests cover CityGenerationManager, which keeps
 * buildings by file and platform, and the removal of objects and components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/world3d/Transform.h"
#include "tests/kit/MarevoFixture.h"
#include "world/CityGenerationManager.h"
#include "world/CityLayout.h"
#include "world/CityRandomGeneration.h"
#include "world/CombineMesh.h"

namespace {

using eng::SceneObject;
using eng::Transform;
using jyr::world::Building;
using jyr::world::BuildingVariations;
using jyr::world::CityGenerationManager;
using jyr::world::CityLayout;
using jyr::world::CityRandomGeneration;

// Platform 1 has two buildings and platform 5 has one. "castle" belongs to no variant group, which
// exercises the fallback for unknown types.
const char* const LAYOUT = R"(<City>
  <Building><PlatformID>1</PlatformID><ID>1</ID><Type>houseA</Type><Position>(1, 0, 0)</Position><Orientation>(0, 0, 0)</Orientation></Building>
  <Building><PlatformID>1</PlatformID><ID>2</ID><Type>apartmentB</Type><Position>(2, 0, 0)</Position><Orientation>(0, 90, 0)</Orientation></Building>
  <Building><PlatformID>5</PlatformID><ID>3</ID><Type>castle</Type><Position>(0, 0, 3)</Position><Orientation>(0, 0, 0)</Orientation></Building>
</City>)";

// A mesh of `count` vertices, as many of them in triangles as make whole ones.
std::shared_ptr<eng::Mesh> MeshOf(std::size_t count) {
    auto mesh = std::make_shared<eng::Mesh>("block");
    std::vector<glm::vec3> positions(count);
    // Rounds down to whole triangles: 9,999 vertices give 9,999 indices, while 10 give 9 and leave
    // the last vertex unused.
    std::vector<std::uint32_t> indices(count - count % 3);
    for (std::size_t i = 0; i < count; ++i) {
        // Vertex 0 lies at the origin, so after a merge the first vertex of a block shows directly
        // how far the block was moved.
        positions[i] = glm::vec3(static_cast<float>(i % 3), static_cast<float>(i % 7), 0.0f);
        if (i < indices.size()) indices[i] = static_cast<std::uint32_t>(i);
    }
    EXPECT_TRUE(mesh->SetVertices(std::move(positions)));
    EXPECT_TRUE(mesh->SetTriangles(std::move(indices)));
    return mesh;
}

class CityBuildingsTest : public testing_support::MarevoFixture {
protected:
    // The generator with variant groups: two houseA variants, one apartmentB.
    CityRandomGeneration& Generator() {
        SceneObject& variants = eng::CreateObject("Variants");
        auto variant = [&](const std::string& name) {
            SceneObject& object = variants.CreateChild(name);
            Transform::Of(object);
            // The copies that GenerateBuilding makes must lack this child but keep "Roof"; the
            // first test checks both.
            object.CreateChild(CityRandomGeneration::REF_PLANE);
            object.CreateChild("Roof");
            return eng::Ref<SceneObject>(&object);
        };
        SceneObject& city = eng::CreateObject("City");
        auto& generator = city.AddComponent<CityRandomGeneration>();
        // The slot follows the letter at the end of the type: houseA uses slot 0 of the houses and
        // apartmentB slot 1 of the apartments. The remaining slots stay empty.
        generator.HousesType = {BuildingVariations{{variant("HouseA_1"), variant("HouseA_2")}}, {}, {}};
        generator.ApartmentsType = {{}, BuildingVariations{{variant("ApartmentB_1")}}, {}};
        // The asset has to be written before LoadXml looks it up by name, which it does without
        // folder or extension.
        kit.WriteAsset("cityGeneration/XML/Blocks.xml", LAYOUT);
        generator.xmlName = CityLayout::LoadXml("Blocks");
        return generator;
    }
};

TEST_F(CityBuildingsTest, BuildingsAreCopiesOfARandomVariantUnderTheirPlatform) {
    CityRandomGeneration& generator = Generator();
    generator.BuildingLoader();
    ASSERT_EQ(generator.buildingList.size(), 3u);
    ASSERT_NE(generator.cityParent.Get(), nullptr);
    // The indices are used up in the order of the buildings in the layout, one for each, even
    // where there is only one variant to choose from. An empty queue at the end shows that none
    // was left over.
    kit.Random().PushIndex(1);  // the second houseA variant
    kit.Random().PushIndex(0);  // the only apartmentB
    kit.Random().PushIndex(0);  // an unknown type builds a houseA
    for (const Building& building : generator.buildingList) generator.GenerateBuilding(building);
    EXPECT_TRUE(kit.Random().IsExhausted());

    // Three buildings give two platforms, because the second building joins the platform that the
    // first one created. The list keeps the order in which platforms first appear.
    ASSERT_EQ(generator.platformList.size(), 2u);
    SceneObject* first = generator.platformList[0].platformObject.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Platform1");
    EXPECT_EQ(first->Parent(), generator.cityParent.Get());
    EXPECT_EQ(generator.platformList[1].platformObject->Name(), "Platform5");
    ASSERT_EQ(first->ChildCount(), 2u);
    const SceneObject& house = *first->GetChild(0);
    EXPECT_EQ(house.Name(), "HouseA_2");
    EXPECT_EQ(house.FindChild(CityRandomGeneration::REF_PLANE), nullptr);
    EXPECT_NE(house.FindChild("Roof"), nullptr);
    // Positions in the layout are multiplied by ten: (1, 0, 0) ends up at (10, 0, 0). The
    // comparison allows for rounding.
    EXPECT_LT(glm::distance(Transform::Of(const_cast<SceneObject&>(house)).GetPosition(), glm::vec3(10, 0, 0)), 1e-4f);
    EXPECT_EQ(first->GetChild(1)->Name(), "ApartmentB_1");

    // Loading again starts from an empty "cityParent".
    generator.BuildingLoader();
    EXPECT_TRUE(generator.platformList.empty());
    std::size_t roots = 0;
    // Counting by name would reveal a second "cityParent" left behind by the first load, which
    // looking up a single child would not.
    for (const SceneObject* child : generator.Object().GetChildren()) roots += child->Name() == "cityParent" ? 1 : 0;
    EXPECT_EQ(roots, 1u);
}

TEST_F(CityBuildingsTest, APlatformOfAHundredThousandVerticesMergesIntoGroupsBelowTheLimit) {
    CityRandomGeneration& generator = Generator();
    generator.BuildingLoader();
    const Building building = generator.buildingList[0];
    jyr::world::Platform platform = generator.CreatePlatform(building);
    // MergeMeshByPlatforms works on platformList, so the platform made here is put on it before
    // the merge.
    generator.platformList.push_back(platform);
    SceneObject& platformObject = *platform.platformObject.Get();
    // The uneven scale tells local and world space apart: vertices merged in world space would
    // show a doubled x.
    Transform::Of(platformObject).localScale = glm::vec3(2.0f, 1.0f, 1.0f);
    auto material = std::make_shared<eng::Material>("Walls");
    // Ten buildings of 9,999 vertices and one of 10: 100,000 in all.
    for (int i = 0; i < 11; ++i) {
        SceneObject& block = platformObject.CreateChild("Block" + std::to_string(i));
        Transform::Of(block).localPosition = glm::vec3(static_cast<float>(i), 0.0f, 0.0f);
        block.AddComponent<eng::MeshFilter>().sharedMesh = MeshOf(i < 10 ? 9999 : 10);
        // Only the first block has a material, yet all merged groups are expected to carry it,
        // including those that do not contain this block.
        block.AddComponent<eng::MeshRenderer>().SetSharedMaterial(i == 0 ? material : nullptr);
    }
    // The merge removes the platform from the city, so platformObject must not be used after this
    // call.
    generator.MergeMeshByPlatforms();

    SceneObject& root = *generator.cityParent.Get();
    EXPECT_EQ(root.FindChild("Platform1"), nullptr);
    std::size_t total = 0;
    // Four blocks make 4 * 9,999 = 39,996 vertices in the first group, which leaves 60,004 for the
    // other two.
    for (const char* name : {"Platform1-0", "Platform1-1", "Platform1-2"}) {
        SceneObject* merged = root.FindChild(name);
        ASSERT_NE(merged, nullptr) << name;
        const auto* filter = merged->GetComponent<eng::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        ASSERT_NE(filter->sharedMesh, nullptr);
        EXPECT_EQ(filter->sharedMesh->Name(), name);
        EXPECT_LT(filter->sharedMesh->VertexCount(), CityRandomGeneration::MERGE_VERTEX_LIMIT);
        total += filter->sharedMesh->VertexCount();
        EXPECT_EQ(merged->GetComponent<eng::MeshRenderer>()->GetSharedMaterial(), material);
        // The merged object takes over the scale and position of the platform, so its vertices
        // must not contain them as well.
        EXPECT_EQ(Transform::Of(*merged).localScale, glm::vec3(2.0f, 1.0f, 1.0f));
        EXPECT_LT(glm::distance(Transform::Of(*merged).GetPosition(), glm::vec3(10.0f, 0.0f, 0.0f)), 1e-4f);
    }
    EXPECT_EQ(root.FindChild("Platform1-3"), nullptr);
    // The sum shows that no vertex is lost or doubled at a group border, and that the one vertex
    // outside any triangle is kept.
    EXPECT_EQ(total, 100000u);
    EXPECT_TRUE(kit.Log().Contains("Mesh Combined"));

    // The first group holds four buildings: the second block sits one unit
    // along the platform's x, in the platform's own space.
    const auto& vertices = root.FindChild("Platform1-0")->GetComponent<eng::MeshFilter>()->sharedMesh->Vertices();
    ASSERT_EQ(vertices.size(), 4u * 9999u);
    // Index 9,999 is the first vertex of the second block, since the first block fills 0 to 9,998.
    // Its source is the origin, moved by the block's local x of 1. In world space it would be 10 +
    // 2 * 1 = 12.
    EXPECT_EQ(vertices[9999], glm::vec3(1.0f, 0.0f, 0.0f));
}

// The first call keeps the bare name and clears the file reference; the second rebuilds the
// reference from that name and clears the name, so the two are not set together.
TEST_F(CityBuildingsTest, SwitchPlatformTradesTheFileForItsNameAndBack) {
    CityRandomGeneration& generator = Generator();
    generator.SwitchPlatform();
    EXPECT_FALSE(generator.xmlName);
    EXPECT_EQ(generator.nameXML, "Blocks");
    generator.SwitchPlatform();
    EXPECT_EQ(generator.xmlName.path, "cityGeneration/XML/Blocks");
    EXPECT_TRUE(generator.nameXML.empty());
}

TEST_F(CityBuildingsTest, TheManagerKeepsBuildingsByFileAndPlatform) {
    kit.WriteAsset("cityGeneration/XML/Blocks.xml", LAYOUT);
    SceneObject& holder = eng::CreateObject("Manager");
    // The children of "House" are the types and their children the variants. "B" has none but
    // still takes a slot, which gives two entries in HousesType. Without an "Apartment" group,
    // ApartmentsType stays empty.
    SceneObject& houses = holder.CreateChild("Groups").CreateChild("House");
    houses.CreateChild("A").CreateChild("A1");
    houses.CreateChild("B");
    auto& manager = holder.AddComponent<CityGenerationManager>();
    manager.xmlsName = {"Blocks"};
    // Trades the names for loaded files and turns on parsing at launch, so it has to come before
    // the frame in which the manager fills its lists.
    manager.SwitchPlatform();
    EXPECT_TRUE(manager.parseAtLaunch);
    EXPECT_TRUE(manager.xmlsName.empty());
    kit.Frames(1);

    ASSERT_EQ(manager.HousesType.size(), 2u);
    EXPECT_EQ(manager.HousesType[0].variants.size(), 1u);
    EXPECT_TRUE(manager.ApartmentsType.empty());
    EXPECT_EQ(manager.buildings.size(), 3u);
    // The result follows the order of the platforms asked for, not that of the file: platform 5
    // gives ID 3 first, then platform 1 gives IDs 1 and 2.
    const auto both = manager.GetBuildings("Blocks", {5, 1});
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[0].ID, 3);
    EXPECT_EQ(both[1].ID, 1);
    // An unknown file or platform gives an empty list and no error.
    EXPECT_TRUE(manager.GetBuildings("Unknown", {1, 5}).empty());
    EXPECT_TRUE(manager.GetBuildings("Blocks", {9}).empty());

    manager.SwitchPlatform();
    EXPECT_EQ(manager.xmlsName, std::vector<std::string>{"Blocks"});
    EXPECT_TRUE(manager.xmls.empty());
    EXPECT_FALSE(manager.parseAtLaunch);
}

TEST_F(CityBuildingsTest, UnwrapChangesNothingAndDestroyChildrenEmptiesItsParent) {
    CityRandomGeneration& generator = Generator();
    SceneObject& holder = generator.Object().CreateChild("Holder");
    holder.CreateChild("A").CreateChild("Inner");
    holder.CreateChild("B");
    generator.Unwrap();
    EXPECT_TRUE(kit.Log().Contains("Mesh Unwrapped"));
    EXPECT_EQ(holder.ChildCount(), 2u);
    // The children and everything below them go at once, as the count is read without running a
    // frame, while the parent itself stays in the scene.
    generator.DestroyChildren(holder);
    EXPECT_EQ(holder.ChildCount(), 0u);
    EXPECT_NE(generator.Object().FindChild("Holder"), nullptr);
}

TEST_F(CityBuildingsTest, CombineMeshTakesItselfAwayInTheGame) {
    SceneObject& object = eng::CreateObject("Merged");
    object.AddComponent<jyr::world::CombineMesh>();
    // One frame is enough for the component to remove itself. The object it was on remains, so the
    // reference can still be used below.
    kit.Frames(1);
    EXPECT_EQ(object.GetComponent<jyr::world::CombineMesh>(), nullptr);
}

}  // namespace
