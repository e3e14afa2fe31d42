/*
 * Loads a carousel from scene XML and checks that its settings survive the trip from text to
 * component. Each test hands Load the field elements it wants; Load puts them into a fixed scene
 * of a canvas, a carousel and three cards, waits for the asynchronous load and returns the
 * component. One test leaves the fields out to pin the defaults, the other writes a non-default
 * value for each setting. Both also check whether the carousel came up active, which depends on
 * the elements listed.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationEventMethods.h"
#include "engine/scene/SceneSystem.h"
#include "tests/core/ui/carousel/CarouselKit.h"

namespace {

using carousel_kit::CarouselDisplay;

class CarouselSceneFileTest : public testing_support::MarevoFixture {
protected:
    // The returned pointer belongs to the loaded scene. A failed load is only recorded by the
    // EXPECT lines, so execution goes on and null can come back; callers must ASSERT on the
    // pointer before they use it.
    CarouselDisplay* Load(const std::string& fields) {
        kit.WriteAsset("scenes/Cards.scene", R"(<?xml version="1.0"?>
<scene>
  <object name="Canvas">
    <component type="Canvas"/>
    <object name="Carousel">
      <component type="RectTransform"><field name="sizeDelta">1200 400</field></component>
      <component type="CarouselDisplay">)" + fields + R"(</component>
      <object name="Elements">
        <object name="A"><component type="CanvasGroup"/></object>
        <object name="B"><component type="CanvasGroup"/></object>
        <object name="C"><component type="CanvasGroup"/></object>
      </object>
    </object>
  </object>
</scene>
)");
        auto load = kit.Engine().Scenes().LoadSceneAsync("Cards");
        EXPECT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
        EXPECT_TRUE(load->Succeeded()) << load->Error();
        eng::Scene* scene = kit.Engine().Scenes().GetSceneByName("Cards");
        if (scene == nullptr) return nullptr;
        return scene->GetRootObjects().front()->FindChild<CarouselDisplay>("Carousel");
    }
};

TEST_F(CarouselSceneFileTest, ASceneCarriesTheCarouselWithItsDefaults) {
    CarouselDisplay* carousel = Load("");
    ASSERT_NE(carousel, nullptr);
    // The scene does hold an "Elements" object with three cards, yet nothing is picked up from the
    // hierarchy: container and list stay empty until fields name them.
    EXPECT_EQ(carousel->elementsContainer.Get(), nullptr);
    EXPECT_TRUE(carousel->elementsList.empty());
    EXPECT_EQ(carousel->carouselAxis, CarouselDisplay::Axis::Horizontal);
    EXPECT_EQ(carousel->positionFunction, CarouselDisplay::EaseFunction::sine);
    EXPECT_EQ(carousel->scale, glm::vec2(0.8f, 1.0f));
    EXPECT_EQ(carousel->scaleFunction, CarouselDisplay::EaseFunction::inQuart);
    EXPECT_TRUE(carousel->fadeOut);
    EXPECT_EQ(carousel->maxImagesDisplayed, 5);
    EXPECT_EQ(carousel->minImagesForCarousel, 3);
    EXPECT_TRUE(carousel->autoScale);
    EXPECT_FLOAT_EQ(carousel->mouseDeadZone, 0.2f);
    EXPECT_EQ(carousel->mouseConstraint, CarouselDisplay::Constraint::vertical);
    EXPECT_FLOAT_EQ(carousel->scrollingSpeed, 2.5f);
    EXPECT_FLOAT_EQ(CarouselDisplay::MIN_OFFSET, 0.05f);
    EXPECT_FALSE(carousel->isCarouselActive);  // no element listed
    // Scene controls and animation events may step it and turn its cards.
    for (const char* method : {"JumpToNextElement", "JumpToPreviousElement", "TurnAllCards"}) {
        EXPECT_TRUE(eng::AnimationEventMethods::Contains(method)) << method;
    }
}

TEST_F(CarouselSceneFileTest, ASceneSetsEverySettingAndTheDeadZoneIsKeptWithinZeroAndOne) {
    // Enumerations are written as numbers, so 3, 0, 7 and 4 below depend on the order of the
    // enumerators. Reordering one would change what existing scenes mean.
    CarouselDisplay* carousel = Load(R"(
        <field name="elementsContainer">Canvas/Carousel/Elements</field>
        <field name="elementsList"><item>Canvas/Carousel/Elements/C</item><item>Canvas/Carousel/Elements/A</item><item>Canvas/Carousel/Elements/B</item></field>
        <field name="carouselAxis">3</field>
        <field name="positionFunction">0</field>
        <field name="scale">0.5 1.5</field>
        <field name="scaleFunction">7</field>
        <field name="fadeOut">false</field>
        <field name="maxImagesDisplayed">3</field>
        <field name="minImagesForCarousel">2</field>
        <field name="autoScale">false</field>
        <field name="mouseDeadZone">1.7</field>
        <field name="mouseConstraint">4</field>
        <field name="scrollingSpeed">4</field>)");
    ASSERT_NE(carousel, nullptr);
    ASSERT_NE(carousel->elementsContainer.Get(), nullptr);
    EXPECT_EQ(carousel->elementsContainer->Name(), "Elements");
    ASSERT_EQ(carousel->elementsList.size(), 3u);
    // The list keeps the order of its items, C, A, B, and not the order of the cards in the
    // hierarchy.
    EXPECT_EQ(carousel->elementsList[0]->Name(), "C");
    EXPECT_EQ(carousel->carouselAxis, CarouselDisplay::Axis::VerticalReversed);
    EXPECT_EQ(carousel->positionFunction, CarouselDisplay::EaseFunction::linear);
    EXPECT_EQ(carousel->scale, glm::vec2(0.5f, 1.5f));
    EXPECT_EQ(carousel->scaleFunction, CarouselDisplay::EaseFunction::outQuad);
    EXPECT_FALSE(carousel->fadeOut);
    EXPECT_EQ(carousel->maxImagesDisplayed, 3);
    EXPECT_EQ(carousel->minImagesForCarousel, 2);
    EXPECT_FALSE(carousel->autoScale);
    // The 1.7 in the scene comes back as 1, so the limit holds for loaded values as well as for
    // those set through code.
    EXPECT_EQ(carousel->mouseDeadZone, 1.0f);
    EXPECT_EQ(carousel->mouseConstraint, CarouselDisplay::Constraint::containerRect);
    EXPECT_FLOAT_EQ(carousel->scrollingSpeed, 4.0f);
    // Enabled with its three listed elements, it is active and runs down the rectangle.
    EXPECT_TRUE(carousel->isCarouselActive);
    // The reversed vertical axis puts the superior limit at the top, which makes the difference
    // positive. Three elements with three displayed use the full height of 400.
    EXPECT_FLOAT_EQ(carousel->superiorLimit.y - carousel->inferiorLimit.y, 400.0f);
}

}  // namespace
