#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/ui/carousel/CarouselKit.h"

namespace {

using carousel_kit::CarouselDisplay;
using Ease = CarouselDisplay::EaseFunction;

class CarouselLayoutTest : public carousel_kit::CarouselFixture {};

TEST_F(CarouselLayoutTest, TwoElementsMakeAStaticRowAtAQuarterAndThreeQuartersOfTheWholeWidth) {
    CarouselDisplay& carousel = MakeCarousel(2);
    EXPECT_FALSE(carousel.isCarouselActive);
    EXPECT_FLOAT_EQ(carousel.inferiorLimit.x, CENTRE_X - WIDTH / 2);
    EXPECT_FLOAT_EQ(carousel.superiorLimit.x, CENTRE_X + WIDTH / 2);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(PlaceOnSpan(carousel, i), i == 0 ? 0.25f : 0.75f) << i;
        EXPECT_FLOAT_EQ(PositionOf(Element(carousel, i)).y, CENTRE_Y) << i;
        EXPECT_FLOAT_EQ(ScaleOf(Element(carousel, i)), 1.0f) << i;
        EXPECT_FLOAT_EQ(AlphaOf(Element(carousel, i)), 1.0f) << i;
    }
    // A static row: a finger far to the right moves nothing.
    eng::Input::State().TouchDown(0, {1900.0f, CENTRE_Y});
    kit.Frames(30);
    EXPECT_FLOAT_EQ(PlaceOnSpan(carousel, 0), 0.25f);
    EXPECT_FLOAT_EQ(carousel.currentPosition, 0.0f);
}

// Each element's place between the ends (a linear position curve shows it
// as is), with the transparency and scale of the default curves.
TEST_F(CarouselLayoutTest, ElementsTakeTheirPlacesScalesAndTransparencies) {
    struct Row {
        float percent, alpha, scale;
    };
    struct Case {
        int count;
        int maxImagesDisplayed;
        float spanFactor;
        std::vector<Row> rows;
    };
    const Row middle{0.5f, 0.9990234f, 1.0f};
    const Row next{0.7f, 0.984375f, 0.82592f};
    const Row outer{0.9f, 0.75f, 0.80032f};
    const Row beyond{1.0f, 0.0f, 0.8f};  // at 1.1: rests at the end, unseen
    const Row previous{0.3f, 0.984375f, 0.82592f};
    const Row firstOuter{0.1f, 0.75f, 0.80032f};
    const std::vector<Case> cases = {
        // Fewer than the five displayed: three places on three quarters of the
        // width, the last element before the first.
        {3, 5, 0.75f, {middle, {5.0f / 6, 0.9007874f, 0.8024691f}, {1.0f / 6, 0.9007874f, 0.8024691f}}},
        // Four shown on five places: the last element comes round before the first.
        {4, 5, 0.75f, {middle, next, outer, previous}},
        {5, 5, 1.0f, {middle, next, outer, firstOuter, previous}},
        // An even count displayed shows as the next odd one.
        {6, 4, 1.0f, {middle, next, outer, beyond, firstOuter, previous}},
    };
    for (const Case& c : cases) {
        CarouselDisplay& carousel = MakeCarousel(c.count, [&](CarouselDisplay& settings) {
            settings.positionFunction = Ease::linear;
            settings.maxImagesDisplayed = c.maxImagesDisplayed;
        });
        ASSERT_TRUE(carousel.isCarouselActive) << c.count;
        EXPECT_FLOAT_EQ(carousel.superiorLimit.x - carousel.inferiorLimit.x, WIDTH * c.spanFactor) << c.count;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const eng::SceneObject& element = Element(carousel, i);
            EXPECT_NEAR(PlaceOnSpan(carousel, i), c.rows[i].percent, 1e-5f) << c.count << " elements, #" << i;
            EXPECT_NEAR(AlphaOf(element), c.rows[i].alpha, 1e-5f) << c.count << " elements, #" << i;
            EXPECT_NEAR(ScaleOf(element), c.rows[i].scale, 1e-5f) << c.count << " elements, #" << i;
            EXPECT_TRUE(element.IsActiveSelf());
        }
        eng::DestroyImmediate(carousel.Object());
    }
}

