#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "mission_screens/Particle2DEmitter.h"
#include "tests/mission_screens/particles/ParticlesFixture.h"

namespace {

using jyr::views::Particle2DEmitter;
using jyr::views::ParticleEmissionDirection;
using jyr::views::ParticleEmissionOrigin;
using particlestest::DT;

// An emitter 200 x 100 at the centre of the UI, its particles under "Particles".
class Particle2DEmitterTest : public particlestest::ParticlesFixture {
protected:
    Particle2DEmitterTest() {
        eng::SceneObject& area = Place(*ui, "EmitterArea", {0, 0}, {200, 100});
        particles = &Place(*ui, "Particles", {0, 0});
        emitter = &area.AddComponent<Particle2DEmitter>();
        emitter->particleTemplate = eng::Ref<eng::SceneObject>(&ParticleTemplate());
        emitter->particlesParent = eng::Ref<eng::SceneObject>(particles);
        emitter->emitter = eng::Ref<eng::RectTransform>(&eng::RectTransform::Of(area));
        emitter->particleLifetime = {0.0f, 10.0f};
        emitter->twoSidesRotation = false;
    }

    // The draws of one particle from the centre going out, with the given lifetime.
    void ScriptParticle(float lifetime) {
        for (double value : {double(lifetime), 50.0, 0.0, 1.0, 1.0, 0.0, 0.0, 45.0}) kit.Random().PushReal(value);
    }
    void ScriptDelay(float delay) { kit.Random().PushReal(delay); }
    // Ticks at DT until `seconds` of simulated time have passed.
    void RunFor(float seconds) {
        const float end = kit.Time().time + seconds;
        while (kit.Time().time + DT / 2 < end) kit.Tick(DT);
    }

