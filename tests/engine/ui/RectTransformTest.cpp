/*
 * Checks where rectangles placed by anchors, pivots and scales end up in screen pixels, and how
 * reparenting and reordering change them. Each test gets a fresh root canvas from the fixture,
 * sets transform fields directly and compares world corners, positions or child lists with values
 * worked out by hand. The tests that add a scaler tick the kit before they read any result.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiScreen.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::RectTransform;
using eng::SceneObject;

class RectTransformTest : public kit::UiFixture {
protected:
    // Base classes are constructed before members, so kit::UiFixture is set up by the time this
    // canvas is created.
    SceneObject& canvas = uitest::MakeCanvas();
};

TEST_F(RectTransformTest, CanvasScalerMapsReferenceUnitsToTheScreen) {
    auto& scaler = canvas.AddComponent<eng::CanvasScaler>();
    scaler.uiScaleMode = eng::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {960, 540};
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // The width and height ratios are blended as logarithms, not averaged. At 1920 x 540 against
    // 960 x 540 they are 2 and 1, so a match of 0.5 gives 2^0.5, about 1.414, where a plain
    // average would give 1.5.
    const std::vector<Case> cases{
        {{1920, 1080}, 0.0f, 2.0f},
        {{1920, 540}, 0.0f, 2.0f},   // width matched
        {{1920, 540}, 1.0f, 1.0f},   // height matched
        {{1920, 540}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        eng::UiScreen::SetSize(c.screen);
        scaler.matchWidthOrHeight = c.match;
        kit.Tick();
        auto* root = canvas.GetComponent<eng::Canvas>();
        EXPECT_FLOAT_EQ(root->GetScaleFactor(), c.scale);
        const eng::Rect world = RectTransform::Of(canvas).GetWorldRect();
        // World rectangles are in pixels, so the root canvas covers the screen at every scale
        // factor: at scale 2 it is 960 units wide and still ends at 1920.
        EXPECT_NEAR(world.min.x, 0.0f, 1e-3);
        EXPECT_NEAR(world.max.x, c.screen.x, 1e-3);
        EXPECT_NEAR(world.max.y, c.screen.y, 1e-3);
    }
}

TEST_F(RectTransformTest, WorldCornersComposeParentsPlacesAndScales) {
    eng::UiScreen::SetSize({800, 600});
    auto& scaler = canvas.AddComponent<eng::CanvasScaler>();
    scaler.scaleFactor = 2.0f;  // constant pixel size: 400 x 300 units
    kit.Tick();

    SceneObject& panel = canvas.CreateChild("Panel");
    RectTransform& p = RectTransform::Of(panel);
    // Anchors that lie apart stretch the panel between them, and sizeDelta is added to that span,
    // so zero leaves exactly the span.
    p.anchorMin = {0.5f, 0.5f};
    p.anchorMax = {1.0f, 1.0f};
    p.sizeDelta = {0, 0};  // the canvas's top-right quarter: 200 x 150 units
    p.localScale = {0.5f, 1.0f, 1.0f};
    SceneObject& icon = panel.CreateChild("Icon");
    RectTransform& i = RectTransform::Of(icon);
    i.anchorMin = i.anchorMax = {0, 1};
    i.pivot = {0, 1};
    i.anchoredPosition = {10, -10};
    i.sizeDelta = {20, 30};

    // Panel on screen: 400..800 wide scaled by 0.5 about its centre (600) -> 500..700; 300..600 high.
    const eng::RectCorners panelCorners = p.GetWorldCorners();
    EXPECT_EQ(panelCorners[0], glm::vec2(500, 300));
    EXPECT_EQ(panelCorners[2], glm::vec2(700, 600));
    // Icon: 10 units right of the panel's left edge (x 2 x 0.5 pixels), 10 down from its top (x 2).
    const eng::RectCorners iconCorners = i.GetWorldCorners();
    // Corners run clockwise from the bottom left: 1 is top left, 3 is bottom right. The icon is 20
    // x 1 = 20 pixels wide and 30 x 2 = 60 high, hence 510 + 20 and 580 - 60.
    EXPECT_EQ(iconCorners[1], glm::vec2(510, 580));
    EXPECT_EQ(iconCorners[3], glm::vec2(530, 520));
    EXPECT_EQ(i.GetLossyScale(), glm::vec3(1.0f, 2.0f, 2.0f));

    i.SetPosition({600, 450, 0});
    EXPECT_EQ(i.GetPosition(), glm::vec3(600, 450, 0));
    // Local position is measured from the parent's pivot, here the panel's centre at ((500 + 700)
    // / 2, (300 + 600) / 2).
    EXPECT_EQ(i.GetLocalPosition(), glm::vec3(0, 0, 0)) << "the panel's pivot";
}

TEST_F(RectTransformTest, SetParentKeepsOrLeavesTheWorldPosition) {
    SceneObject& left = uitest::MakeBox(canvas, "Left", {100, 100}, {200, 200}, false);
    SceneObject& right = uitest::MakeBox(canvas, "Right", {600, 100}, {200, 200}, false);
    RectTransform::Of(right).localScale = {2, 2, 1};
    SceneObject& item = uitest::MakeBox(left, "Item", {10, 20}, {30, 30}, false);
    RectTransform& rt = RectTransform::Of(item);
    const glm::vec3 world = rt.GetPosition();

    rt.SetParent(&right, true);
    EXPECT_EQ(item.Parent(), &right);
    EXPECT_EQ(rt.GetPosition(), world);
    EXPECT_EQ(rt.GetLossyScale(), glm::vec3(1, 1, 1));
    // Right doubles its children, so holding the world scale at 1 takes a local scale of one half.
    EXPECT_EQ(rt.localScale, glm::vec3(0.5f, 0.5f, 1.0f));

    rt.SetParent(&left, false);
    EXPECT_EQ(rt.localScale, glm::vec3(0.5f, 0.5f, 1.0f));
    // The local values are carried over. Under Right the offset became ((110 - 600) / 2, (120 -
    // 100) / 2) = (-245, 10), which under Left lands at (-145, 110).
    EXPECT_NE(rt.GetPosition(), world);

    // A move under its own child is refused and changes nothing.
    SceneObject& child = left.CreateChild("Child");
    RectTransform::Of(left).SetParent(&child, true);
    EXPECT_EQ(left.Parent(), &canvas);
    EXPECT_TRUE(kit.Console().Contains("cannot be moved under its own descendant"));
}

TEST_F(RectTransformTest, SiblingOrderMovesObjectsFrontAndBack) {
    SceneObject& a = canvas.CreateChild("A");
    SceneObject& b = canvas.CreateChild("B");
    SceneObject& c = canvas.CreateChild("C");
    RectTransform::Of(a).SetAsLastSibling();
    EXPECT_EQ(canvas.GetChildren(), (std::vector<SceneObject*>{&b, &c, &a}));
    RectTransform::Of(c).SetAsFirstSibling();
    EXPECT_EQ(canvas.GetChildren(), (std::vector<SceneObject*>{&c, &b, &a}));
    // The index is the place the object ends up in, so A goes between C and B.
    RectTransform::Of(a).SetSiblingIndex(1);
    EXPECT_EQ(RectTransform::Of(a).GetSiblingIndex(), 1u);
    EXPECT_EQ(canvas.GetChildren(), (std::vector<SceneObject*>{&c, &a, &b}));
}

}  // namespace