TEST_F(CarouselLayoutTest, TheDefaultPositionCurveIsASine) {
    CarouselDisplay& carousel = MakeCarousel(3);
    EXPECT_NEAR(PlaceOnSpan(carousel, 0), 0.5f, 1e-5f);
    EXPECT_NEAR(PlaceOnSpan(carousel, 1), (1.0f + std::cos(3.1415927f / 6)) / 2, 1e-5f);
    EXPECT_NEAR(PlaceOnSpan(carousel, 2), (1.0f - std::cos(3.1415927f / 6)) / 2, 1e-5f);
}

TEST_F(CarouselLayoutTest, EveryCurveRunsFromZeroToOneAndTheMirrorFoldsItsInput) {
    struct Case {
        Ease function;
        float at, expected;
    };
    const float pi = 3.1415927f;
    for (const Case& c : {Case{Ease::linear, 0.3f, 0.3f}, Case{Ease::sine, 0.25f, (1 - std::cos(pi / 4)) / 2},
                          Case{Ease::inSine, 0.5f, 1 - std::cos(pi / 4)}, Case{Ease::inQuad, 0.5f, 0.25f},
                          Case{Ease::inQuart, 0.5f, 0.0625f}, Case{Ease::inExpo, 0.5f, std::pow(2.0f, -5.0f)},
                          Case{Ease::outSine, 0.5f, std::sin(pi / 4)}, Case{Ease::outQuad, 0.5f, 0.75f},
                          Case{Ease::outQuart, 0.5f, 0.9375f}, Case{Ease::outExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)}}) {
        const int id = static_cast<int>(c.function);
        EXPECT_NEAR(CarouselDisplay::ApplyFunction(c.at, c.function, false), c.expected, 1e-6f) << id;
        // Outside [0, 1] the curve is not applied: inExpo would give 2^-10 at 0.
        EXPECT_EQ(CarouselDisplay::ApplyFunction(-0.01f, c.function, false), 0.0f) << id;
        EXPECT_EQ(CarouselDisplay::ApplyFunction(1.01f, c.function, false), 1.0f) << id;
        // Mirrored: both ends of the span fold to 0, the middle to 1, a quarter to a half.
        EXPECT_NEAR(CarouselDisplay::ApplyFunction(0.25f, c.function, true),
                    CarouselDisplay::ApplyFunction(0.5f, c.function, false), 1e-6f) << id;
        EXPECT_EQ(CarouselDisplay::ApplyFunction(1.1f, c.function, true), 0.0f) << id;
    }
}

TEST_F(CarouselLayoutTest, TheSpanFollowsTheAxisThePivotAndTheWorldScale) {
    struct Case {
        CarouselDisplay::Axis axis;
        glm::vec3 inferior, superior;
    };
    // A rectangle whose pivot is its bottom-left corner, under a parent scaled
    // by 2: the span doubles and the centre is the middle of the rectangle
    // as shown, pivot offset scaled too.
    const float halfWidth = WIDTH / 2 * 2, halfHeight = HEIGHT / 2 * 2;
    for (const Case& c : {Case{CarouselDisplay::Axis::Horizontal, {-halfWidth, 0, 0}, {halfWidth, 0, 0}},
                          Case{CarouselDisplay::Axis::Vertical, {0, halfHeight, 0}, {0, -halfHeight, 0}},
                          Case{CarouselDisplay::Axis::HorizontalReversed, {halfWidth, 0, 0}, {-halfWidth, 0, 0}},
                          Case{CarouselDisplay::Axis::VerticalReversed, {0, -halfHeight, 0}, {0, halfHeight, 0}}}) {
        eng::SceneObject& holder = canvas.CreateChild("Holder");
        eng::RectTransform::Of(holder).localScale = glm::vec3(2.0f);
        eng::SceneObject& object = holder.CreateChild("Carousel");
        eng::RectTransform& rect = eng::RectTransform::Of(object);
        rect.sizeDelta = {WIDTH, HEIGHT};
        rect.pivot = {0.0f, 0.0f};
        object.SetActive(false);
        CarouselDisplay& carousel = object.AddComponent<CarouselDisplay>();
        carousel.carouselAxis = c.axis;
        carousel.autoScale = false;
        object.SetActive(true);

        const eng::Rect shown = rect.GetWorldRect();
        EXPECT_EQ(carousel.centerPosition, glm::vec3(shown.Center(), 0.0f)) << static_cast<int>(c.axis);
        EXPECT_EQ(shown.Width(), WIDTH * 2);
        EXPECT_EQ(carousel.inferiorLimit - carousel.centerPosition, c.inferior) << static_cast<int>(c.axis);
        EXPECT_EQ(carousel.superiorLimit - carousel.centerPosition, c.superior) << static_cast<int>(c.axis);
        eng::DestroyImmediate(holder);
    }
}