    eng::SceneObject* particles = nullptr;
    Particle2DEmitter* emitter = nullptr;
};

// With a step every 0.31 s an emission of 2 s makes particles at 0, 0.31 ...
// 1.86 s: seven, and no eighth (an unscripted draw would fail the test). A
// second start while emitting changes nothing; the particles then live out
// their 3 s.
TEST_F(Particle2DEmitterTest, StartEmittingEmitsForItsDurationAndIgnoresASecondStart) {
    emitter->delayBetweenParticles = {0.31f, 0.31f};
    for (int i = 0; i < 7; ++i) {
        ScriptParticle(3.0f);
        ScriptDelay(0.31f);
    }
    emitter->StartEmitting(2.0f);
    EXPECT_TRUE(emitter->IsEmitting());
    EXPECT_EQ(emitter->AliveParticles().size(), 1u);
    RunFor(1.0f);
    emitter->StartEmitting(2.0f);
    RunFor(1.1f);
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_EQ(emitter->AliveParticles().size(), 7u);
    EXPECT_TRUE(kit.Random().IsExhausted());
    RunFor(3.0f);
    EXPECT_EQ(emitter->AliveParticles().size(), 0u);
    EXPECT_EQ(particles->ChildCount(), 0u);
}

// A stop and a quick restart: the first emission's routine, still waiting out
// its step, must not go on emitting beside the new one.
TEST_F(Particle2DEmitterTest, ARestartedEmissionEmitsAtItsOwnRateOnly) {
    emitter->delayBetweenParticles = {0.5f, 0.5f};
    ScriptParticle(5.0f);
    ScriptDelay(0.5f);
    emitter->StartEmitting(0.0f);
    emitter->StopEmitting(0.0f);
    kit.Tick(0.1f);
    EXPECT_FALSE(emitter->IsEmitting());
    ScriptParticle(5.0f);
    ScriptDelay(0.5f);
    emitter->StartEmitting(0.0f);
    // The first emission's step would end 0.4 s after the restart; only the second's, at 0.5 s, may emit.
    RunFor(0.45f);
    EXPECT_EQ(emitter->AliveParticles().size(), 2u);
    ScriptParticle(5.0f);
    ScriptDelay(0.5f);
    RunFor(0.1f);
    EXPECT_EQ(emitter->AliveParticles().size(), 3u);
    EXPECT_TRUE(kit.Random().IsExhausted());
}

// Hidden while emitting (a map pin's sparkle when the map goes), the
// emitter's routines end with its object: it is no longer emitting, a stop
// asked then has nothing to wait out, and shown again it starts anew.
TEST_F(Particle2DEmitterTest, AnEmitterHiddenWhileEmittingStopsAndStartsAgainOnceShown) {
    emitter->delayBetweenParticles = {0.5f, 0.5f};
    ScriptParticle(5.0f);
    ScriptDelay(0.5f);
    emitter->StartEmitting(0.0f);
    emitter->Object().SetActive(false);
    EXPECT_FALSE(emitter->IsEmitting());
    for (int frame = 0; frame < 3; ++frame) {
        emitter->StopEmitting(0.0f);
        kit.Tick(DT);
    }
    EXPECT_FALSE(kit.Log().Contains("StartCoroutine")) << "a stop asked while hidden starts no routine";

    emitter->Object().SetActive(true);
    ScriptParticle(5.0f);
    ScriptDelay(0.5f);
    emitter->StartEmitting(0.0f);
    EXPECT_TRUE(emitter->IsEmitting());
    EXPECT_EQ(emitter->AliveParticles().size(), 2u) << "the new emission's first particle";
    EXPECT_TRUE(kit.Random().IsExhausted());
}

// Three particles of one step; the first and the last end in the same frame:
// both go, and the middle one is the one left.
TEST_F(Particle2DEmitterTest, ParticlesEndingInOneFrameAreAllRemovedAndNoOther) {
    emitter->multipier = 3;
    emitter->delayBetweenParticles = {10.0f, 10.0f};
    ScriptParticle(1.0f);
    ScriptParticle(3.0f);
    ScriptParticle(1.0f);
    ScriptDelay(10.0f);
    emitter->StartEmitting(0.0f);
    emitter->StopEmitting(0.0f);
    const eng::Ref<eng::SceneObject> middle = emitter->AliveParticles()[1].object;
    std::size_t alive = 3;
    while (alive == 3) {
        kit.Tick(DT);
        alive = emitter->AliveParticles().size();
    }
    ASSERT_EQ(alive, 1u);
    EXPECT_EQ(emitter->AliveParticles()[0].object.Get(), middle.Get());
    kit.Tick(DT);
    ASSERT_EQ(particles->ChildCount(), 1u);
    EXPECT_EQ(particles->GetChild(0), middle.Get());
}

// Lifetime 2 s, disappearing 0.5 s, 50 frames per second: the hide comes in
// the frame that leaves 0.52 s or less, the end in the first frame that
// leaves 0 or less.
TEST_F(Particle2DEmitterTest, AParticleHidesAFrameBeforeItsDisappearingTimeAndEndsAtZero) {
    emitter->delayBetweenParticles = {10.0f, 10.0f};
    ScriptParticle(2.0f);
    ScriptDelay(10.0f);
    emitter->StartEmitting(0.0f);
    emitter->StopEmitting(0.0f);
    float lastLifetime = 2.0f;
    bool hidden = false;
    for (int frame = 1; frame <= 200 && !emitter->AliveParticles().empty(); ++frame) {
        kit.Tick(DT);
        if (emitter->AliveParticles().empty()) {
            EXPECT_GT(lastLifetime, 0.0f);
            EXPECT_LE(lastLifetime - DT, 1e-4f);
            break;
        }
        const jyr::views::ParticleInstance& particle = emitter->AliveParticles()[0];
        if (particle.isDisappearing && !hidden) {
            hidden = true;
            EXPECT_LE(particle.lifetime, 0.52f + 1e-4f);
            EXPECT_GT(lastLifetime, 0.52f - 1e-4f);
        }
        lastLifetime = particle.lifetime;
    }
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(emitter->AliveParticles().empty());
}

struct OffsetCase {
    ParticleEmissionOrigin origin;
    ParticleEmissionDirection direction;
    std::vector<int> indexes;
    std::vector<double> reals;
    glm::vec2 offset;
};

// The emitter is 200 x 100: w = 200, h = 100.
TEST_F(Particle2DEmitterTest, TheStartOffsetFollowsTheOriginAndDirection) {
    using O = ParticleEmissionOrigin;
    using D = ParticleEmissionDirection;
    const double quarter = std::numbers::pi / 2.0;
    const OffsetCase cases[] = {
        {O::Center, D::Out, {}, {}, {0, 0}},
        {O::Center, D::Left, {}, {}, {0, 0}},
        {O::Border, D::Right, {}, {30}, {200, 30}},
        {O::Border, D::Left, {}, {-40}, {-200, -40}},
        {O::Border, D::Up, {}, {50}, {50, 100}},
        {O::Border, D::Down, {}, {-60}, {-60, -100}},
        {O::Border, D::Out, {0}, {10}, {10, 100}},
        {O::Border, D::Out, {1}, {20}, {-200, 20}},
        {O::Border, D::Out, {2}, {-20}, {200, -20}},
        {O::Border, D::Out, {3}, {-150}, {-150, -100}},
        {O::LargeBorder, D::Right, {}, {150, 20}, {150, 20}},
        {O::LargeBorder, D::Left, {}, {150, 20}, {-150, 20}},
        {O::LargeBorder, D::Up, {}, {10, 80}, {10, 80}},
        {O::LargeBorder, D::Down, {}, {10, 80}, {10, -80}},
        {O::LargeBorder, D::Out, {0}, {5, 70}, {5, 70}},
        {O::LargeBorder, D::Out, {1}, {150, 30}, {-150, 30}},
        {O::LargeBorder, D::Out, {2}, {130, -50}, {130, -50}},
        {O::LargeBorder, D::Out, {3}, {5, 70}, {5, -70}},
        {O::Surface, D::Up, {}, {-120, 90}, {-120, 90}},
        {O::InscribedCircle, D::Out, {}, {quarter}, {0, 100}},
        {O::InscribedDisk, D::Out, {}, {0.0, 0.25}, {50, 0}},
    };
    for (const OffsetCase& c : cases) {
        for (int index : c.indexes) kit.Random().PushIndex(index);
        for (double real : c.reals) kit.Random().PushReal(real);
        emitter->emissionOrigin = c.origin;
        emitter->emissionDirection = c.direction;
        const glm::vec2 offset = emitter->StartOffset({200, 100});
        const std::string what = "origin " + std::to_string(int(c.origin)) + ", direction " + std::to_string(int(c.direction));
        EXPECT_NEAR(offset.x, c.offset.x, 1e-3f) << what;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-3f) << what;
        EXPECT_TRUE(kit.Random().IsExhausted()) << what;
    }
}

