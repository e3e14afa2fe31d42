#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "tests/mission_screens/particles/ParticlesFixture.h"

namespace {

using jyr::views::ParticlePathAnimation;
using particlestest::DT;

// A burst from the left of the UI to its right through an automatic middle
// point, its particles under "Particles"; the notifications are recorded in order.
class ParticlePathAnimationTest : public particlestest::ParticlesFixture {
protected:
    ParticlePathAnimationTest() {
        eng::SceneObject& holder = Place(*ui, "Happiness_Feedback", {0, 0});
        particles = &Place(*ui, "Particles", {0, 0});
        start = &Place(*ui, "Start", {-400, 0});
        middle = &Place(*ui, "Middle", {0, 0});
        end = &Place(*ui, "End", {400, 200});
        path = &holder.AddComponent<ParticlePathAnimation>();
        path->ParticleTemplate = eng::Ref<eng::SceneObject>(&ParticleTemplate());
        path->ParticlesParent = eng::Ref<eng::SceneObject>(particles);
        path->PathPoints = {eng::Ref<eng::SceneObject>(start), eng::Ref<eng::SceneObject>(middle),
                            eng::Ref<eng::SceneObject>(end)};
        const eng::HandlerKey key = eng::HandlerKey::Explicit(this);
        connections.push_back(path->OnStartAnimation.Add(key, [this] { events.push_back("start"); }));
        connections.push_back(path->OnFirstDestroy.Add(key, [this] { events.push_back("first"); }));
        connections.push_back(path->OnEndAnimation.Add(key, [this] { events.push_back("end"); }));
        // The component's start (its generator, its speeds).
        kit.Tick(DT);
        events.clear();
    }

    void RunFor(float seconds) {
        const float until = kit.Time().time + seconds;
        while (kit.Time().time + DT / 2 < until) kit.Tick(DT);
    }

    eng::SceneObject* particles = nullptr;
    eng::SceneObject* start = nullptr;
    eng::SceneObject* middle = nullptr;
    eng::SceneObject* end = nullptr;
    ParticlePathAnimation* path = nullptr;
    std::vector<std::string> events;
    std::vector<eng::Connection> connections;
};

TEST_F(ParticlePathAnimationTest, TheSpeedsAreRewrittenOnceAtStart) {
    EXPECT_FLOAT_EQ(path->MinTweenSpeed, 38.0f);
    EXPECT_FLOAT_EQ(path->MaxTweenSpeed, 40.0f);
    kit.Tick(DT);
    EXPECT_FLOAT_EQ(path->MinTweenSpeed, 38.0f);
}

struct MiddleCase {
    glm::vec2 a;
    glm::vec2 b;
    glm::vec2 middle;
};

// The middle of the chord, raised by a fifth of its horizontal extent.
TEST_F(ParticlePathAnimationTest, InterpolatePathPlacesTheMiddlePointAboveTheChord) {
    const MiddleCase cases[] = {
        {{-400, 0}, {400, 200}, {0, 100 + 160}},
        {{300, 100}, {-100, -300}, {100, -100 + 80}},
        {{0, 0}, {0, 200}, {0, 100}},
    };
    for (const MiddleCase& c : cases) {
        eng::RectTransform::Of(*start).SetPosition(glm::vec3(c.a, 0.0f));
        eng::RectTransform::Of(*end).SetPosition(glm::vec3(c.b, 0.0f));
        path->interpolatePath(path->PathPoints);
        const glm::vec3 placed = WorldPosition(*middle);
        EXPECT_NEAR(placed.x, c.middle.x, 1e-3f);
        EXPECT_NEAR(placed.y, c.middle.y, 1e-3f);
    }
}

// Missing points are skipped: the stored positions fill from the front and
// the trailing ones stay at the origin; such a path is not valid.
TEST_F(ParticlePathAnimationTest, CalculatePathSkipsMissingPoints) {
    const std::vector<eng::Ref<eng::SceneObject>> points = {eng::Ref<eng::SceneObject>(start), {},
                                                            eng::Ref<eng::SceneObject>(end)};
    path->CalculatePath(points, true);
    ASSERT_EQ(path->PathVectors.size(), 3u);
    EXPECT_EQ(path->PathVectors[0], WorldPosition(*start));
    EXPECT_EQ(path->PathVectors[1], WorldPosition(*end));
    EXPECT_EQ(path->PathVectors[2], glm::vec3(0.0f));
    EXPECT_FALSE(path->PathIsValide(points));
    EXPECT_TRUE(path->PathIsValide(path->PathPoints));
    EXPECT_FALSE(path->PathIsValide({eng::Ref<eng::SceneObject>(start)}));
}

// Five particles leave one after another and die at the ends of their moves:
// the first arrival raises OnFirstDestroy, the last OnEndAnimation.
TEST_F(ParticlePathAnimationTest, ABurstFliesItsParticlesAndNotifiesFirstArrivalAndEnd) {
    path->ParticlesNumber = 5;
    path->StartBurst();
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_EQ(particles->ChildCount(), 1u);
    EXPECT_EQ(WorldPosition(*particles->GetChild(0)), path->PathVectors.front());
    std::size_t most = 0;
    for (int frame = 0; frame < 200 && path->RemainingParticles() > 0; ++frame) {
        kit.Tick(DT);
        most = std::max(most, particles->ChildCount());
    }
    EXPECT_GT(most, 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "first", "end"}));
    kit.Tick(DT);
    EXPECT_EQ(particles->ChildCount(), 0u);
}

