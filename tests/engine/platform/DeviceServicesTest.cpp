/*
 * Exercises the screen, system info, permission and host page services, which are reached through
 * static calls and therefore carry their state from one test to the next. The fixture resets all
 * four after each test, so that a later test meets the defaults again. Refused values are observed
 * through a console capture that is created before the calls it has to hear.
 */
#include <gtest/gtest.h>

#include "engine/platform/HostPage.h"
#include "engine/platform/Permission.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/runtime/Console.h"

namespace {

class DeviceServicesTest : public testing::Test {
protected:
    void TearDown() override {
        eng::Screen::Reset();
        eng::SystemInfo::Reset();
        eng::Permission::Reset();
        eng::HostPage::Reset();
    }
};

TEST_F(DeviceServicesTest, ScreenSettingsRefuseNonsenseAndKeepTheLastGoodValue) {
    eng::ConsoleCapture console;
    eng::Screen::SetResolution(2400, 1080);
    eng::Screen::SetDpi(320);
    eng::Screen::SetResolution(0, 1080);
    eng::Screen::SetDpi(0);
    EXPECT_EQ(eng::Screen::Width(), 2400);
    EXPECT_EQ(eng::Screen::Height(), 1080);
    EXPECT_EQ(eng::Screen::Dpi(), 320);
    // One error for the width of 0 and one for the dpi of 0; the accepted calls log nothing.
    EXPECT_EQ(console.Texts(eng::ConsoleStream::Error).size(), 2u);
}

TEST_F(DeviceServicesTest, DeviceAndVersionAreSettingsWithDefaults) {
    EXPECT_FALSE(eng::SystemInfo::DeviceModel().empty());
    EXPECT_EQ(eng::SystemInfo::ApplicationVersion(), MAREVO_TEST_VERSION);
    eng::SystemInfo::SetDeviceModel("Pixel 7");
    eng::SystemInfo::SetApplicationVersion("1.2.3");
    EXPECT_EQ(eng::SystemInfo::DeviceModel(), "Pixel 7");
    EXPECT_EQ(eng::SystemInfo::ApplicationVersion(), "1.2.3");
}

TEST_F(DeviceServicesTest, PermissionRequestIsGrantedAtOnce) {
    const std::string storage = eng::Permission::EXTERNAL_STORAGE_WRITE;
    std::vector<std::string> answers;
    EXPECT_FALSE(eng::Permission::HasUserAuthorizedPermission(storage));
    // The answer arrives before this call returns, so the callbacks may capture locals by
    // reference and the result can be checked without running a frame.
    eng::Permission::RequestUserPermission(
        storage, {[&](const std::string& p) { answers.push_back("granted " + p); },
                  [&](const std::string&) { answers.push_back("denied"); },
                  [&](const std::string&) { answers.push_back("denied for good"); }});
    EXPECT_EQ(answers, std::vector<std::string>{"granted " + storage});
    EXPECT_TRUE(eng::Permission::HasUserAuthorizedPermission(storage));
    EXPECT_EQ(eng::Permission::Requests(), std::vector<std::string>{storage});
}

TEST_F(DeviceServicesTest, HostPageCallsAreRecordedOnly) {
    EXPECT_FALSE(eng::HostPage::IsAvailable());
    eng::HostPage::Call("stopPreloader");
    eng::HostPage::Call("videoplayer.pause", {"now"});
    // Calls are kept in order even though no page is available, and a call without arguments is
    // kept with an empty list.
    EXPECT_EQ(eng::HostPage::Calls(),
              (std::vector<eng::HostPageCall>{{"stopPreloader", {}}, {"videoplayer.pause", {"now"}}}));
}

}  // namespace
