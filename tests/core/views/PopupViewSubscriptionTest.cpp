#include <gtest/gtest.h>

#include <string>

#include "core/views/PopupView.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/Button.h"
#include "tests/kit/ShellFixture.h"

namespace {

using jyr::views::LocString;
using jyr::views::PopupView;
using jyr::views::TypePicto;

// The popup view puts its close buttons on the popups' own objects, which
// belong to the user-interface scene and may outlive the view.
class PopupViewSubscriptionTest : public testing_support::ShellFixture {};

TEST_F(PopupViewSubscriptionTest, APopupViewGoneBeforeItsCloseButtonsLeavesTheirClicksHarmless) {
    eng::SceneObject& root = LoadScene("UIScene_Mobile");
    PopupView& popup = eng::CreateObject("Views").AddComponent<PopupView>();
    popup.Bind(*Snapshot(root));
    popup.ShowPopup(LocString{"T", ""}, LocString{"C", ""}, 2.0f, false, TypePicto::Deck, 0, 0);
    popup.ShowBigPopup(LocString{"T", ""}, LocString{"M", ""}, LocString{"c", ""}, 5.0f);
    const eng::Ref<eng::Button> small = popup.popupButton;
    const eng::Ref<eng::Button> big = popup.popupBigButton;
    ASSERT_TRUE(small && big);
    ASSERT_EQ(small->onClick.Count(), 1u);
    ASSERT_EQ(big->onClick.Count(), 1u);

    eng::DestroyImmediate(popup.Object());
    ASSERT_TRUE(small && big);
    EXPECT_EQ(small->onClick.Count(), 0u);
    EXPECT_EQ(big->onClick.Count(), 0u);
    small->Click();
    big->Click();
    kit.RunFor(6.0, 0.05f);  // the close timers went with the view
}

}  // namespace