// An empty burst ends as it starts, so that nothing waits on it.
TEST_F(ParticlePathAnimationTest, ABurstOfNoParticleEndsAtOnce) {
    path->ParticlesNumber = 0;
    path->StartBurst();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "first", "end"}));
    RunFor(1.0f);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(particles->ChildCount(), 0u);
}

// With no path point the move cannot start: each particle is counted off at
// once, so the burst still ends instead of leaving its caller waiting.
TEST_F(ParticlePathAnimationTest, ABurstWithoutPathPointsStillEnds) {
    path->PathPoints.clear();
    path->ParticlesNumber = 2;
    path->StartBurst();
    RunFor(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "first", "end"}));
    EXPECT_EQ(path->RemainingParticles(), 0);
    EXPECT_EQ(particles->ChildCount(), 0u);
}

// A stop while particles fly: they are hidden and destroyed at once, no more
// leave, OnFirstDestroy comes as none had arrived, and the end comes once.
TEST_F(ParticlePathAnimationTest, AStopHidesAndDestroysTheParticlesAndEndsOnce) {
    path->ParticlesNumber = 3;
    path->MinDelayBetweenParticles = path->MaxDelayBetweenParticles = 0.0f;
    path->StartBurst();
    kit.Tick(DT);
    kit.Tick(DT);
    ASSERT_EQ(particles->ChildCount(), 3u);
    const std::vector<eng::SceneObject*> flying = particles->GetChildren();
    path->StopParticleAnimation();
    for (eng::SceneObject* particle : flying) EXPECT_EQ(particle->GetComponent<eng::CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "first", "end"}));
    RunFor(1.0f);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(particles->ChildCount(), 0u);
}

// A stop halfway through the departures: the burst sends no more particles
// and the end is raised by the stop only.
TEST_F(ParticlePathAnimationTest, AStopBetweenDeparturesSendsNoMore) {
    path->ParticlesNumber = 20;
    path->MinDelayBetweenParticles = path->MaxDelayBetweenParticles = 0.1f;
    path->StartBurst();
    RunFor(0.25f);
    // Those still flying; any that arrived are already counted off.
    const std::size_t flying = particles->ChildCount();
    const int remaining = path->RemainingParticles();
    ASSERT_GT(flying, 0u);
    path->StopParticleAnimation();
    RunFor(2.0f);
    EXPECT_EQ(particles->ChildCount(), 0u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 1);
    EXPECT_EQ(path->RemainingParticles(), remaining - static_cast<int>(flying));
}

}  // namespace
