/*
 * Checks a pool that fills itself with building instances over time, hands them out by type name
 * and takes them all back on a reset. The fixture writes one small template per type and variant,
 * puts the pool on the building scene's root and swaps its random source for a scripted one. A
 * test queues the variant draws first, then runs frames so that the pool grows, and finally reads
 * counts, instances and positions. No creation is asked for directly: growth comes only from
 * ticking the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/world3d/EulerAngles.h"
#include "engine/world3d/Transform.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/ScriptedRandom.h"
#include "world/CityGenerationPool.h"
#include "world/CityRandomGeneration.h"

namespace {

using jyr::world::BuildingType;
using jyr::world::CityGenerationPool;

// The order matters: it is the turn in which the pool creates its types, and GrowBy relies on
// indexes into this array.
constexpr BuildingType ALL_TYPES[] = {BuildingType::HouseA,     BuildingType::HouseB,     BuildingType::HouseC,
                                      BuildingType::ApartmentA, BuildingType::ApartmentB, BuildingType::ApartmentC};

// The building scene's root with its pool, over templates written for the
// test: each template's object is named after its file.
class CityPoolTest : public testing_support::MarevoFixture {
protected:
    CityPoolTest() {
        CreateMainRoot();
        registry = jyr::managers::GlobalManager::Instance();
        for (BuildingType type : ALL_TYPES) {
            for (int variant = 1; variant <= CityGenerationPool::VariantCount(type); ++variant) {
                // Variants are numbered from 1 in the names, while the scripted draws count from
                // 0, so draw 2 for HouseA means "Set_HouseA3".
                const std::string name =
                    "Set_" + std::string(CityGenerationPool::TypeName(type)) + std::to_string(variant);
                kit.WriteAsset("CityGeneration/CombinedPrefabs/" + name + ".template",
                               "<?xml version=\"1.0\"?>\n<template><object name=\"" + name + "\"/></template>\n");
            }
        }
        root = &eng::CreateObject("CityGeneration_Buildings");
        registry->sceneManager->sceneRootBySceneType[jyr::managers::ESceneType::Building] = root;
        pool = &root->AddComponent<CityGenerationPool>();
        auto scripted = std::make_unique<kit::ScriptedRandom>();
        // The raw pointer is taken before ownership moves to the pool, so that tests can go on
        // queueing draws. It is valid only as long as the pool keeps this random source.
        draws = scripted.get();
        pool->random = std::move(scripted);
    }
    void TearDown() override {
        MarevoFixture::TearDown();
        // The manager is a global instance, so it is reset to keep one test's scenes and pool from
        // reaching the next.
        jyr::managers::GlobalManager::Reset();
    }

    std::size_t TotalCreated() const {
        std::size_t total = 0;
        for (BuildingType type : ALL_TYPES) total += pool->CreatedCount(type);
        return total;
    }
    // Runs frames of `dt` until `count` more instances exist, noting each
    // one's type name and the time it came.
    std::vector<std::string> GrowBy(std::size_t count, float dt, std::vector<double>* times = nullptr) {
        std::vector<std::string> order;
        // The guard ends the loop after 100000 frames, so a pool that has stopped growing gives a
        // short list and a failed comparison, not an endless run.
        for (int guard = 0; order.size() < count && guard < 100000; ++guard) {
            std::size_t before[6];
            for (std::size_t i = 0; i < 6; ++i) before[i] = pool->CreatedCount(ALL_TYPES[i]);
            kit.Tick(dt);
            for (std::size_t i = 0; i < 6; ++i) {
                // Growth is found by comparing each type's count before and after the frame. A
                // type is noted once per frame however much it grew, so frames must be short
                // enough for single creations.
                if (pool->CreatedCount(ALL_TYPES[i]) == before[i]) continue;
                order.emplace_back(CityGenerationPool::TypeName(ALL_TYPES[i]));
                if (times) times->push_back(kit.Engine().time.time);
            }
        }
        return order;
    }
    // Queues the same draw `count` times. Each creation takes one draw, so a test queues as many
    // as the instances it means to grow.
    void ScriptVariants(int count, int variant = 0) {
        for (int i = 0; i < count; ++i) draws->PushIndex(variant);
    }

    jyr::managers::GlobalManager* registry = nullptr;
    eng::SceneObject* root = nullptr;
    CityGenerationPool* pool = nullptr;
    kit::ScriptedRandom* draws = nullptr;
};

TEST_F(CityPoolTest, OneInstanceEveryHalfSecondInTurnPerType) {
    draws->PushIndex(2);
    ScriptVariants(6);
    std::vector<double> times;
    // Seven creations are one more than there are types, which shows the turn wrapping from
    // ApartmentC back to HouseA.
    const std::vector<std::string> order = GrowBy(7, 0.25f, &times);
    EXPECT_EQ(order, (std::vector<std::string>{"HouseA", "HouseB", "HouseC", "ApartmentA", "ApartmentB", "ApartmentC",
                                               "HouseA"}));
    // Strictly more than 0.5 s apart: with 0.25 s frames, every third frame.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.75, 1e-6);
    // The variant is the scripted draw among the type's templates.
    EXPECT_EQ(pool->Instance(BuildingType::HouseA, 0)->Name(), "Set_HouseA3");
    // New instances wait under a holder that is itself inactive, so they stay hidden until the
    // holder is switched on.
    EXPECT_EQ(pool->Instance(BuildingType::HouseA, 0)->Parent(), pool->rootGOGen.Get());
    EXPECT_FALSE(pool->rootGOGen->IsActiveSelf());
    EXPECT_EQ(pool->rootGOGen->Parent(), root);
    EXPECT_TRUE(pool->canBuildCity);
}

TEST_F(CityPoolTest, FullPoolsStopAtAFullApartmentCUntilAskedAgain) {
    // Six types at POOL_SIZE each make the 600 instances. Frames of 0.6 s exceed the 0.5 s
    // interval, so every frame can create one.
    ScriptVariants(600);
    GrowBy(600, 0.6f);
    for (BuildingType type : ALL_TYPES) EXPECT_EQ(pool->CreatedCount(type), CityGenerationPool::POOL_SIZE);
    // The step after the last creation runs through all six and stops.
    kit.Tick(0.6f);
    EXPECT_FALSE(pool->canBuildCity);
    EXPECT_EQ(pool->typeCounter, 0);
    // Raising the flag again makes the pool look once more, find every type full and lower the
    // flag, with the total still at 600.
    pool->canBuildCity = true;
    kit.Frames(3, 0.6f);
    EXPECT_FALSE(pool->canBuildCity);
    EXPECT_EQ(TotalCreated(), 600u);
    EXPECT_TRUE(draws->IsExhausted());
}

TEST_F(CityPoolTest, NothingIsCreatedWhileTheDioramasHoldCreationBack) {
    pool->canBuildCity = false;
    // Three seconds would be enough for several creations at the usual pace, so a total of zero
    // shows that the flag holds them back.
    kit.RunFor(3.0);
    EXPECT_EQ(TotalCreated(), 0u);
    EXPECT_EQ(pool->GetBuilding("HOUSEA"), nullptr);
}

// A diorama's markers take pooled buildings by type in any letter case, in
// platform and marker order, at the marker's place and turn.
TEST_F(CityPoolTest, MarkersOfOneTypeInAnyCaseDrawFromOnePool) {
    ScriptVariants(7);
    GrowBy(7, 0.6f);  // two HouseA, one of every other type
    ASSERT_EQ(pool->CreatedCount(BuildingType::HouseA), 2u);

    eng::SceneObject& diorama = eng::CreateObject("D_90_Square");
    // The diorama is inactive while its markers and component are added. Activating it is what
    // places the buildings, and the checks below follow without a frame in between.
    diorama.SetActive(false);
    eng::SceneObject& platform = diorama.CreateChild("Generator").CreateChild("cityParent").CreateChild("Platform");
    // Three names spell HouseA but only two instances exist, so the third marker gets nothing.
    // "Tower" matches no type, and "apartmentC" at index 4 stands at x = 10 * (4 + 1) = 50.
    const std::vector<std::string> names = {"houseA", "HOUSEA", "HouseA", "Tower", "apartmentC"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        eng::Transform& marker = eng::Transform::Of(platform.CreateChild(names[i]));
        marker.localPosition = glm::vec3(10.0f * static_cast<float>(i + 1), 0.0f, 2.0f);
        marker.localRotation = eng::QuaternionFromEuler(glm::vec3(0.0f, 90.0f, 0.0f));
    }
    diorama.GetChild(0)->AddComponent<jyr::world::CityRandomGeneration>();
    diorama.SetActive(true);

    eng::SceneObject* first = pool->Instance(BuildingType::HouseA, 0);
    eng::SceneObject* second = pool->Instance(BuildingType::HouseA, 1);
    EXPECT_EQ(pool->HandedOutCount(BuildingType::HouseA), 2u);
    EXPECT_EQ(pool->HandedOutCount(BuildingType::ApartmentC), 1u);
    EXPECT_EQ(eng::Transform::Of(*first).GetPosition(), glm::vec3(10.0f, 0.0f, 2.0f));
    EXPECT_EQ(eng::Transform::Of(*second).GetPosition(), glm::vec3(20.0f, 0.0f, 2.0f));
    EXPECT_NEAR(eng::Transform::Of(*first).GetEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(eng::Transform::Of(*pool->Instance(BuildingType::ApartmentC, 0)).GetPosition(),
              glm::vec3(50.0f, 0.0f, 2.0f));
    EXPECT_TRUE(pool->rootGOGen->IsActiveSelf());
    // The pool itself answers only the upper-case names.
    EXPECT_EQ(pool->GetBuilding("houseB"), nullptr);
    EXPECT_NE(pool->GetBuilding("HOUSEB"), nullptr);
}

TEST_F(CityPoolTest, AResetGivesTheSameInstancesAgainFromTheFirst) {
    // Eight creations go once through the six types and then give a second HouseA and a second
    // HouseB.
    ScriptVariants(8);
    GrowBy(8, 0.6f);
    eng::SceneObject* first = pool->GetBuilding("HOUSEA");
    eng::SceneObject* second = pool->GetBuilding("HOUSEA");
    ASSERT_NE(second, nullptr);
    // With both instances handed out, a further request gives null; the pool neither creates one
    // on demand nor hands one out twice.
    EXPECT_EQ(pool->GetBuilding("HOUSEA"), nullptr);
    eng::Transform::Of(*first).localPosition = glm::vec3(5.0f, 1.0f, 5.0f);
    // The holder is shown first, so that finding it inactive after the reset proves that the reset
    // hid it.
    pool->SetGenPoolRootGOActive(true);

    pool->ResetAllPositions();
    EXPECT_EQ(eng::Transform::Of(*first).localPosition, glm::vec3(0.0f));
    EXPECT_FALSE(pool->rootGOGen->IsActiveSelf());
    for (BuildingType type : ALL_TYPES) EXPECT_EQ(pool->HandedOutCount(type), 0u);
    // The handed-out counts are back at zero, so handing out starts again at instance 0 and
    // returns the same two objects in the same order.
    EXPECT_EQ(pool->GetBuilding("HOUSEA"), first);
    EXPECT_EQ(pool->GetBuilding("HOUSEA"), second);
}

}  // namespace
