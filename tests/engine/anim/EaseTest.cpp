/*
 * Checks the easing function at hand-computed points, then at and beyond both ends of its range,
 * and finally with a number outside the enum.
 */
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

namespace {

using eng::Ease;
using eng::EvaluateEase;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesFollowTheirFormulas) {
    // Worked from the formulas: QuadOut at 0.2 is 1 - 0.8² = 0.36, and QuadInOut at 0.75 is 1 - 2
    // × 0.25² = 0.875.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::QuadIn, 0.5f, 0.25f},     {Ease::QuadIn, 0.8f, 0.64f},
        {Ease::QuadOut, 0.5f, 0.75f},   {Ease::QuadOut, 0.2f, 0.36f},    {Ease::QuadInOut, 0.25f, 0.125f},
        {Ease::QuadInOut, 0.5f, 0.5f},  {Ease::QuadInOut, 0.75f, 0.875f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-6f) << "ease " << static_cast<int>(c.ease) << " t " << c.t;
    }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsOutside) {
    for (Ease ease : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut}) {
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // Input below 0 or above 1 is held at the ends, so there is no overshoot.
        EXPECT_FLOAT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
    }
    // A number from a file that names no ease moves linearly.
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(42), 0.3f), 0.3f);
}

}  // namespace
