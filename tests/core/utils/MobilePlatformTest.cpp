/*
 * Checks how the screen's size in inches decides between tablet and smartphone. The decision is
 * kept in static state, so the fixture resets it and the screen before and after each test.
 */
#include <gtest/gtest.h>

#include "core/utils/MobilePlatform.h"
#include "engine/platform/Screen.h"

namespace {

using jyr::utils::MobilePlatform;

class MobilePlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        eng::Screen::Reset();
        MobilePlatform::Reset();
    }
};

TEST_F(MobilePlatformTest, EveryDeviceTakesThePhoneLayoutsWhileTabletsAreMeasured) {
    eng::Screen::SetResolution(1920, 1080);
    eng::Screen::SetDpi(320.0f);
    // 1920 / 320 = 6 and 1080 / 320 = 3.375 inches, a diagonal of about 6.9.
    EXPECT_NEAR(MobilePlatform::DeviceDiagonalSquaredSizeInInches(), 6.0f * 6.0f + 3.375f * 3.375f, 1e-3f);
    EXPECT_TRUE(MobilePlatform::isTablet());
    EXPECT_TRUE(MobilePlatform::isSmartphone());

    // Decided at first use: a later screen change does not move it.
    eng::Screen::SetResolution(1080, 720);
    eng::Screen::SetDpi(480.0f);
    EXPECT_TRUE(MobilePlatform::isTablet());
    MobilePlatform::Reset();
    // Now 2.25 by 1.5 inches, a diagonal of about 2.7.
    EXPECT_FALSE(MobilePlatform::isTablet());
    EXPECT_EQ(MobilePlatform::platform(), MobilePlatform::PlatformEnum::Smartphone);
    EXPECT_TRUE(MobilePlatform::isSmartphone());
}

}  // namespace
