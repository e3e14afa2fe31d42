#include <gtest/gtest.h>

#include "engine/anim/Path.h"

namespace {

using eng::Path;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(PathTest, PointsAreFoundByDistanceAlongTheSegments) {
    // Two segments of different lengths: 30 then 40.
    const Path path({{0, 0, 0}, {30, 0, 0}, {30, 40, 0}});
    EXPECT_FLOAT_EQ(path.Length(), 70.0f);
    EXPECT_FLOAT_EQ(eng::PathLength(path.Points()), 70.0f);
    ExpectNear(path.PointAtDistance(15), {15, 0, 0});
    ExpectNear(path.PointAtDistance(30), {30, 0, 0});
    ExpectNear(path.PointAtDistance(50), {30, 20, 0});
    ExpectNear(path.PointAtFraction(0.5f), {30, 5, 0});
    // Distances outside the path stay on its ends.
    ExpectNear(path.PointAtDistance(-5), {0, 0, 0});
    ExpectNear(path.PointAtDistance(500), {30, 40, 0});
}

TEST(PathTest, DegeneratePathsAnswerTheirPoints) {
    EXPECT_FLOAT_EQ(Path().Length(), 0.0f);
    ExpectNear(Path().PointAtFraction(0.5f), {0, 0, 0});
    ExpectNear(Path({{3, 4, 5}}).PointAtFraction(0.5f), {3, 4, 5});
    // A repeated point is a segment of length 0 that the search steps over.
    const Path repeated({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    EXPECT_FLOAT_EQ(repeated.Length(), 20.0f);
    ExpectNear(repeated.PointAtDistance(10), {10, 0, 0});
    ExpectNear(repeated.PointAtDistance(15), {10, 5, 0});
}

}  // namespace
