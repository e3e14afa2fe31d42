/*
 * Checks how a singleton component comes into being, either made on demand on a persistent object
 * or taken from the scene, and that destroying one stops further access. That state is static and
 * outlives a test, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include "core/utils/Singleton.h"
#include "engine/object/Lifetime.h"
#include "engine/scene/Find.h"
#include "tests/kit/EngineFixture.h"

namespace {

class Jukebox : public Libs::Engine::Singleton<Jukebox> {
public:
    // Counts start-up calls: one for an instance made on demand, none for a component that was
    // placed by hand.
    void Startup() override { ++startups; }
    int startups = 0;
};

class SingletonTest : public kit::EngineFixture {
protected:
    void SetUp() override { Jukebox::Reset(); }
    void TearDown() override {
        // The shutdown comes first so that whatever it does to the singleton's static state is
        // cleared by the reset after it.
        kit.Shutdown();
        Jukebox::Reset();
    }
};

TEST_F(SingletonTest, CreatesOnePersistentInstanceNamedAfterItsType) {
    Jukebox* jukebox = Jukebox::Instance();
    ASSERT_NE(jukebox, nullptr);
    EXPECT_EQ(Jukebox::Instance(), jukebox);
    EXPECT_EQ(jukebox->startups, 1);
    EXPECT_EQ(jukebox->Object().Name(), "Jukebox");
    EXPECT_TRUE(jukebox->Object().IsPersistent());
}

TEST_F(SingletonTest, TakesAnExistingComponent) {
    Jukebox& placed = eng::CreateObject("Placed").AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), &placed);
    EXPECT_EQ(placed.startups, 0);
}

TEST_F(SingletonTest, AfterOneIsDestroyedTheApplicationCountsAsQuitting) {
    Jukebox* jukebox = Jukebox::Instance();
    ASSERT_NE(jukebox, nullptr);
    // The spare shows that the null below is not for want of a component: one still exists, but
    // the singleton no longer looks for it.
    eng::CreateObject("Spare").AddComponent<Jukebox>();
    eng::DestroyImmediate(jukebox->Object());
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_EQ(eng::FindObjectsOfType<Jukebox>().size(), 1u);
}

}  // namespace
