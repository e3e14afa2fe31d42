/*
 * Nests two canvas groups above a button and checks how alpha and interaction combine down the
 * tree, and how ignoring parents or disabling a group changes that. The steps build on each other,
 * so their order matters.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::CanvasGroup;

class CanvasGroupTest : public kit::UiFixture {
protected:
    eng::SceneObject& canvas = uitest::MakeCanvas();
};

TEST_F(CanvasGroupTest, GroupsCombineDownTheTree) {
    eng::SceneObject& popup = uitest::MakeBox(canvas, "Popup", {0, 0}, {400, 400});
    eng::SceneObject& body = uitest::MakeBox(popup, "Body", {0, 0}, {400, 400});
    eng::SceneObject& ok = uitest::MakeBox(body, "Ok", {0, 0}, {100, 50});
    auto& outer = popup.AddComponent<CanvasGroup>();
    auto& inner = body.AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    inner.alpha = 0.5f;
    // The alphas multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(ok), 0.25f);

    int clicks = 0;
    auto& button = ok.AddComponent<eng::Button>();
    button.onClick.Add(eng::HandlerKey::Explicit(this), [&] { ++clicks; }).Release();
    outer.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    // Tries both ways in, a pointer tap and a direct call, since neither may get past the group.
    ui.Tap("Canvas/Popup/Body/Ok");
    button.Click();
    EXPECT_EQ(clicks, 0) << "a group above that stops interaction stops the button";

    // The inner group cuts off the outer one, so its own alpha of 0.5 is all that is left.
    inner.ignoreParentGroups = true;
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(ok), 0.5f);
    // Disabling the inner group also cancels its ignoring of parents, so the outer group blocks
    // the button again.
    inner.SetEnabled(false);
    EXPECT_FALSE(button.IsInteractable()) << "a disabled group counts for nothing";
    outer.interactable = true;
    ui.Tap("Canvas/Popup/Body/Ok");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
