/*
 * Checks that the static interface paths and sizes are rewritten together when the device class
 * changes. Each test applies a class and reads the constants back, and the fixture restores the
 * defaults afterwards because the values are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "core/utils/UIConsts.h"

namespace {

using jyr::utils::UIConsts;

class UIConstsTest : public ::testing::Test {
protected:
    void TearDown() override { UIConsts::Reset(); }
};

// The phone paths differ by more than a suffix: the text gains a Background level and the image a
// Bandeau level, so appending _MOBILE to the other form would not give them.
TEST_F(UIConstsTest, ThePopupHeaderPathsFollowTheDeviceClass) {
    const std::string container = "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Bandeau";
    UIConsts::ApplyDeviceClass(true);
    EXPECT_EQ(UIConsts::MOBILE_VAR, "_MOBILE");
    EXPECT_EQ(UIConsts::MISSION_POPUP_HEADER_PITCH_TEXT, container + "_MOBILE/Background/Text");
    EXPECT_EQ(UIConsts::MISSION_POPUP_HEADER_PROFILE_IMAGE, container + "_MOBILE/Bandeau/Profil_image");
    EXPECT_EQ(UIConsts::MISSION_SELECTION_MISSION_BUTTON_TEMPLATE, "Gui_Assets/Prefabs/Mission_Button_MOBILE");
    EXPECT_FLOAT_EQ(UIConsts::MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MAX, 233.0f);

    UIConsts::ApplyDeviceClass(false);
    EXPECT_EQ(UIConsts::MOBILE_VAR, "");
    EXPECT_EQ(UIConsts::MISSION_POPUP_HEADER_PITCH_TEXT, container + "/Text");
    EXPECT_EQ(UIConsts::MISSION_POPUP_HEADER_PROFILE_IMAGE, container + "/Profil_image");
    EXPECT_EQ(UIConsts::MISSION_SELECTION_MISSION_BUTTON_TEMPLATE, "Gui_Assets/Prefabs/Mission_Button");
    EXPECT_FLOAT_EQ(UIConsts::MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MAX, 148.0f);
}

TEST_F(UIConstsTest, PairsOfNamesShareOneResourceOnEitherDevice) {
    for (bool phone : {true, false}) {
        // Both names of a pair must be rewritten on each switch; if one were missed, the pair
        // would differ for one of the two classes.
        UIConsts::ApplyDeviceClass(phone);
        EXPECT_EQ(UIConsts::COLLECTION_QTE_CHOICE_TEMPLATE, UIConsts::DETAIL_BILAN_QTE_CHOICE_TEMPLATE);
        EXPECT_EQ(UIConsts::ITEM_CARD_COLLECTION_TEMPLATE_PATH, UIConsts::COLLECTION_TOGGLE_CARD_TEMPLATE);
    }
    // This build takes the phone layouts.
    UIConsts::Reset();
    EXPECT_EQ(UIConsts::MOBILE_VAR, "_MOBILE");
}

}  // namespace