// Drawn from a seeded source, Border/Out offsets lie on the rectangle's four
// sides, each side taken; LargeBorder/Out ones in its outer bands.
TEST_F(Particle2DEmitterTest, SeededOffsetsStayOnTheBorderBands) {
    kit.Engine().SetRandomSource(std::make_unique<eng::SeededRandomSource>(27));
    emitter->emissionDirection = ParticleEmissionDirection::Out;
    std::set<int> sides;
    emitter->emissionOrigin = ParticleEmissionOrigin::Border;
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 offset = emitter->StartOffset({200, 100});
        const bool vertical = std::abs(offset.x) == 200.0f && std::abs(offset.y) <= 100.0f;
        const bool horizontal = std::abs(offset.y) == 100.0f && std::abs(offset.x) <= 200.0f;
        ASSERT_TRUE(vertical || horizontal) << offset.x << ", " << offset.y;
        sides.insert(vertical ? (offset.x > 0 ? 2 : 1) : (offset.y > 0 ? 0 : 3));
    }
    EXPECT_EQ(sides.size(), 4u);
    emitter->emissionOrigin = ParticleEmissionOrigin::LargeBorder;
    for (int i = 0; i < 200; ++i) {
        const glm::vec2 offset = emitter->StartOffset({200, 100});
        const bool side = std::abs(offset.x) >= 120.0f && std::abs(offset.y) <= 60.0f;
        const bool band = std::abs(offset.y) >= 60.0f && std::abs(offset.y) <= 100.0f && std::abs(offset.x) <= 200.0f;
        ASSERT_TRUE(side || band) << offset.x << ", " << offset.y;
    }
}

struct VelocityCase {
    ParticleEmissionOrigin origin;
    ParticleEmissionDirection direction;
    glm::vec3 start;
    std::vector<double> reals;
    glm::vec3 velocity;
};

// Speed 50; the emitter's centre is where its area sits.
TEST_F(Particle2DEmitterTest, TheVelocityFollowsTheDirectionOrPointsAwayFromTheCentre) {
    using O = ParticleEmissionOrigin;
    using D = ParticleEmissionDirection;
    const glm::vec3 centre = WorldPosition(emitter->Object());
    const VelocityCase cases[] = {
        {O::Surface, D::Right, centre, {50}, {50, 0, 0}},
        {O::Surface, D::Left, centre, {50}, {-50, 0, 0}},
        {O::Surface, D::Up, centre, {50}, {0, 50, 0}},
        {O::Surface, D::Down, centre, {50}, {0, -50, 0}},
        {O::Border, D::Out, centre + glm::vec3(30, 40, 0), {50}, {30, 40, 0}},
        {O::Center, D::Out, centre, {50, std::numbers::pi}, {-50, 0, 0}},
    };
    for (const VelocityCase& c : cases) {
        for (double real : c.reals) kit.Random().PushReal(real);
        emitter->emissionOrigin = c.origin;
        emitter->emissionDirection = c.direction;
        const glm::vec3 velocity = emitter->StartVelocity(c.start);
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-3f);
        EXPECT_NEAR(velocity.z, c.velocity.z, 1e-3f);
    }
    EXPECT_TRUE(kit.Random().IsExhausted());
}

}  // namespace
