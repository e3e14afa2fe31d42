/*
 * Checks the scene tool on scene files: a scene is opened, an object is found by name or path, an
 * operation (markers, snap or merge) runs on it, and the subtree of the object it hands back is
 * written into the file. Text outside that subtree must survive byte for byte, so the tests
 * compare file contents and not just objects. Several tests open the saved file again to show that
 * the result loads. The last test runs on the shipped scenes and compares text without saving.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/scenetool/Operations.h"
#include "app/scenetool/SceneEdit.h"
#include "engine/mesh/GltfMeshWriter.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/world3d/Transform.h"
#include "tests/kit/MarevoFixture.h"
#include "world/BuildingSetup_SnapAndLink.h"
#include "world/TurnOnAxis.h"

namespace {

// Binary mode keeps the line endings as they are on disk, which the byte comparisons rely on. A
// file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Without MAREVO_SOURCE_DIR the working directory is used, so the tests then have to be started
// from the source root to find the shipped assets.
std::filesystem::path SourceDir() {
    const char* dir = std::getenv("MAREVO_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// With one building on each platform, every marker stands exactly where its platform does. That is
// why the expected scene text has a localPosition on the platforms and none on the markers.
const char* const LAYOUT = R"(<City>
  <Building><PlatformID>1</PlatformID><ID>1</ID><Type>houseA</Type><Position>(1.5, 0, -2)</Position><Orientation>(0, 90, 0)</Orientation></Building>
  <Building><PlatformID>2</PlatformID><ID>2</ID><Type>apartmentC</Type><Position>(3, 0, 1)</Position><Orientation>(0, 0, 0)</Orientation></Building>
</City>)";

// Lines around the edited object in shapes the writer would never produce,
// so that any rewrite outside the object shows.
const char* const SCENE = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a test diorama -->
<scene>
  <object name="Diorama">
    <component type="Transform"><field name="localPosition">0  0   0</field></component>
    <object name="Before"  active="true"/>
    <object name="BackgroundCity">
      <component type="Transform"><field name="localPosition">0 0 0</field></component>
      <component type="CityRandomGeneration" />
      <object name="cityParent">
        <object name="Old"><object name="houseB" /></object>
      </object>
    </object>
    <!-- a comment with <object name="x"> inside -->
    <object name="After"><component type="Transform"><field name="localScale">1 1 1</field></component></object>
    <object name="Slot">
      <component type="Transform"><field name="localPosition">0 0 0</field></component>
      <component type="BuildingSetup_SnapAndLink"><field name="buildingTarget">Diorama/Models/ACT_Tower</field></component>
      <object name="Dummy_Building" />
    </object>
    <object name="Models">
      <object name="ACT_Tower">
        <component type="Transform"><field name="localPosition">4 0 2</field></component>
      </object>
    </object>
  </object>
</scene>
)";

class SceneToolTest : public testing_support::MarevoFixture {
protected:
    void SetUp() override {
        kit.WriteAsset("cityGeneration/XML/Town.xml", LAYOUT);
        scene = kit.WriteAsset("scenes/Town.scene", SCENE);
    }

    // Reports a failed open with EXPECT, since ASSERT cannot be used in a function that returns a
    // value, and then returns null. On success the caller takes over ownership of the edit.
    std::unique_ptr<scenetool::SceneEdit> Open() {
        auto edit = scenetool::SceneEdit::Open(scene);
        EXPECT_TRUE(edit) << edit.error;
        return edit ? std::move(*edit.value) : nullptr;
    }

    // Open reads whichever file this names. SetUp points it at Town.scene, and the merge test
    // points it at its own scene before opening.
    std::filesystem::path scene;
};

TEST_F(SceneToolTest, MarkersReplaceOnlyTheObjectsSubtreeInTheFile) {
    auto edit = Open();
    eng::SceneObject* city = edit->Find("BackgroundCity");
    ASSERT_NE(city, nullptr);
    // The first argument names the layout file. The city has no GenerateCityDummy in the scene
    // text, so the one in the saved result was added by the operation.
    const auto changed = scenetool::RunOperation(*edit, *city, "markers", {"Town", ""});
    ASSERT_TRUE(changed) << changed.error;
    // An operation hands back the object whose subtree has to be saved. For markers that is the
    // city itself; for snap it is a parent further up.
    EXPECT_EQ(*changed.value, city);
    ASSERT_TRUE(edit->SaveSubtree(*city));

    const std::string text = ReadText(scene);
    const std::string original = SCENE;
    // The replaced stretch runs from the indentation of the city's opening line up to the comment
    // that follows its closing line.
    const std::size_t start = original.find("    <object name=\"BackgroundCity\">");
    const std::size_t end = original.find("    <!-- a comment");
    EXPECT_EQ(text.substr(0, start), original.substr(0, start));
    // The subtree has changed length, so the tail is measured from the end of the new text: the
    // last original.size() - end bytes must be the old ones.
    EXPECT_EQ(text.substr(text.size() - (original.size() - end)), original.substr(end));
    // What lies between head and tail is the rewritten subtree. The city's position of 0 0 0 is a
    // default and is left out, which leaves a bare Transform, and the old houseB marker is gone.
    // The first building's (1.5, 0, -2) shows up as 15 0 -20 on its platform.
    EXPECT_EQ(text.substr(start, text.size() - start - (original.size() - end)),
              "    <object name=\"BackgroundCity\">\n"
              "      <component type=\"Transform\" />\n"
              "      <component type=\"CityRandomGeneration\" />\n"
              "      <component type=\"GenerateCityDummy\"><field name=\"Number of batiment for each type\"><item>houseA 1</item><item>apartmentC 1</item></field><field name=\"cityParent\">Diorama/BackgroundCity/cityParent</field><field name=\"xml_nameSaved\">Town</field></component>\n"
              "      <object name=\"cityParent\">\n"
              "        <component type=\"Transform\"><field name=\"localScale\">-1 1 1</field></component>\n"
              "        <object name=\"1\">\n"
              "          <component type=\"Transform\"><field name=\"localPosition\">15 0 -20</field></component>\n"
              "          <object name=\"houseA\">\n"
              "            <component type=\"Transform\"><field name=\"localRotation\">0 90 0</field></component>\n"
              "          </object>\n"
              "        </object>\n"
              "        <object name=\"2\">\n"
              "          <component type=\"Transform\"><field name=\"localPosition\">30 0 10</field></component>\n"
              "          <object name=\"apartmentC\">\n"
              "            <component type=\"Transform\" />\n"
              "          </object>\n"
              "        </object>\n"
              "      </object>\n"
              "    </object>\n");

    // Run again from the saved file: the same text, the markers replaced.
    auto again = Open();
    // Find takes a path from the scene's root here and took a bare name above; both lead to the
    // same city.
    eng::SceneObject* reread = again->Find("Diorama/BackgroundCity");
    // No arguments this time, so the layout has to come from the name Town that the first run
    // saved in the scene.
    ASSERT_TRUE(scenetool::RunOperation(*again, *reread, "markers", {}));
    const auto same = again->TextWithSubtreeReplaced(*reread);
    ASSERT_TRUE(same) << same.error;
    EXPECT_EQ(*same.value, text);
}

TEST_F(SceneToolTest, SnapRewritesTheSubtreeHoldingTheSlotAndWhereItsModelWas) {
    auto edit = Open();
    eng::SceneObject* slot = edit->Find("Slot");
    // The slot's buildingTarget names a model under Models, outside the slot. Snapping changes
    // both places, so the object handed back is Diorama, the nearest parent holding the two;
    // saving the slot alone would leave the tower in its old place in the file.
    const auto changed = scenetool::RunOperation(*edit, *slot, "snap", {});
    ASSERT_TRUE(changed) << changed.error;
    EXPECT_EQ((*changed.value)->Name(), "Diorama");
    ASSERT_TRUE(edit->SaveSubtree(**changed.value));
    auto reread = Open();
    eng::SceneObject* building = reread->Find("Diorama/Slot/Dummy_Building/Building");
    ASSERT_NE(building, nullptr);
    // Neither the slot nor the tower has a TurnOnAxis in the scene text, so it was added by the
    // operation and survived saving.
    EXPECT_NE(building->GetComponent<jyr::world::TurnOnAxis>(), nullptr);
    // The slot started at the origin and has taken over the tower's position of 4 0 2.
    EXPECT_EQ(eng::Transform::Of(*reread->Find("Slot")).localPosition, glm::vec3(4.0f, 0.0f, 2.0f));
    EXPECT_EQ(reread->Find("Diorama/Models")->ChildCount(), 0u);
}

TEST_F(SceneToolTest, MergeWritesEachPlatformsMeshAsAFileTheSceneNames) {
    // A single triangle keeps the vertex count of the merged mesh easy to work out by hand, and
    // the named material can be followed through to the end.
    eng::Mesh triangle("Box");
    ASSERT_TRUE(triangle.SetVertices({glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)}));
    ASSERT_TRUE(triangle.SetTriangles({0, 1, 2}));
    const auto glb = eng::EncodeGlb(triangle, {std::make_shared<eng::Material>("Walls")});
    ASSERT_TRUE(glb) << glb.error;
    // The encoded mesh is binary and may hold zero bytes, so the view is given its length
    // explicitly.
    kit.WriteAsset("Meshes/Box.glb", std::string_view(reinterpret_cast<const char*>(glb.value->data()), glb.value->size()));
    // Both buildings are of the same type and on the same platform, so they end up in one merged
    // mesh.
    kit.WriteAsset("cityGeneration/XML/Houses.xml", R"(<City>
  <Building><PlatformID>1</PlatformID><ID>1</ID><Type>houseA</Type><Position>(1, 0, 0)</Position><Orientation>(0, 0, 0)</Orientation></Building>
  <Building><PlatformID>1</PlatformID><ID>2</ID><Type>houseA</Type><Position>(2, 0, 0)</Position><Orientation>(0, 90, 0)</Orientation></Building>
</City>)");
    // Building Types nests two levels of items, with the only house variant in the inner one. City
    // XML names the layout by its resource path, without the extension.
    const char* const variants = R"(<scene>
  <object name="Diorama">
    <object name="Variants">
      <object name="HouseA_1">
        <component type="Transform" />
        <component type="MeshFilter"><field name="mesh">Meshes/Box</field></component>
        <component type="MeshRenderer" />
        <object name="Ref_Plane" />
      </object>
    </object>
    <object name="City">
      <component type="Transform" />
      <component type="CityRandomGeneration"><field name="Building Types"><item><item>Diorama/Variants/HouseA_1</item></item></field><field name="City XML">cityGeneration/XML/Houses</field></component>
    </object>
  </object>
</scene>
)";
    scene = kit.WriteAsset("scenes/Merged.scene", variants);
    auto edit = Open();
    // Queues two random indexes, as many as the layout has buildings. With a single variant to
    // pick from, 0 is the only index that fits.
    kit.Random().PushIndex(0);
    kit.Random().PushIndex(0);
    eng::SceneObject* city = edit->Find("City");
    const auto changed = scenetool::RunOperation(*edit, *city, "merge", {});
    ASSERT_TRUE(changed) << changed.error;
    ASSERT_TRUE(edit->SaveSubtree(*city));
    // The scene text only names the merged mesh, so the mesh itself has to exist as a file for the
    // scene to load again.
    EXPECT_TRUE(std::filesystem::is_regular_file(kit.AssetsRoot() / "cityGeneration/Merged/Merged/Platform1-0.glb"));

    const std::string text = ReadText(scene);
    EXPECT_EQ(text.substr(0, text.find("    <object name=\"City\">")),
              std::string(variants).substr(0, std::string(variants).find("    <object name=\"City\">")));
    EXPECT_NE(text.find("<field name=\"mesh\">cityGeneration/Merged/Merged/Platform1-0</field>"), std::string::npos);
    // Drops cached resources so that the reopened scene reads the mesh from the file just written,
    // and not from a copy still in memory.
    kit.Engine().GetResources().ClearCache();
    auto reread = Open();
    eng::SceneObject* merged = reread->Find("Diorama/City/cityParent/Platform1-0");
    ASSERT_NE(merged, nullptr);
    const auto* filter = merged->GetComponent<eng::MeshFilter>();
    ASSERT_NE(filter->sharedMesh, nullptr);
    // Two buildings of three vertices each give six.
    EXPECT_EQ(filter->sharedMesh->VertexCount(), 6u);
    ASSERT_NE(merged->GetComponent<eng::MeshRenderer>()->GetSharedMaterial(), nullptr);
    // The name has passed from Box.glb through the merge into the written file and back.
    EXPECT_EQ(merged->GetComponent<eng::MeshRenderer>()->GetSharedMaterial()->Name(), "Walls");
}

TEST_F(SceneToolTest, AMissingObjectOrOperationIsAClearError) {
    auto edit = Open();
    EXPECT_EQ(edit->Find("Nowhere"), nullptr);
    // A path fails as a whole when its last part is missing, even though Diorama exists.
    EXPECT_EQ(edit->Find("Diorama/Nowhere"), nullptr);
    // Before is a real object, so the error can only concern the operation's name. It lists the
    // valid ones for the user.
    const auto unknown = scenetool::RunOperation(*edit, *edit->Find("Before"), "paint", {});
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error, "no operation 'paint' (markers, snap or merge)");
    // Merging needs a generator on the object itself, and the error gives the object's full path,
    // not just its name.
    const auto noGenerator = scenetool::RunOperation(*edit, *edit->Find("Before"), "merge", {});
    ASSERT_FALSE(noGenerator);
    EXPECT_EQ(noGenerator.error, "'Diorama/Before' has no CityRandomGeneration");
    EXPECT_FALSE(scenetool::SceneEdit::Open(kit.AssetsRoot() / "scenes" / "Missing.scene"));
}

// The shipped dioramas' markers are what the tool makes from their layout
// files: running it on each scene gives the scene back byte for byte.
TEST_F(SceneToolTest, TheShippedDioramasMarkersComeFromTheirLayoutFiles) {
    UseShippedScenes();
    // Layout files are loaded from the test's own assets root, so the shipped ones are copied
    // there. overwrite_existing lets the copy go ahead when files of the same name are already in
    // place.
    std::filesystem::copy(SourceDir() / "assets" / "cityGeneration", kit.AssetsRoot() / "cityGeneration",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    for (const char* name : {"D_01_OldTown", "D_02_Harbour", "D_03_Hills"}) {
        SCOPED_TRACE(name);
        // The scene is opened straight from the source folder. This is harmless as long as the
        // test only asks for the new text and never calls SaveSubtree.
        const std::filesystem::path file = SourceDir() / "assets" / "scenes" / (std::string(name) + ".scene");
        auto edit = scenetool::SceneEdit::Open(file);
        ASSERT_TRUE(edit) << edit.error;
        eng::SceneObject* city = (*edit.value)->Find(std::string(name) + "/BackgroundCity");
        ASSERT_NE(city, nullptr);
        // No layout is named, so each scene must itself say which files its markers came from.
        const auto changed = scenetool::RunOperation(**edit.value, *city, "markers", {});
        ASSERT_TRUE(changed) << changed.error;
        const auto text = (*edit.value)->TextWithSubtreeReplaced(*city);
        ASSERT_TRUE(text) << text.error;
        EXPECT_EQ(*text.value, (*edit.value)->OriginalText())
            << "regenerate with: build/default/app/marevo-scenetool assets/scenes/" << name
            << ".scene BackgroundCity markers";
    }
    // Matching text is not enough: an error logged for any of the three scenes fails the test too.
    EXPECT_FALSE(kit.Log().ContainsError(""));
}

}  // namespace
