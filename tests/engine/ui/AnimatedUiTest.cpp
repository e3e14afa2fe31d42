/*
 * Drives UI objects with animator curves and tweens and checks the result both in the components
 * and in what a raycast hits. The tests build boxes under a shared canvas, attach a controller or
 * start tweens, then advance time in fixed frames and compare with values worked out by hand.
 * Objects and components are set up before the controller, whose curves look for them by path and
 * property name.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Text.h"
#include "tests/kit/AnimTestKit.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

// Ten frames make one second and five make half, which is what the expected values below are
// worked out from.
constexpr float DT = 0.1f;

// A popup that fades in, takes its colour and grows over one second.
constexpr const char* POPUP = R"(
<controller><layer name="Base Layer"><state name="Appear" length="1">
  <curve property="alpha"><key time="0" value="0"/><key time="1" value="1"/></curve>
  <curve path="Panel" property="color" kind="color"><key time="0" value="0 0 0 1"/><key time="1" value="1 0.5 0 1"/></curve>
  <curve path="Panel/Title" property="color" kind="color"><key time="0" value="1 1 1 0"/><key time="1" value="1 1 1 1"/></curve>
  <curve path="Panel" property="localScale" kind="vector"><key time="0" value="0 0 1"/><key time="1" value="2 2 1"/></curve>
</state></layer></controller>)";

// An empty component to start tweens from, since they take an owner apart from the object they
// move.
struct Owner : eng::Component {};

class AnimatedUiTest : public kit::UiFixture {
protected:
    // Runs after the canvas member is made but before the body of a test, so the animation
    // components are registered by the time a test adds one.
    AnimatedUiTest() { eng::RegisterAnimComponents(); }

    eng::SceneObject& canvas = uitest::MakeCanvas();
};

TEST_F(AnimatedUiTest, AnimatorCurvesFadeColourAndScaleTheUi) {
    eng::SceneObject& popup = uitest::MakeBox(canvas, "Popup", {0, 0}, {400, 300}, false);
    eng::CanvasGroup& group = popup.AddComponent<eng::CanvasGroup>();
    eng::SceneObject& panel = uitest::MakeBox(popup, "Panel", {0, 0}, {400, 300});
    eng::Text& title = uitest::MakeBox(panel, "Title", {0, 0}, {400, 40}, false).AddComponent<eng::Text>();
    eng::Animator& animator = popup.AddComponent<eng::Animator>();
    // Set after the panel, title and group exist. The check that follows expects no error straight
    // away, without a frame in between.
    animator.SetController(animtest::ParseController(POPUP));
    EXPECT_TRUE(kit.Console().Texts(eng::ConsoleStream::Error).empty()) << "every curve finds its component";

    kit.Frames(5, DT);  // half the state's length
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5f);
    // Only the group on Popup counts. The colour of the title also has alpha 0.5 at this moment,
    // so including it would give 0.25.
    EXPECT_NEAR(eng::CanvasGroup::EffectiveAlpha(title.Object()), 0.5f, 1e-5f);
    const eng::Color panelColour = panel.GetComponent<eng::Image>()->color;
    // Halfway along the curve red goes from 0 to 1 and gives 0.5, while green goes from 0 to 0.5
    // and gives 0.25.
    EXPECT_NEAR(panelColour.r, 0.5f, 1e-5f);
    EXPECT_NEAR(panelColour.g, 0.25f, 1e-5f);
    EXPECT_NEAR(title.color.a, 0.5f, 1e-5f);
    // Scale runs from 0 to 2, so it is 1 at half time and the panel has its own width of 400. At
    // the end the width is 400 * 2 = 800.
    EXPECT_NEAR(eng::RectTransform::Of(panel).localScale.x, 1.0f, 1e-5f);
    EXPECT_NEAR(eng::RectTransform::Of(panel).GetWorldRect().Size().x, 400.0f, 1e-3f);

    kit.Frames(5, DT);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_FLOAT_EQ(title.color.a, 1.0f);
    EXPECT_NEAR(eng::RectTransform::Of(panel).GetWorldRect().Size().x, 800.0f, 1e-3f);
}

// A popup that closes on a tap: its scrim takes the pointer only while the
// controller shows it, so a hidden popup never swallows a tap meant for what
// lies under it.
TEST_F(AnimatedUiTest, ACurveLetsAPopupTakeTapsOnlyWhileShown) {
    eng::SceneObject& popup = uitest::MakeBox(canvas, "Popup", {0, 0}, {400, 300});
    eng::CanvasGroup& group = popup.AddComponent<eng::CanvasGroup>();
    group.blocksRaycasts = false;
    eng::Animator& animator = popup.AddComponent<eng::Animator>();
    // Each curve has a single key, so its number holds for the whole state and sets a bool: 0 for
    // false, 1 for true. The transitions start from any state, so the same two triggers work
    // whichever state is current.
    animator.SetController(animtest::ParseController(R"(
<controller><parameter name="Show" type="trigger"/><parameter name="Hide" type="trigger"/>
<layer name="Base Layer" default="Hidden">
  <state name="Hidden" length="0.25"><curve property="blocksRaycasts"><key time="0" value="0"/></curve></state>
  <state name="Shown" length="0.25"><curve property="blocksRaycasts"><key time="0" value="1"/></curve></state>
  <anyState>
    <transition to="Shown"><condition parameter="Show" mode="if"/></transition>
    <transition to="Hidden"><condition parameter="Hide" mode="if"/></transition>
  </anyState>
</layer></controller>)"));
    EXPECT_TRUE(kit.Console().Texts(eng::ConsoleStream::Error).empty()) << "the curve finds its property";
    const glm::vec2 centre = eng::RectTransform::Of(popup).GetWorldRect().Center();
    kit.Frames(2, DT);
    // The popup has an image at this point, but the curve of the default state keeps the group
    // from blocking, so the ray finds nothing.
    EXPECT_EQ(eng::Raycaster::Raycast(centre).object.Get(), nullptr);

    animator.SetTrigger("Show");
    kit.Frames(2, DT);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_EQ(eng::Raycaster::Raycast(centre).object.Get(), &popup);

    animator.SetTrigger("Hide");
    kit.Frames(2, DT);
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_EQ(eng::Raycaster::Raycast(centre).object.Get(), nullptr);
}

TEST_F(AnimatedUiTest, TweensMoveAndScaleRectTransformsInScreenSpace) {
    Owner& owner = eng::CreateObject("Hand").AddComponent<Owner>();
    eng::SceneObject& card = uitest::MakeBox(canvas, "Card", {100, 100}, {50, 80});
    eng::RectTransform& rect = eng::RectTransform::Of(card);
    int completions = 0;
    // Both tweens run on the same card at the same time, one on position and one on scale, and
    // neither may stop the other.
    ASSERT_TRUE(eng::Tweens::MoveBy(owner, card, {100, 0, 0}, 1.0f, {eng::Ease::QuadOut, {}, [&] { ++completions; }}));
    ASSERT_TRUE(eng::Tweens::ScaleTo(owner, card, {2, 2, 1}, 1.0f));
    kit.Frames(5, DT);
    // Quadratic out at half time is three quarters of the way; the pivot is the bottom-left corner.
    EXPECT_NEAR(rect.GetWorldRect().min.x, 175.0f, 1e-3f);
    // The scale tween is given no ease and is expected to run evenly: halfway from 1 to 2 is 1.5.
    // The move above has reached 100 + 100 * 0.75 = 175.
    EXPECT_NEAR(rect.localScale.x, 1.5f, 1e-5f);
    kit.Frames(5, DT);
    EXPECT_NEAR(rect.GetWorldRect().min.x, 200.0f, 1e-3f);
    EXPECT_NEAR(rect.GetWorldRect().Size().y, 160.0f, 1e-3f);
    // The callback must fire once, at the end, and not again in later frames.
    EXPECT_EQ(completions, 1);

    // The card follows a path of screen points and ends where a tap finds it.
    ASSERT_TRUE(eng::Tweens::MoveAlongPath(owner, card, {{200, 100, 0}, {200, 400, 0}, {900, 400, 0}},
                                           eng::PathPace::Time(1.0f)));
    // Ten frames cover the full second of the path, so the card stands on the last point. The
    // points between are not checked.
    kit.Frames(10, DT);
    EXPECT_NEAR(rect.GetPosition().x, 900.0f, 1e-3f);
    EXPECT_NEAR(rect.GetPosition().y, 400.0f, 1e-3f);
    // The hit area must move with the card: the raycast goes to its new centre, not to where it
    // was built.
    EXPECT_EQ(eng::Raycaster::Raycast(ui.ScreenCentre("Canvas/Card")).object.Get(), &card);
}

}  // namespace
