/*
 * Drives a carousel with simulated touches, one fixed frame at a time, and checks the speed and
 * position that follow. A touch point first passes the constraint, then becomes a deflection from
 * the centre with the dead zone cut out, and that deflection is the speed; without an accepted
 * finger the speed comes from the distance to the nearest element. The position then moves by
 * speed times frame time times scrollingSpeed and wraps into the element count. The input state is
 * shared by all carousels, so fingers are lifted between cases.
 */
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "core/ui/CarouselScrolling.h"
#include "tests/core/ui/carousel/CarouselKit.h"

namespace {

using carousel_kit::CarouselDisplay;
using Assets::Scripts::IntegrationHelpers::CarouselConstraint;
using Assets::Scripts::IntegrationHelpers::CarouselAxis;
namespace Scrolling = Assets::Scripts::IntegrationHelpers::CarouselScrolling;

// With the default scrollingSpeed of 2.5, a frame of this length moves the position by speed / 24.
constexpr float DT = 1.0f / 60.0f;

class CarouselScrollingTest : public carousel_kit::CarouselFixture {
protected:
    // A frame with the finger held at x, on the carousel's line.
    void HoldFingerAt(float x) {
        eng::Input::State().TouchDown(0, {x, CENTRE_Y});
        kit.Tick(DT);
    }
};

// With no finger, the carousel glides back to the nearest element at a speed
// that shrinks with the distance, never below 0.15 until it is close enough.
TEST_F(CarouselScrollingTest, WithoutAFingerTheCarouselGlidesBackToTheNearestElement) {
    struct Case {
        float position, speed;
    };
    // The speed is 1.5 times the signed distance: at 2.4 it is 1.5 * -0.4 = -0.6. At 2.06 that
    // would give only 0.09, so it is raised to 0.15 in size. Distances of 0.02 and 0.033 count as
    // arrived and give 0. The half at 2.5 goes up to 3, unlike the drawing order, where halves
    // round to the even neighbour.
    for (const Case& c : {Case{2.4f, -0.6f}, Case{2.02f, 0.0f}, Case{2.5f, 0.75f}, Case{2.06f, -0.15f},
                          Case{2.9f, 0.15f}, Case{2.7f, 0.45f}, Case{2.0f, 0.0f}, Case{2.967f, 0.0f},
                          Case{-0.3f, 0.45f}}) {
        CarouselDisplay& carousel = MakeCarousel(5);
        carousel.currentPosition = c.position;
        kit.Tick(DT);
        EXPECT_NEAR(carousel.currentSpeed, c.speed, 1e-5f) << c.position;
        const float moved = c.position + c.speed * DT * carousel.scrollingSpeed;
        // From -0.3 the step is 0.45 / 24 = 0.01875, which still leaves the position below zero,
        // so it wraps to -0.28125 + 5 = 4.71875.
        EXPECT_NEAR(carousel.currentPosition, moved < 0 ? moved + 5 : moved, 1e-5f) << c.position;
        eng::DestroyImmediate(carousel.Object());
    }
}

TEST_F(CarouselScrollingTest, TheGlideComesToRestCloseToTheElementAndStaysThere) {
    CarouselDisplay& carousel = MakeCarousel(5, [](CarouselDisplay& settings) {
        settings.positionFunction = CarouselDisplay::EaseFunction::linear;
    });
    carousel.currentPosition = 2.4f;
    kit.RunFor(3.0, DT);
    EXPECT_EQ(carousel.currentSpeed, 0.0f);
    EXPECT_NEAR(carousel.currentPosition, 2.0f, 1.0f / 30);
    const float rest = carousel.currentPosition;
    kit.RunFor(1.0, DT);
    // Exact equality is meant here: once at rest, the position must not creep or swing around the
    // element.
    EXPECT_EQ(carousel.currentPosition, rest);
    // With five places on a linear curve, one position is a fifth of the span, so the tolerance on
    // the position is divided by 5.
    EXPECT_NEAR(PlaceOnSpan(carousel, 2), 0.5f, 1.0f / 30 / 5);
    // Element 2, in the middle, is drawn on top.
    EXPECT_EQ(DrawingOrder(carousel).back(), "Card2");
}

// The finger's deflection is a part of the half screen; the dead zone around
// the centre is cut out and the rest stretched back to full speed at the edge.
TEST_F(CarouselScrollingTest, AFingerScrollsOutsideTheDeadZoneFasterTowardsTheEdges) {
    struct Case {
        float deadZone, fingerX, speed;
    };
    const float half = 960.0f;
    // A finger at 0.6 of the half screen with a dead zone of 0.2 gives (0.6 - 0.2) / (1 - 0.2) =
    // 0.5. A dead zone of 1 leaves no range to stretch, and the result must be 0 and not a
    // division by zero.
    for (const Case& c : {Case{0.2f, CENTRE_X + 0.1f * half, 0.0f}, Case{0.2f, CENTRE_X - 0.1f * half, 0.0f},
                          Case{0.2f, CENTRE_X + 0.6f * half, 0.5f}, Case{0.2f, 1919.0f, (959.0f / 960 - 0.2f) / 0.8f},
                          Case{0.2f, 1.0f, -(959.0f / 960 - 0.2f) / 0.8f}, Case{0.0f, CENTRE_X + 0.1f * half, 0.1f},
                          Case{1.0f, 1919.0f, 0.0f}}) {
        CarouselDisplay& carousel = MakeCarousel(5, [&](CarouselDisplay& settings) { settings.SetMouseDeadZone(c.deadZone); });
        HoldFingerAt(c.fingerX);
        EXPECT_NEAR(carousel.currentSpeed, c.speed, 1e-5f) << c.deadZone << " at " << c.fingerX;
        EXPECT_NEAR(carousel.CalculateTouchDelta(), c.speed, 1e-5f) << c.deadZone << " at " << c.fingerX;
        // The release needs a frame of its own before the next case, which puts down the same
        // finger 0 again.
        eng::Input::State().TouchUp(0);
        kit.Tick(DT);
        eng::DestroyImmediate(carousel.Object());
    }
}

TEST_F(CarouselScrollingTest, AFingerNearTheRightEdgeScrollsAboutTwoAndAHalfPositionsASecond) {
    CarouselDisplay& carousel = MakeCarousel(5);
    eng::Input::State().TouchDown(0, {1919.0f, CENTRE_Y});
    kit.Tick(DT);  // the finger comes down
    const float start = carousel.currentPosition;
    kit.RunFor(1.0, DT);
    // The deflection of 959/960 becomes a speed of about 0.9987, so one second covers about 2.497
    // positions. The tolerance is smaller than the 0.04 or so moved in a single frame.
    EXPECT_NEAR(carousel.currentPosition - start, 2.5f * (959.0f / 960 - 0.2f) / 0.8f, 0.02f);

    // Let go: it glides back to the nearest element.
    eng::Input::State().TouchUp(0);
    kit.RunFor(3.0, DT);
    EXPECT_EQ(carousel.currentSpeed, 0.0f);
    EXPECT_NEAR(carousel.currentPosition, std::round(carousel.currentPosition), 1.0f / 30);
}

TEST_F(CarouselScrollingTest, OnlyASingleFingerOnTheCarouselsLineScrolls) {
    CarouselDisplay& carousel = MakeCarousel(5);
    eng::InputState& input = eng::Input::State();
    input.TouchDown(0, {1900.0f, CENTRE_Y});
    // Two fingers at once cancel the scrolling altogether, even though both are on the line and
    // right of the centre.
    input.TouchDown(1, {1800.0f, CENTRE_Y});
    kit.Frames(10, DT);
    EXPECT_EQ(carousel.currentPosition, 0.0f);
    input.TouchUp(0);
    input.TouchUp(1);
    kit.Tick(DT);
    // The default constraint takes fingers only within the rectangle's height.
    input.TouchDown(0, {1900.0f, CENTRE_Y + HEIGHT / 2 + 1});
    kit.Frames(10, DT);
    EXPECT_EQ(carousel.currentPosition, 0.0f);
    // The mouse steers nothing on its own.
    input.TouchUp(0);
    input.MoveMouse({1900.0f, CENTRE_Y});
    input.PressMouseButton(0);
    kit.Frames(10, DT);
    EXPECT_EQ(carousel.currentPosition, 0.0f);
    // Its deflection reads the same as a finger's would.
    EXPECT_NEAR(carousel.CalculateMouseDelta(), (940.0f / 960 - 0.2f) / 0.8f, 1e-5f);
}

// Fingers are screen points, so the band they count in is the rectangle as
// the screen shows it, scaled.
TEST_F(CarouselScrollingTest, TheFingerBandIsTheRectangleAsShown) {
    CarouselDisplay& carousel = MakeCarousel(5);
    // At half scale the rectangle shows HEIGHT / 2 tall, so the band reaches HEIGHT / 4 to either
    // side of the centre. The cases lie one unit inside and outside that edge.
    eng::RectTransform::Of(carousel.Object()).localScale = glm::vec3(0.5f);
    carousel.Object().SetActive(false);
    carousel.Object().SetActive(true);
    struct Case {
        float fingerY;
        bool scrolls;
    };
    for (const Case& c : {Case{CENTRE_Y + HEIGHT / 4 - 1, true}, Case{CENTRE_Y + HEIGHT / 4 + 1, false},
                          Case{CENTRE_Y - HEIGHT / 4 - 1, false}}) {
        eng::Input::State().TouchDown(0, {1900.0f, c.fingerY});
        kit.Tick(DT);
        // An accepted finger gives about 0.97. The first case leaves the carousel slightly off its
        // element, so a rejected finger may still see a glide speed; that is at most 0.75 in size,
        // hence the limit of 0.9 and no test for zero.
        EXPECT_EQ(carousel.currentSpeed > 0.9f, c.scrolls) << c.fingerY;
        eng::Input::State().TouchUp(0);
        kit.Tick(DT);
    }
}

TEST_F(CarouselScrollingTest, EachAxisTakesTheDeflectionInItsOwnDirection) {
    struct Case {
        CarouselAxis axis;
        glm::vec3 point;
        float deflection;
    };
    const glm::vec3 centre{960.0f, 540.0f, 0.0f};
    const glm::vec2 screen{1920.0f, 1080.0f};
    // Horizontal axes divide by half the screen width, 480 / 960, and vertical ones by half its
    // height, 270 / 540, so the same share of the screen gives the same deflection.
    for (const Case& c : {Case{CarouselAxis::Horizontal, {1440, 540, 0}, 0.5f},
                          Case{CarouselAxis::HorizontalReversed, {1440, 540, 0}, -0.5f},
                          // Up the screen (y grows upwards) is towards the vertical axis's first end.
                          Case{CarouselAxis::Vertical, {960, 810, 0}, -0.5f},
                          Case{CarouselAxis::VerticalReversed, {960, 810, 0}, 0.5f}}) {
        EXPECT_FLOAT_EQ(Scrolling::Deflection(c.point, centre, c.axis, 0.0f, screen), c.deflection)
            << static_cast<int>(c.axis);
        // The dead zone is taken off the size and the sign put back afterwards: (0.5 - 0.2) / 0.8
        // = 0.375 either way.
        EXPECT_FLOAT_EQ(Scrolling::Deflection(c.point, centre, c.axis, 0.2f, screen), c.deflection > 0 ? 0.375f : -0.375f)
            << static_cast<int>(c.axis);
    }
}

// Outside the accepted area a point is moved onto the centre, so it deflects nothing.
TEST_F(CarouselScrollingTest, TheConstraintDecidesWhereAFingerCounts) {
    struct Case {
        CarouselConstraint constraint;
        glm::vec2 point;
        bool accepted;
    };
    const glm::vec3 centre{960.0f, 540.0f, 0.0f};
    const glm::vec2 rect{1200.0f, 400.0f};
    const glm::vec2 screen{1920.0f, 1080.0f};
    // Around this centre the rectangle covers x from 360 to 1560 and y from 340 to 740.
    const glm::vec2 inRect{1000, 600}, rightOfRect{1700, 600}, aboveRect{1000, 900}, offScreen{-5, 600},
        onRectEdge{360, 600};
    // Edges are outside, both for the rectangle (x = 360) and for the screen (x = 0). The vertical
    // constraint also wants the point on the screen: offScreen has a y within the band and is
    // still refused.
    for (const Case& c : {Case{CarouselConstraint::none, offScreen, true},
                          Case{CarouselConstraint::window, aboveRect, true},
                          Case{CarouselConstraint::window, offScreen, false},
                          Case{CarouselConstraint::window, {0, 600}, false},
                          Case{CarouselConstraint::horizontal, aboveRect, true},
                          Case{CarouselConstraint::horizontal, rightOfRect, false},
                          Case{CarouselConstraint::horizontal, onRectEdge, false},
                          Case{CarouselConstraint::vertical, rightOfRect, true},
                          Case{CarouselConstraint::vertical, aboveRect, false},
                          Case{CarouselConstraint::vertical, offScreen, false},
                          Case{CarouselConstraint::containerRect, inRect, true},
                          Case{CarouselConstraint::containerRect, rightOfRect, false},
                          Case{CarouselConstraint::containerRect, aboveRect, false}}) {
        const glm::vec3 point{c.point, 7.0f};
        const glm::vec3 result = Scrolling::ApplyMouseConstraints(point, c.constraint, centre, rect, screen);
        // Only x and y move to the centre; the point keeps its own z of 7.
        EXPECT_EQ(result, c.accepted ? point : glm::vec3(960.0f, 540.0f, 7.0f))
            << static_cast<int>(c.constraint) << " at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(CarouselScrollingTest, TheDeadZoneIsKeptWithinZeroAndOne) {
    CarouselDisplay& carousel = MakeCarousel(0);
    struct Case {
        float written, kept;
    };
    for (const Case& c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.35f, 0.35f}}) {
        carousel.SetMouseDeadZone(c.written);
        EXPECT_EQ(carousel.mouseDeadZone, c.kept) << c.written;
    }
}

