/*
 * Checks where a password ends up: in an in-memory store, or nowhere when the system store finds
 * no secret service over D-Bus. The failure cases steer the system store through the session bus
 * address in the environment, so that address has to be set before the store is opened.
 * ConsoleCapture collects the warnings, and the last test makes sure the preference file holds no
 * trace of the password.
 */
#include "engine/platform/CredentialStore.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/InMemoryCredentialStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/runtime/Console.h"
#include "tests/kit/TempDir.h"

namespace {

using eng::Credentials;

// Contains '=', which also parts key and value in the preference file.
const std::string secret = "p&ss=w0rd#Secret";

// Sets or clears DBUS_SESSION_BUS_ADDRESS for one test and puts it back.
class SessionBusAddress {
public:
    // Null removes the variable and "" sets it to empty; the tests treat these as separate cases.
    explicit SessionBusAddress(const char* value) {
        // Copied into a string, because the pointer from getenv may not survive the setenv or
        // unsetenv below.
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
    // Empty when the variable was not set, so the destructor removes it again instead of leaving
    // an empty value.
    std::optional<std::string> previous;
};

class CredentialStoreTest : public testing::Test {
protected:
    // The current store is shared by the whole process; without this, one test's store would carry
    // over into the next.
    void TearDown() override { Credentials::Reset(); }
    kit::TempDir dir;
};

TEST_F(CredentialStoreTest, InMemoryStoreRoundTrips) {
    eng::InMemoryCredentialStore store;
    EXPECT_EQ(store.Get("password"), std::nullopt);
    ASSERT_TRUE(store.Set("password", "first"));
    // A second Set under the same key replaces the first value.
    ASSERT_TRUE(store.Set("password", secret));
    // An empty password is a stored value and must not read back as nullopt.
    ASSERT_TRUE(store.Set("empty", ""));
    EXPECT_EQ(store.Get("password"), secret);
    EXPECT_EQ(store.Get("empty"), std::optional<std::string>(""));
    EXPECT_TRUE(store.Delete("password"));
    // Deleting a key that was never there counts as success.
    EXPECT_TRUE(store.Delete("never stored"));
    EXPECT_EQ(store.Get("password"), std::nullopt);
    EXPECT_EQ(store.Get("empty"), std::optional<std::string>(""));
}

TEST_F(CredentialStoreTest, WithoutASecretServiceNothingIsKeptAndAWarningSaysSo) {
    // A socket path inside the temporary folder where nothing listens.
    const std::string deadBus = "unix:path=" + (dir / "no-bus-here").string();
    for (const char* address : {static_cast<const char*>(nullptr), "", deadBus.c_str()}) {
        SCOPED_TRACE(address == nullptr ? "no address" : address);
        SessionBusAddress bus(address);
        eng::ConsoleCapture console;
        // Drops the store opened in the previous round, so that Store below opens one with the new
        // address.
        Credentials::Reset();

        eng::CredentialStore& store = Credentials::Store();
        EXPECT_FALSE(store.Set("password", secret));
        EXPECT_EQ(store.Get("password"), std::nullopt);
        EXPECT_TRUE(store.Delete("password"));

        const auto warnings = console.Texts(eng::ConsoleStream::Warning);
        // The three calls above give two warnings in all, a general one and one that names the
        // key. Neither may contain the password.
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(warnings[0].find("passwords will not be remembered"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[1].find("\"password\" is not remembered"), std::string::npos) << warnings[1];
        EXPECT_FALSE(console.Contains(secret));
    }
}

// A private D-Bus session daemon with nothing on it, run for one test.
class PrivateBus {
public:
    explicit PrivateBus(const std::filesystem::path& folder) {
        const auto config = folder / "bus.conf";
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the daemon reads it.
        std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << (folder / "bus").string()
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                              << "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                              << "<allow own=\"*\"/></policy></busconfig>";
        int out[2];
        // With no pipe the address stays empty and pid stays -1, so the test stops at its check of
        // the address.
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The daemon's standard output becomes the pipe's write end, which is where
        // --print-address puts the address.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string configArgument = "--config-file=" + config.string();
        char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>(configArgument.c_str()),
                        const_cast<char*>("--nofork"), const_cast<char*>("--print-address"), nullptr};
        // pid has no defined value after a failed spawn; -1 makes the read loop and the destructor
        // skip the daemon.
        if (posix_spawn(&pid, "/usr/bin/dbus-daemon", &actions, nullptr, argv, environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to drop its copy of the write end, or read would not see the end of the
        // pipe if the daemon exits early.
        close(out[1]);
        // The daemon prints its address once it listens; wait for that line.
        char buffer[512];
        pollfd waiting{out[0], POLLIN, 0};
        // The line may arrive in pieces, so reading goes on until a newline is found. Each wait is
        // limited to 5000 milliseconds, so a silent daemon cannot hang the test.
        while (pid > 0 && address.find('\n') == std::string::npos && poll(&waiting, 1, 5000) > 0) {
            ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            address.append(buffer, static_cast<std::size_t>(n));
        }
        close(out[0]);
        // Cuts the newline and whatever follows it, leaving the bare address.
        if (auto end = address.find('\n'); end != std::string::npos) address.erase(end);
    }
    ~PrivateBus() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            // Collects the stopped process, so no zombie is left and the daemon is gone before the
            // fixture deletes its folder.
            waitpid(pid, nullptr, 0);
        }
    }

    pid_t pid = -1;
    std::string address;
};

TEST_F(CredentialStoreTest, ABusWithoutASecretServiceIsDetected) {
    if (!std::filesystem::exists("/usr/bin/dbus-daemon")) GTEST_SKIP() << "dbus-daemon is not installed";
    PrivateBus daemon(dir.Path());
    ASSERT_FALSE(daemon.address.empty()) << "the private bus did not start";
    // Declared after the daemon and so destroyed first: the old address is back before the bus
    // stops.
    SessionBusAddress bus(daemon.address.c_str());
    eng::ConsoleCapture console;

    auto store = Credentials::OpenSystemStore(2000);
    EXPECT_FALSE(store->Set("password", secret));
    EXPECT_EQ(store->Get("password"), std::nullopt);
    const auto warnings = console.Texts(eng::ConsoleStream::Warning);
    ASSERT_FALSE(warnings.empty());
    // Here the connection itself works and only the service is absent, so the warning differs from
    // the one for a dead address.
    EXPECT_NE(warnings[0].find("no secret service on the D-Bus session"), std::string::npos) << warnings[0];
}

TEST_F(CredentialStoreTest, TheSecretNeverReachesThePreferenceFile) {
    // Preferences are shared state too, so they are reset both before and after the test.
    eng::PlayerPrefs::Reset();
    eng::PlayerPrefs::Open(dir / "preferences");
    eng::PlayerPrefs::SetString("username", "ada@example.org");
    {
        SessionBusAddress bus(nullptr);
        Credentials::Reset();
        // First the refused case: with no bus the password is not kept, and it must not fall back
        // to the preferences.
        EXPECT_FALSE(Credentials::Store().Set("password", secret));
    }
    // Then the accepted case, with a working store in place of the one opened above.
    Credentials::SetStore(std::make_unique<eng::InMemoryCredentialStore>());
    ASSERT_TRUE(Credentials::Store().Set("password", secret));
    ASSERT_TRUE(eng::PlayerPrefs::Save());

    std::ifstream in(dir / "preferences", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // Compares the whole file, so even one extra line about the password would fail.
    EXPECT_EQ(text, "username=ada@example.org\n");
    EXPECT_EQ(Credentials::Store().Get("password"), secret);
    eng::PlayerPrefs::Reset();
}

}  // namespace
