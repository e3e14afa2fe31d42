#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/kit/ShellFixture.h"

namespace {

using eng::RectTransform;

// What the zoom map asks of the engine: markers that keep their screen point
// when put under the map and then move with its scale, the slider's change
// event, and a reset of a button's listeners that spares the scene's own.
class EngineForZoomMapTest : public testing_support::ShellFixture {};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A parent with its pivot at its upper-left corner at (0, 1080), as the map
// lies at zoom 1; a marker put under it at a screen point keeps that point,
// and after the parent is scaled by (z, z, 1) it sits at UL + (point - UL) * z.
TEST_F(EngineForZoomMapTest, AMarkerKeepsItsScreenPointThenMovesWithItsParentsScale) {
    eng::SceneObject& parent = eng::CreateObject("Map");
    RectTransform& map = RectTransform::Of(parent);
    map.pivot = {0.0f, 1.0f};
    map.sizeDelta = {1920.0f, 1080.0f};
    map.SetPosition({0.0f, 1080.0f, 0.0f});

    struct Case {
        glm::vec3 point;
        float zoom;
        glm::vec3 moved;
    };
    const std::vector<Case> cases = {
        {{960.0f, 540.0f, 0.0f}, 1.1f, {1056.0f, 486.0f, 0.0f}},
        {{1400.0f, 700.0f, 0.0f}, 1.1f, {1540.0f, 662.0f, 0.0f}},
        {{960.0f, 540.0f, 0.0f}, 8.0f, {7680.0f, -3240.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        map.localScale = {1.0f, 1.0f, 1.0f};
        eng::SceneObject& marker = eng::CreateObject("Marker");
        RectTransform& rect = RectTransform::Of(marker);
        rect.SetPosition(c.point);
        rect.SetParent(&map, true);
        ASSERT_EQ(marker.Parent(), &parent);
        ExpectNear(rect.GetPosition(), c.point);

        map.localScale = {c.zoom, c.zoom, 1.0f};
        ExpectNear(rect.GetPosition(), c.moved);
        eng::DestroyImmediate(marker);
    }
}

TEST_F(EngineForZoomMapTest, TheSliderReportsACodeChangeAndNotTheSameValue) {
    eng::SceneObject& object = eng::CreateObject("Slider");
    eng::Slider& slider = object.AddComponent<eng::Slider>();
    slider.SetMaxValue(8.0f);
    std::vector<float> changes;
    slider.onValueChanged.Add(eng::HandlerKey::Explicit(this), [&](float value) { changes.push_back(value); })
        .Release();

    slider.SetValue(3.0f);
    slider.SetValue(3.0f);
    slider.SetValueWithoutNotify(4.0f);
    slider.SetValue(4.0f);
    slider.SetValue(20.0f);  // clamped to 8: a change
    slider.SetValue(8.0f);
    EXPECT_EQ(changes, (std::vector<float>{3.0f, 8.0f}));
}

// On the shipped scene the plus button moves the slider through the scene's
// slider controller; a reset of the button's listeners takes the code's
// listeners away and leaves that one.
TEST_F(EngineForZoomMapTest, RemovingAllListenersKeepsTheScenesBinding) {
    eng::SceneObject& root = LoadScene("UIScene_Mobile");
    eng::SceneObject& zoom = *root.FindChild("Canvas/UI/Zoom");
    zoom.GetComponent<eng::Animator>()->SetTrigger("Show");
    eng::Button& plus = *zoom.FindChild<eng::Button>("Button+");
    eng::Slider& slider = *zoom.FindChild<eng::Slider>("Slider");
    kit.Frames(2);
    ASSERT_TRUE(plus.IsActiveAndEnabled());

    eng::SceneObject& owner = eng::CreateObject("Owner");
    int codeClicks = 0;
    plus.onClick.Add(eng::HandlerKey::Explicit(this, 1), [&] { ++codeClicks; }).Release();
    plus.onClick.Add(eng::HandlerKey::Explicit(this, 2), owner, [&] { ++codeClicks; });
    eng::Connection held = plus.onClick.Add(eng::HandlerKey::Explicit(this, 3), [&] { ++codeClicks; });
    plus.Click();
    ASSERT_EQ(codeClicks, 3);
    ASSERT_NEAR(slider.GetValue(), 1.1f, 1e-5f);

    plus.onClick.RemoveAllListeners();
    EXPECT_FALSE(held.IsConnected());
    plus.Click();
    EXPECT_EQ(codeClicks, 3);
    EXPECT_NEAR(slider.GetValue(), 1.2f, 1e-5f);
    EXPECT_EQ(plus.onClick.Count(), 1u);
}

}  // namespace