TEST(CarouselModuloTest, RemaindersAreNeverNegative) {
    struct Case {
        int value, modulo, expected;
    };
    // The C++ remainder takes the sign of the value, so -5 % 4 is -1 and needs 4 added to give 3.
    // A modulo of 0 yields 0 where a plain % would be undefined.
    for (const Case& c : {Case{7, 4, 3}, Case{0, 4, 0}, Case{-1, 4, 3}, Case{-4, 4, 0}, Case{-5, 4, 3}, Case{-9, 3, 0},
                          Case{-10, 3, 2}, Case{INT32_MIN, 3, 1}, Case{INT32_MAX, 2, 1}, Case{5, 0, 0}}) {
        EXPECT_EQ(CarouselDisplay::Modulo(c.value, c.modulo), c.expected) << c.value << " mod " << c.modulo;
    }
    struct RepeatCase {
        int value, minValue, maxValue, expected;
    };
    // The upper bound is excluded: 6 in [2, 5) is 2 + (6 - 2) mod 3 = 3. In the last two cases the
    // width of the range or the distance from its start does not fit in an int, so the arithmetic
    // has to be wider.
    for (const RepeatCase& c : {RepeatCase{6, 2, 5, 3}, RepeatCase{-1, 2, 5, 2}, RepeatCase{1, 2, 5, 4},
                                RepeatCase{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN},
                                RepeatCase{INT32_MAX, -1, 2, 1}}) {
        EXPECT_EQ(CarouselDisplay::RepeatInt(c.value, c.minValue, c.maxValue), c.expected)
            << c.value << " in [" << c.minValue << ", " << c.maxValue << ")";
    }
}

}  // namespace
