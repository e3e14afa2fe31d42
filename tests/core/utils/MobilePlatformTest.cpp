#include <gtest/gtest.h>

#include "core/platform/DeviceSettings.h"
#include "core/utils/MobilePlatform.h"

namespace {

using jyr::utils::DeviceSettings;
using jyr::utils::MobilePlatform;

class MobilePlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        DeviceSettings::Reset();
        MobilePlatform::Reset();
    }
};

TEST_F(MobilePlatformTest, EveryDeviceTakesThePhoneLayoutsWhileTabletsAreMeasured) {
    DeviceSettings::SetScreen(1920, 1080, 320.0f);
    EXPECT_NEAR(MobilePlatform::DeviceDiagonalSquaredSizeInInches(), 6.0f * 6.0f + 3.375f * 3.375f, 1e-3f);
    EXPECT_TRUE(MobilePlatform::isTablet());
    EXPECT_TRUE(MobilePlatform::isSmartphone());

    // Decided at first use: a later screen change does not move it.
    DeviceSettings::SetScreen(1080, 720, 480.0f);
    EXPECT_TRUE(MobilePlatform::isTablet());
    MobilePlatform::Reset();
    EXPECT_FALSE(MobilePlatform::isTablet());
    EXPECT_EQ(MobilePlatform::platform(), MobilePlatform::PlatformEnum::Smartphone);
    EXPECT_TRUE(MobilePlatform::isSmartphone());
}

TEST_F(MobilePlatformTest, ScreensWithoutPixelsOrDensityAreRefused) {
    DeviceSettings::SetScreen(0, 1080, 320.0f);
    DeviceSettings::SetScreen(1920, 1080, 0.0f);
    EXPECT_EQ(DeviceSettings::ScreenWidth(), 1920);
    EXPECT_EQ(DeviceSettings::ScreenHeight(), 1080);
    EXPECT_FLOAT_EQ(DeviceSettings::ScreenDpi(), 96.0f);
}

}  // namespace
