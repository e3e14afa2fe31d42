#include "engine/platform/CredentialStore.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "engine/platform/InMemoryCredentialStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/runtime/Console.h"
#include "tests/kit/TempDir.h"

namespace {

using eng::Credentials;

const std::string secret = "p&ss=w0rd#Secret";

// Sets or clears DBUS_SESSION_BUS_ADDRESS for one test and puts it back.
class SessionBusAddress {
public:
    explicit SessionBusAddress(const char* value) {
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) previous = old;
        if (value != nullptr) {
            setenv("DBUS_SESSION_BUS_ADDRESS", value, 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }
    ~SessionBusAddress() {
        if (previous) {
            setenv("DBUS_SESSION_BUS_ADDRESS", previous->c_str(), 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }

private:
    std::optional<std::string> previous;
};

class CredentialStoreTest : public testing::Test {
protected:
    void TearDown() override { Credentials::Reset(); }
    kit::TempDir dir;
};

TEST_F(CredentialStoreTest, InMemoryStoreRoundTrips) {
    eng::InMemoryCredentialStore store;
    EXPECT_EQ(store.Get("password"), std::nullopt);
    ASSERT_TRUE(store.Set("password", "first"));
    ASSERT_TRUE(store.Set("password", secret));
    ASSERT_TRUE(store.Set("empty", ""));
    EXPECT_EQ(store.Get("password"), secret);
    EXPECT_EQ(store.Get("empty"), std::optional<std::string>(""));
    EXPECT_TRUE(store.Delete("password"));
    EXPECT_TRUE(store.Delete("never stored"));
    EXPECT_EQ(store.Get("password"), std::nullopt);
    EXPECT_EQ(store.Get("empty"), std::optional<std::string>(""));
}

TEST_F(CredentialStoreTest, WithoutASecretServiceNothingIsKeptAndAWarningSaysSo) {
    const std::string deadBus = "unix:path=" + (dir / "no-bus-here").string();
    for (const char* address : {static_cast<const char*>(nullptr), "", deadBus.c_str()}) {
        SCOPED_TRACE(address == nullptr ? "no address" : address);
        SessionBusAddress bus(address);
        eng::ConsoleCapture console;
        Credentials::Reset();

        eng::CredentialStore& store = Credentials::Store();
        EXPECT_FALSE(store.Set("password", secret));
        EXPECT_EQ(store.Get("password"), std::nullopt);
        EXPECT_TRUE(store.Delete("password"));

        const auto warnings = console.Texts(eng::ConsoleStream::Warning);
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(warnings[0].find("passwords will not be remembered"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[1].find("\"password\" is not remembered"), std::string::npos) << warnings[1];
        EXPECT_FALSE(console.Contains(secret));
    }
}

TEST_F(CredentialStoreTest, TheSecretNeverReachesThePreferenceFile) {
    eng::PlayerPrefs::Reset();
    eng::PlayerPrefs::Open(dir / "preferences");
    eng::PlayerPrefs::SetString("username", "ada@example.org");
    {
        SessionBusAddress bus(nullptr);
        Credentials::Reset();
        EXPECT_FALSE(Credentials::Store().Set("password", secret));
    }
    Credentials::SetStore(std::make_unique<eng::InMemoryCredentialStore>());
    ASSERT_TRUE(Credentials::Store().Set("password", secret));
    ASSERT_TRUE(eng::PlayerPrefs::Save());

    std::ifstream in(dir / "preferences", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "username=ada@example.org\n");
    EXPECT_EQ(Credentials::Store().Get("password"), secret);
    eng::PlayerPrefs::Reset();
}

}  // namespace
