/*
 * Checks the tool that places a marker object for each building of a layout under a cityParent
 * root. The fixture writes a layout and a platform list, Tool puts a generator holding those files
 * and the marker tool on one object, GenerateDummy builds the tree, and Markers flattens it to
 * names for comparing. The tests also follow the file references, which leave the generator on the
 * first run, live on as names saved in the tool, and return to the generator with RestoreXMLs.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/world3d/EulerAngles.h"
#include "engine/world3d/Transform.h"
#include "tests/kit/MarevoFixture.h"
#include "world/CityLayout.h"
#include "world/CityRandomGeneration.h"
#include "world/GenerateCityDummy.h"

namespace {

using eng::SceneObject;
using eng::Transform;
using jyr::world::CityLayout;
using jyr::world::CityRandomGeneration;
using jyr::world::GenerateCityDummy;

// Platforms alternate 1, 2, 1, 2 and houseA occurs twice, so the results can tell grouping by
// platform from plain document order, and counting types from listing them.
const char* const LAYOUT = R"(<City>
  <Building><PlatformID>1</PlatformID><ID>1</ID><Type>houseA</Type><Position>(1.5, 0, -2)</Position><Orientation>(0, 90, 0)</Orientation></Building>
  <Building><PlatformID>2</PlatformID><ID>2</ID><Type>apartmentB</Type><Position>(3, 0, 1)</Position><Orientation>(0, 0, 0)</Orientation></Building>
  <Building><PlatformID>1</PlatformID><ID>3</ID><Type>houseA</Type><Position>(2, 0, -2)</Position><Orientation>(0, 180, 0)</Orientation></Building>
  <Building><PlatformID>2</PlatformID><ID>4</ID><Type>houseC</Type><Position>(4, 0, 1)</Position><Orientation>(0, 0, 0)</Orientation></Building>
</City>)";

class CityMarkersTest : public testing_support::MarevoFixture {
protected:
    void SetUp() override {
        kit.WriteAsset("cityGeneration/XML/Town.xml", LAYOUT);
        kit.WriteAsset("cityGeneration/CSV/OnlyTwo.csv", "2");
    }

    // An object with the run-time generator holding the files, and the marker tool beside it.
    GenerateCityDummy& Tool(const std::string& csv = {}) {
        SceneObject& city = eng::CreateObject("BackgroundCity");
        auto& generator = city.AddComponent<CityRandomGeneration>();
        generator.xmlName = CityLayout::LoadXml("Town");
        // Without a platform list the generator leaves the choice open, and the buildings of both
        // platforms get markers.
        if (!csv.empty()) generator.AllowedPlatformsCSV = CityLayout::LoadCsv(csv);
        return city.AddComponent<GenerateCityDummy>();
    }

    // Walks exactly two levels, platform and then marker, in child order, so a comparison fixes
    // the order as well as the names. A platform without markers does not show up in the list.
    static std::vector<std::string> Markers(const SceneObject& root) {
        std::vector<std::string> names;
        for (const SceneObject* platform : root.GetChildren()) {
            for (const SceneObject* marker : platform->GetChildren()) names.push_back(platform->Name() + "/" + marker->Name());
        }
        return names;
    }
};

TEST_F(CityMarkersTest, MarkersStandAtTheLayoutsPlacesMirroredAlongX) {
    GenerateCityDummy& tool = Tool();
    ASSERT_TRUE(tool.GenerateDummy());
    SceneObject* root = tool.Object().FindChild("cityParent");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tool.cityParent.Get(), root);
    EXPECT_TRUE(kit.Log().Contains("Root Generated"));
    // Buildings 1 and 3 come together under platform 1, followed by 2 and 4 under platform 2, each
    // group in layout order.
    EXPECT_EQ(Markers(*root), (std::vector<std::string>{"1/houseA", "1/houseA", "2/apartmentB", "2/houseC"}));

    const Transform& rootTransform = Transform::Of(*root);
    EXPECT_EQ(rootTransform.localScale, glm::vec3(-1.0f, 1.0f, 1.0f));
    const Transform& first = Transform::Of(*root->GetChild(0)->GetChild(0));
    // Taking the position back into the root's space removes the mirroring. The layout's x of 1.5
    // is 15 there after scaling by ten, and -15 in the world because of the root's scale of -1; z
    // is -20 in both.
    const glm::vec3 inRoot = rootTransform.InverseTransformPoint(first.GetPosition());
    EXPECT_NEAR(inRoot.x, 15.0f, 1e-4f);
    EXPECT_NEAR(inRoot.y, 0.0f, 1e-4f);
    EXPECT_NEAR(inRoot.z, -20.0f, 1e-4f);
    EXPECT_NEAR(first.GetPosition().x, -15.0f, 1e-4f);
    EXPECT_NEAR(first.GetPosition().z, -20.0f, 1e-4f);
    // A platform stands where its first building does.
    EXPECT_LT(glm::distance(Transform::Of(*root->GetChild(0)).localPosition, glm::vec3(15.0f, 0.0f, -20.0f)), 1e-4f);
    // Building 2 at (3, 0, 1) is the first of platform 2, which gives (30, 0, 10) in the root's
    // unmirrored space.
    EXPECT_LT(glm::distance(Transform::Of(*root->GetChild(1)).localPosition, glm::vec3(30.0f, 0.0f, 10.0f)), 1e-4f);
    const glm::vec3 turn = eng::EulerFromQuaternion(first.GetRotation());
    // The marker's rotation still reads as the layout's 90 degrees, although the root above it
    // mirrors x.
    EXPECT_NEAR(turn.y, 90.0f, 1e-3f);

    // One text for each type, its name followed by the number of its buildings. Buildings 1 and 3
    // are both houseA, hence the 2.
    EXPECT_EQ(tool.numberOfBuildings, (std::vector<std::string>{"houseA 2", "apartmentB 1", "houseC 1"}));
    // The files were borrowed from the generator and are remembered by name.
    EXPECT_FALSE(tool.xmlName);
    EXPECT_FALSE(tool.Object().GetComponent<CityRandomGeneration>()->xmlName);
    // Both handles are empty after the run, so this name is what a later run has to find the
    // layout by.
    EXPECT_EQ(tool.xml_nameSaved, "Town");
}

TEST_F(CityMarkersTest, AnAllowedPlatformFileKeepsThatPlatformsMarkersOnly) {
    GenerateCityDummy& tool = Tool("OnlyTwo");
    ASSERT_TRUE(tool.GenerateDummy());
    EXPECT_EQ(Markers(*tool.Object().FindChild("cityParent")),
              (std::vector<std::string>{"2/apartmentB", "2/houseC"}));
    EXPECT_EQ(tool.allowedPlatformCVS_nameSaved, "OnlyTwo");
    // Only the kept platform is counted: houseA stands on platform 1 alone and so is missing here.
    EXPECT_EQ(tool.numberOfBuildings, (std::vector<std::string>{"apartmentB 1", "houseC 1"}));
}

TEST_F(CityMarkersTest, GeneratingAgainReplacesTheMarkersFromTheSavedFiles) {
    GenerateCityDummy& tool = Tool("OnlyTwo");
    ASSERT_TRUE(tool.GenerateDummy());
    // The first run emptied the handles, so this one depends on the saved names. If the platform
    // file's name were lost, the markers of platform 1 would come back.
    ASSERT_TRUE(tool.GenerateDummy());
    std::size_t roots = 0;
    // Counted instead of looked up, because FindChild would succeed just as well if the old root
    // had stayed beside the new one.
    for (const SceneObject* child : tool.Object().GetChildren()) roots += child->Name() == "cityParent" ? 1 : 0;
    EXPECT_EQ(roots, 1u);
    EXPECT_EQ(Markers(*tool.Object().FindChild("cityParent")),
              (std::vector<std::string>{"2/apartmentB", "2/houseC"}));

    tool.DeleteDummy();
    EXPECT_EQ(tool.Object().FindChild("cityParent"), nullptr);
    // Restoring goes by the saved names and not by the markers, so it still works after
    // DeleteDummy. The generator gets full resource paths back.
    tool.RestoreXMLs();
    const auto* generator = tool.Object().GetComponent<CityRandomGeneration>();
    EXPECT_EQ(generator->xmlName.path, "cityGeneration/XML/Town");
    EXPECT_EQ(generator->AllowedPlatformsCSV.path, "cityGeneration/CSV/OnlyTwo");
}

TEST_F(CityMarkersTest, WithoutAGeneratorOrALayoutFileNothingIsGenerated) {
    SceneObject& lonely = eng::CreateObject("Lonely");
    auto& alone = lonely.AddComponent<GenerateCityDummy>();
    // With no generator beside it, the tool fails, names its object in the error and creates no
    // root.
    EXPECT_FALSE(alone.GenerateDummy());
    EXPECT_TRUE(kit.Log().ContainsError("CityRandomGeneration doesn't exist on gameObject Lonely"));
    EXPECT_EQ(lonely.FindChild("cityParent"), nullptr);

    // Markers there are stay when the layout file is gone.
    GenerateCityDummy& tool = Tool();
    ASSERT_TRUE(tool.GenerateDummy());
    // The first run emptied the handles, so clearing the saved name leaves no way to the layout.
    // The run must find this out before it removes the old root, or the four markers would be
    // lost.
    tool.xml_nameSaved.clear();
    EXPECT_FALSE(tool.GenerateDummy());
    EXPECT_TRUE(kit.Log().ContainsError("GenerateCityDummy on BackgroundCity has no layout file to read"));
    ASSERT_NE(tool.Object().FindChild("cityParent"), nullptr);
    EXPECT_EQ(Markers(*tool.Object().FindChild("cityParent")).size(), 4u);
}

}  // namespace
