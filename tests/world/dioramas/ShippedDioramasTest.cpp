// The diorama scenes shipped with the game, opened as a building pin opens
// them: each of the map data's dioramas loads, its orbit camera starts on
// the building's point of view, and its background city takes the pooled
// buildings there are.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/managers/Main.h"
#include "data/managers/DataManager.h"
#include "data/model/Diorama.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/world3d/Transform.h"
#include "tests/world/dioramas/DioramaFixture.h"
#include "world/CityGenerationPool.h"
#include "world/MouseOrbitImproved.h"

namespace dioramas {
namespace {

using jyr::managers::ESceneType;

TEST_F(DioramaTest, EveryDioramaOfTheMapDataOpensOnItsBuildingsPointOfView) {
    const auto all = registry->dataManager->GetAllDioramas();
    ASSERT_TRUE(all);
    ASSERT_GE(all->size(), 2u);
    for (const auto& record : *all) {
        SCOPED_TRACE(record->id);
        const std::string& building = record->buildings->front();
        dioramas->ChangeCenterOnload(building, record->id);
        AnswerConnectionCheck();
        ASSERT_TRUE(RunUntil([&] { return dioramas->is3DSceneLoaded && scenes->scenesInLoading == 0; }));
        kit.Frames(2);

        eng::SceneObject* root = scenes->GetRootOfSceneType(ESceneType::Diorama);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Name(), record->id);
        jyr::world::MouseOrbitImproved* orbit = dioramas->currentOrbitScript.Get();
        ASSERT_NE(orbit, nullptr);
        // The centred point of view holds the orbit's centre, and the rig stands on it.
        eng::SceneObject* point = root->FindChild("PointOfView/" + dioramas->idPoVCentered);
        ASSERT_NE(point, nullptr) << dioramas->idPoVCentered;
        const glm::vec3 at = eng::Transform::Of(*point).GetPosition();
        EXPECT_LT(glm::distance(eng::Transform::Of(*orbit->center).GetPosition(), at), 1e-3f);
        EXPECT_LT(glm::distance(eng::Transform::Of(*orbit->Object().Parent()).GetPosition(), at), 1e-3f);
        EXPECT_EQ(orbit->pov.Get(), point);

        // Every slot shows its model and has its point of view.
        eng::SceneObject* slots = root->FindChild("Interactive");
        ASSERT_NE(slots, nullptr);
        for (eng::SceneObject* slot : slots->GetChildren()) {
            SCOPED_TRACE(slot->Name());
            eng::SceneObject* model = slot->FindChild("Dummy_Building/Building");
            ASSERT_NE(model, nullptr);
            const eng::MeshFilter* filter = model->GetComponent<eng::MeshFilter>();
            ASSERT_NE(filter, nullptr);
            EXPECT_NE(filter->sharedMesh, nullptr);
            EXPECT_NE(model->GetComponent<eng::MeshRenderer>(), nullptr);
            EXPECT_NE(root->FindChild("PointOfView/Pov_" + slot->Name().substr(std::string("ItemCard_").size())),
                      nullptr);
        }
        // Navigation points lead to dioramas of the map data.
        for (eng::SceneObject* target : root->RequireChild("Navigation")->GetChildren()) {
            EXPECT_NE(registry->dataManager->GetDioramaFromId(target->Name()), nullptr) << target->Name();
        }
        EXPECT_FALSE(kit.Log().ContainsError(""));
        dioramas->ExitDiorama();
        dioramas->UnloadCurrentDiorama(true);
        kit.RunFor(3.0);
        EXPECT_FALSE(Loaded(record->id));
        // Between two dioramas the pool builds on.
        kit.RunFor(4.0);
    }
    EXPECT_GT(dioramas->cityGenerationPool->CreatedCount(jyr::world::BuildingType::HouseA), 0u);
}

TEST_F(DioramaTest, ADioramaOpenedAfterThePoolGrewPlacesItsBuildingsOnTheMarkers) {
    kit.RunFor(4.0);
    jyr::world::CityGenerationPool& pool = *dioramas->cityGenerationPool.Get();
    const std::size_t houses = pool.CreatedCount(jyr::world::BuildingType::HouseA);
    ASSERT_GT(houses, 0u);
    OpenAndShow("D_01_OldTown");
    EXPECT_EQ(pool.HandedOutCount(jyr::world::BuildingType::HouseA), houses);
    EXPECT_TRUE(pool.rootGOGen->IsActiveSelf());
    eng::SceneObject* root = scenes->GetRootOfSceneType(ESceneType::Diorama);
    eng::SceneObject* marker = root->FindChild("BackgroundCity/cityParent/1/houseA");
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(glm::distance(eng::Transform::Of(*pool.Instance(jyr::world::BuildingType::HouseA, 0)).GetPosition(),
                            eng::Transform::Of(*marker).GetPosition()),
              1e-3f);
    dioramas->ExitDiorama();
    EXPECT_EQ(pool.HandedOutCount(jyr::world::BuildingType::HouseA), 0u);
    EXPECT_FALSE(pool.rootGOGen->IsActiveSelf());
}

}  // namespace
}  // namespace dioramas
