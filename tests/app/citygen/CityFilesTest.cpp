/*
 * Checks the generated city twice: as bytes, by running the generator in memory and comparing its
 * files with those in the assets folder, and as content, by loading the files in that folder
 * through the engine. The byte tests need no engine. The fixture for the loading tests points the
 * engine's resource root at the same folder, so both halves look at the same files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "app/citygen/CityFiles.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshModule.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/world3d/World3dModule.h"
#include "tests/kit/EngineFixture.h"

namespace {

// With the variable unset this is "./assets", so the tests then have to be started from the source
// root.
std::filesystem::path ShippedAssets() {
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets";
}

// Binary mode keeps line endings as they are on disk, which a byte comparison needs. A file that
// cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The generated folders hold exactly what the generator writes, byte for
// byte: a change to the generator without its files run again (or a file
// edited by hand, or one left over from an older generator) fails here.
TEST(CityFilesTest, TheCommittedCityIsWhatTheGeneratorWrites) {
    const auto files = citygen::CityFiles();
    ASSERT_TRUE(files) << files.error;
    // The paths gathered here serve the second pass. The first pass finds files that are missing
    // or differ; the second goes the other way, from disk to generator, and finds leftovers.
    std::set<std::string> generated;
    for (const citygen::CityFile& file : *files.value) {
        generated.insert(file.path);
        const auto committed = ShippedAssets() / file.path;
        ASSERT_TRUE(std::filesystem::is_regular_file(committed)) << file.path << " is not committed";
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both byte arrays; the
        // message names the path instead.
        EXPECT_TRUE(ReadBytes(committed) == file.bytes)
            << file.path << " differs from the generator's; run marevo-citygen assets";
    }
    // Leftovers are looked for under these three folders, at any depth. A generator that starts
    // writing to another folder needs that folder added here.
    for (const char* folder : {"CityGeneration/CombinedPrefabs", "Meshes/Ground", "Meshes/Landmarks"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedAssets() / folder)) {
            if (!entry.is_regular_file()) continue;
            // generic_string gives forward slashes on every platform, the form in which the
            // generator's paths are compared.
            const std::string relative = std::filesystem::relative(entry.path(), ShippedAssets()).generic_string();
            EXPECT_TRUE(generated.contains(relative)) << relative << " is not the generator's";
        }
    }
}

TEST(CityFilesTest, TheGeneratorGivesTheSameBytesEveryRun) {
    const auto first = citygen::CityFiles();
    const auto second = citygen::CityFiles();
    ASSERT_TRUE(first && second);
    // The sizes must agree before the loop, which indexes both lists by the same i. The order of
    // the files is part of what has to repeat.
    ASSERT_EQ(first.value->size(), second.value->size());
    for (std::size_t i = 0; i < first.value->size(); ++i) {
        EXPECT_EQ((*first.value)[i].path, (*second.value)[i].path);
        EXPECT_TRUE((*first.value)[i].bytes == (*second.value)[i].bytes) << (*first.value)[i].path;
    }
}

class ShippedCityTest : public kit::EngineFixture {
protected:
    void SetUp() override {
        eng::RegisterWorld3dComponents();
        eng::RegisterMeshComponents();
        eng::Runtime::Get().GetResources().SetRoot(ShippedAssets());
    }
};

// The building pool instantiates these 20 sets by path; each is a whole
// building with a mesh standing on the ground and its material.
TEST_F(ShippedCityTest, EveryBuildingSetOfThePoolInstantiatesAsAMeshedBuilding) {
    // The number is the count of variants, numbered from 1: {"HouseA", 3} gives Set_HouseA1 to
    // Set_HouseA3. The counts add up to 3+3+3+4+3+4 = 20.
    const std::pair<const char*, int> types[] = {{"HouseA", 3},     {"HouseB", 3},     {"HouseC", 3},
                                                 {"ApartmentA", 4}, {"ApartmentB", 3}, {"ApartmentC", 4}};
    for (const auto& [type, variants] : types) {
        for (int n = 1; n <= variants; ++n) {
            const std::string name = std::string("Set_") + type + std::to_string(n);
            eng::SceneObject* building = eng::Instantiate("CityGeneration/CombinedPrefabs/" + name, nullptr);
            ASSERT_NE(building, nullptr) << name;
            EXPECT_EQ(building->Name(), name);
            const auto* renderer = building->GetComponent<eng::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << name;
            ASSERT_NE(renderer->GetMesh(), nullptr) << name;
            EXPECT_GT(renderer->GetMesh()->VertexCount(), 24u) << name;
            EXPECT_NEAR(renderer->LocalBounds().GetMin().y, 0.0f, 1e-4f) << name << " stands on the ground";
            EXPECT_NE(renderer->GetSharedMaterial(), nullptr) << name;
        }
    }
    // Checked after all 20 loads, so a line logged on the way fails the test even when each
    // building came out complete.
    EXPECT_TRUE(kit.Console().Lines().empty());
}

TEST_F(ShippedCityTest, LandmarksCarryTheBuildUpParameterAndTallerApartmentsStandTaller) {
    for (const char* landmark : {"Landmark_ClockTower", "Landmark_Museum", "Landmark_Lighthouse"}) {
        const auto mesh =
            eng::Runtime::Get().GetResources().Load<eng::Mesh>(std::string("Meshes/Landmarks/") + landmark);
        ASSERT_NE(mesh, nullptr) << landmark;
        ASSERT_EQ(mesh->fileMaterials.size(), 1u);
        EXPECT_TRUE(mesh->fileMaterials[0]->HasFloat(eng::Material::TRANSITION)) << landmark;
    }
    // The top of the bounds serves as the height, which holds because the sets stand at y = 0, as
    // the test above checks.
    auto height = [](const char* set) {
        return eng::Runtime::Get()
            .GetResources()
            .Load<eng::Mesh>(std::string("CityGeneration/CombinedPrefabs/") + set)
            ->GetBounds()
            .GetMax()
            .y;
    };
    EXPECT_LT(height("Set_HouseA1"), height("Set_ApartmentA1"));
    EXPECT_LT(height("Set_ApartmentA4"), height("Set_ApartmentC1"));
}

}  // namespace
