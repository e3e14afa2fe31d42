/*
 * Checks the helpers that fit the interface to the screen: telling aspect ratios apart, overriding
 * positions by ratio, sizing and sliding a grid, showing map pins by zoom and converting a
 * rectangle to screen space. The ratio tests run without the fixture, one on plain numbers and one
 * on a runtime it boots itself; the others build small layouts, tick, and compare the resulting
 * rectangles. Screen size is shared static state, so whatever a test sets must be undone before
 * the next one runs.
 */
#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "core/ui/DontOverlap.h"
#include "world/ZoomMapView.h"
#include "core/ui/GridLayoutHelpers.h"
#include "core/ui/UIOverrides.h"
#include "core/ui/UIRectUtil.h"
#include "core/ui/UIScaleRatioUtils.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiScreen.h"
#include "tests/kit/ShellFixture.h"

namespace {

using jyr::utils::ui::UIScaleRatioType;
using jyr::utils::ui::UIScaleRatioUtils;

TEST(UIScaleRatioUtilsTest, OnlySixteenNinthsAndSixteenTenthsAreToldApart) {
    struct Case {
        float ratio;
        UIScaleRatioType type;
    };
    // The boundary for 16:9 lies between 1.7720 and 1.7730, just under the exact 1.7778. Ratio_4_3
    // is also the fallback: very wide screens such as 2.0 and upright ones such as 0.5 both end
    // there.
    for (const Case& c : {Case{2.0f, UIScaleRatioType::Ratio_4_3}, Case{1.7730f, UIScaleRatioType::Ratio_16_9},
                          Case{1.7720f, UIScaleRatioType::Ratio_4_3}, Case{1.6f, UIScaleRatioType::Ratio_16_10},
                          Case{16.0f / 9.0f, UIScaleRatioType::Ratio_16_9}, Case{4.0f / 3.0f, UIScaleRatioType::Ratio_4_3},
                          Case{0.5f, UIScaleRatioType::Ratio_4_3}}) {
        EXPECT_EQ(UIScaleRatioUtils::GetScaleRatioType(c.ratio), c.type) << c.ratio;
    }
}

// The ratio helpers read the platform screen once the engine is booted, and
// see each later change of it.
TEST(UIScaleRatioUtilsTest, TheRatioFollowsThePlatformScreen) {
    struct Case {
        int width, height;
        UIScaleRatioType type;
    };
    // There is no fixture here, so the test boots the engine modules itself and resets them at the
    // end, while the runtime is still alive.
    eng::Runtime runtime;
    eng::InstallModules(runtime);
    for (const Case& c : {Case{2340, 1080, UIScaleRatioType::Ratio_4_3}, Case{1920, 1200, UIScaleRatioType::Ratio_16_10},
                          Case{1280, 720, UIScaleRatioType::Ratio_16_9}, Case{1024, 768, UIScaleRatioType::Ratio_4_3}}) {
        eng::Screen::SetResolution(c.width, c.height);
        // The width is cast before dividing; two integers would give 1 for 1280 by 720 instead of
        // about 1.78.
        EXPECT_FLOAT_EQ(UIScaleRatioUtils::GetScreenScaleRatioValue(), static_cast<float>(c.width) / c.height)
            << c.width << "x" << c.height;
        EXPECT_EQ(UIScaleRatioUtils::GetScreenScaleRatioType(), c.type) << c.width << "x" << c.height;
    }
    // Going back to the first size shows that an earlier ratio is read afresh and that the last
    // one is not kept.
    eng::Screen::SetResolution(2340, 1080);
    EXPECT_EQ(UIScaleRatioUtils::GetScreenScaleRatioValue(), 2340.0f / 1080.0f);
    eng::ResetModules();
}

class LayoutHelpersTest : public testing_support::ShellFixture {
protected:
    // The size set by a test would otherwise carry over into the next one. It is reset before the
    // base fixture takes its own state down.
    void TearDown() override {
        eng::UiScreen::Reset();
        ShellFixture::TearDown();
    }
};

TEST_F(LayoutHelpersTest, OverridesApplyTheLastMatchingEntryAndFollowTheScreen) {
    // 2160 / 1080 is 2.0, which falls back to Ratio_4_3. The first and third entries both match,
    // and the third one wins.
    eng::UiScreen::SetSize({2160.0f, 1080.0f});
    auto& position = eng::CreateObject("Panel").AddComponent<jyr::utils::ui::UIOverrideAnchoredPosition>();
    position.positionsOverrideList = {{UIScaleRatioType::Ratio_4_3, {1.0f, 1.0f}},
                                      {UIScaleRatioType::Ratio_16_9, {2.0f, 2.0f}},
                                      {UIScaleRatioType::Ratio_4_3, {3.0f, 3.0f}}};
    kit.Tick();
    EXPECT_EQ(position._rectTransform->anchoredPosition, glm::vec2(3.0f, 3.0f));
    // 1920 / 1080 is about 1.78, so the 16:9 entry takes over on the next tick without the
    // component being enabled again.
    eng::UiScreen::SetSize({1920.0f, 1080.0f});
    kit.Tick();
    EXPECT_EQ(position._rectTransform->anchoredPosition, glm::vec2(2.0f, 2.0f));
}

TEST_F(LayoutHelpersTest, AGridGrowsWithItsLinesAndSlidesOnlyWhenItsChildrenChange) {
    eng::SceneObject& view = eng::CreateObject("Scroll");
    eng::RectTransform::Of(view).sizeDelta = {300.0f, 100.0f};
    eng::SceneObject& content = view.CreateChild("Grid");
    eng::RectTransform::Of(content).sizeDelta = {300.0f, 100.0f};
    auto& grid = content.AddComponent<eng::GridLayoutGroup>();
    // Three columns of 100 fill the width of 300 exactly, which leaves the height as the only
    // thing that changes with the children.
    grid.cellSize = {100.0f, 50.0f};
    grid.spacing = {0.0f, 10.0f};
    grid.padding.top = 5.0f;
    grid.padding.bottom = 5.0f;
    grid.constraint = eng::GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    auto& scroll = view.AddComponent<eng::ScrollRect>();
    scroll.content = &eng::RectTransform::Of(content);
    scroll.viewport = &eng::RectTransform::Of(view);
    auto& helpers = content.AddComponent<jyr::utils::GridLayoutHelpers>();
    // Equal to the viewport height, so an empty grid still fills the view.
    helpers.MinHeight = 100.0f;
    helpers.AutoScroll = &scroll;
    kit.Tick();
    EXPECT_EQ(eng::RectTransform::Of(content).GetSize().y, 100.0f);  // no child: the minimum

    for (int i = 0; i < 7; ++i) content.CreateChild("Entry");  // 3 lines
    kit.Tick();
    // Seven children in three columns need three lines. A line counts as 70: the cell's 50, the
    // spacing's 10 and both paddings of 5. Spacing and padding are thus counted for every line,
    // giving 210 where the bare grid would need 180.
    EXPECT_FLOAT_EQ(eng::RectTransform::Of(content).GetSize().y, 3 * 70.0f);
    // The slide is spread over frames, so the test waits for its end, within a bound of 60, before
    // reading the position.
    EXPECT_TRUE(kit.UpdateUntil(60, [&] { return helpers._slidingFinished; }));
    EXPECT_EQ(scroll.GetVerticalNormalizedPosition(), 0.0f);  // upper-left start: towards the bottom

    scroll.SetVerticalNormalizedPosition(1.0f);  // the player scrolls back up
    // The children are unchanged during these frames, so the helper must not pull the view down
    // again against the player.
    kit.Frames(5);
    EXPECT_EQ(scroll.GetVerticalNormalizedPosition(), 1.0f);

    for (int i = 0; i < 29; ++i) content.CreateChild("Entry");  // 36 children, 12 lines
    kit.Tick();
    // With 12 lines the step comes to 0.05 / 4, or 0.0125.
    EXPECT_FLOAT_EQ(helpers.AutoScrollStep, 0.05f / 4.0f);
}

TEST_F(LayoutHelpersTest, APinShowsFromItsZoomLevelOn) {
    eng::SceneObject& map = eng::CreateObject("Map");
    eng::SceneObject& pin = map.CreateChild("Pin");
    eng::Animator& look = AnimatorOn(pin, "Animations/ShowHide");
    auto& pinHelper = pin.AddComponent<Assets::Scripts::IntegrationHelpers::DontOverlap>();
    pinHelper.zoomLevelAppearance = 2.0f;
    // The main root has to exist before the manager's instance and its map view are fetched on the
    // next line.
    CreateMainRoot();
    jyr::views::ZoomMapView& zoomMap = *jyr::managers::GlobalViewsManager::Instance()->zoomMapView;

    // The threshold is inclusive: below 2.0, here 1.5, the pin is hidden, and at exactly 2.0 it
    // shows.
    zoomMap.currentZoom = 1.5f;
    kit.Frames(2);
    EXPECT_TRUE(pinHelper.isHidden);
    zoomMap.currentZoom = 2.0f;
    kit.Frames(2);
    EXPECT_FALSE(pinHelper.isHidden);
    EXPECT_EQ(StateOf(look), "Shown");

    // With the parent at scale 2, the pin has to take a local scale of 0.5 for its overall scale
    // to stay 1.
    eng::RectTransform::Of(map).localScale = glm::vec3(2.0f);  // the map zooms; the pin keeps its size
    kit.Tick();
    EXPECT_EQ(eng::RectTransform::Of(pin).GetLossyScale(), glm::vec3(1.0f));
}

TEST_F(LayoutHelpersTest, AScreenRectIsMeasuredFromTheTopLeftCorner) {
    eng::UiScreen::SetSize({1000.0f, 500.0f});
    eng::RectTransform& rect = eng::RectTransform::Of(eng::CreateObject("Box"));
    // With anchors and pivot in the bottom left corner, the anchored position is the box's own
    // bottom left corner, counted upwards.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = {100.0f, 50.0f};
    rect.sizeDelta = {200.0f, 100.0f};
    const eng::Rect screen = jyr::utils::ui::UIRectUtil::GetScreenRect(rect, nullptr);
    // The top edge is 50 + 100 = 150 above the bottom of a screen 500 high, so it lies 350 below
    // the top. The x and the size pass through unchanged.
    EXPECT_EQ(screen.min, glm::vec2(100.0f, 350.0f));
    EXPECT_EQ(screen.Size(), glm::vec2(200.0f, 100.0f));
}

}  // namespace