// The element at the rounded position is drawn last, on top; its neighbours
// under it, the farthest ones first.
TEST_F(CarouselLayoutTest, TheDrawingOrderPutsTheMiddleElementOnTop) {
    struct Case {
        int count;
        float position;
        std::vector<int> bottomToTop;
    };
    for (const Case& c : {Case{5, 0.0f, {2, 3, 1, 4, 0}}, Case{4, 0.0f, {2, 1, 3, 0}}, Case{5, 1.0f, {3, 4, 2, 0, 1}},
                          Case{5, 1.4f, {3, 4, 2, 0, 1}},
                          // Halves round to the even neighbour.
                          Case{5, 1.5f, {4, 0, 3, 1, 2}}, Case{4, 2.5f, {0, 3, 1, 2}}, Case{4, 3.5f, {2, 1, 3, 0}},
                          Case{1, 0.0f, {0}}, Case{2, 0.0f, {1, 0}}}) {
        CarouselDisplay& carousel = MakeCarousel(c.count, [](CarouselDisplay& settings) {
            settings.minImagesForCarousel = 1;
        });
        carousel.SetCarouselToValue(c.position);
        std::vector<std::string> expected;
        for (int index : c.bottomToTop) expected.push_back("Card" + std::to_string(index));
        EXPECT_EQ(DrawingOrder(carousel), expected) << c.count << " elements at " << c.position;
        eng::DestroyImmediate(carousel.Object());
    }
}

TEST_F(CarouselLayoutTest, PlacingWrapsThePositionIntoTheElementCount) {
    CarouselDisplay& carousel = MakeCarousel(5, [](CarouselDisplay& settings) { settings.positionFunction = Ease::linear; });
    struct Case {
        float value, wrapped;
    };
    for (const Case& c : {Case{5.0f, 0.0f}, Case{6.5f, 1.5f}, Case{-1.0f, 4.0f}, Case{-7.25f, 2.75f}}) {
        carousel.SetCarouselToValue(c.value);
        EXPECT_NEAR(carousel.currentPosition, c.wrapped, 1e-5f) << c.value;
    }
    // Element 4 in the middle, element 0 one place after it.
    carousel.SetCarouselToValue(-1.0f);
    EXPECT_NEAR(PlaceOnSpan(carousel, 4), 0.5f, 1e-5f);
    EXPECT_NEAR(PlaceOnSpan(carousel, 0), 0.7f, 1e-5f);
    // Writing the position places nothing.
    carousel.currentPosition = 2.0f;
    EXPECT_NEAR(PlaceOnSpan(carousel, 4), 0.5f, 1e-5f);
}

TEST_F(CarouselLayoutTest, WithoutFadingEveryElementStaysOpaque) {
    CarouselDisplay& carousel = MakeCarousel(6, [](CarouselDisplay& settings) {
        settings.fadeOut = false;
        settings.maxImagesDisplayed = 3;
    });
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(AlphaOf(Element(carousel, i)), 1.0f) << i;
    // A hidden element is shown again when placed.
    Element(carousel, 3).SetActive(false);
    carousel.SetCarouselToValue(1.0f);
    EXPECT_TRUE(Element(carousel, 3).IsActiveSelf());
}

TEST_F(CarouselLayoutTest, EachAddedElementGoesToTheContainerAndLaysOutAgainFromTheStart) {
    CarouselDisplay& carousel = MakeCarousel(3);
    carousel.SetCarouselToValue(2.0f);
    eng::SceneObject& card = NewCard("Late");
    carousel.AddElement(&card, &canvas);  // the container given is ignored
    EXPECT_EQ(card.Parent(), carousel.elementsContainer.Get());
    ASSERT_EQ(carousel.elementsList.size(), 4u);
    EXPECT_EQ(carousel.elementsList.back().Get(), &card);
    EXPECT_EQ(carousel.currentPosition, 0.0f);
    EXPECT_NEAR(PlaceOnSpan(carousel, 0), 0.5f, 1e-5f);

    kit.Console().Clear();
    carousel.AddElement(nullptr);
    EXPECT_EQ(carousel.elementsList.size(), 4u);
    EXPECT_EQ(kit.Console().Lines().size(), 1u);
}

}  // namespace
