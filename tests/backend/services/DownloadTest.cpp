/*
 * Tests how the transport's Download chooses between its cache folder and the network, and which
 * addresses and cache paths it refuses. The fixture scripts a loopback peer as the content host,
 * installs a countable connectivity probe and points the services at the peer or at a closed port.
 * A test prepares cache files and the "wasConnectionLost" preference, awaits a download, then
 * compares the outcome, the requests the peer saw and the files on disk. The last two tests check
 * the address and path rules directly, without a transport.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "backend/services/DownloadCache.h"
#include "backend/services/WebAddress.h"
#include "backend/services/WebRequestServices.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/runtime/Waits.h"
#include "tests/backend/services/TransportFixture.h"

namespace {

namespace fs = std::filesystem;
using servicetest::Outcome;
using servicetest::Rejected;

Outcome Served(std::string bytes) { return {true, true, 0, "", std::move(bytes)}; }

// A missing file reads as an empty string, just like an empty one, so a test that must tell them
// apart also has to ask fs::exists.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Answers one frame late, so the download has to wait for the probe. The parameters are taken by
// value because the coroutine still needs them after it resumes, when the caller's arguments may
// be gone.
eng::Routine ReportNextFrame(bool connected, std::function<void(bool)> report) {
    co_await eng::WaitForNextFrame();
    report(connected);
}

// The content host on the peer: the links file under "/StreamingAssets/" and
// the content files under "/document/". "Offline" points both at a closed
// port and makes the connectivity probe report no connection.
class DownloadTest : public servicetest::TransportFixture {
protected:
    DownloadTest() {
        peer.Script("/StreamingAssets/links.txt", {200, "fresh links"});
        peer.Script("/document/data/xml/cards.xml", {200, "fresh cards"});
        // The probe reads the online flag when it is called, so a later GoOnline takes effect
        // without installing it again. The count goes up as a probe starts, before its answer
        // arrives.
        services->SetConnectivityProbe([this](std::function<void(bool)> report) {
            ++probes;
            return ReportNextFrame(online, std::move(report));
        });
        GoOnline(true);
    }

    // Switches the probe's answer and both addresses together. The host changes with each switch,
    // so a test has to build its addresses from it after this call; an older one would no longer
    // lie under the content address.
    void GoOnline(bool on) {
        online = on;
        host = on ? peer.Url("") : "http://127.0.0.1:" + std::to_string(nettest::ClosedPort());
        services->SetLinksFileAddress(host + "/StreamingAssets/links.txt");
        services->SetContentBaseAddress(host + "/document/");
    }

    fs::path Cache() const { return kit.DataDir() / "Vandrel"; }

    bool online = true;
    int probes = 0;
    std::string host;
};

enum class Cached { Absent, Empty, Present };

// Lost or not, a cache file absent, empty or present, online or offline, for
// the links file and for a content file in a nested folder.
TEST_F(DownloadTest, CacheServesRefreshesOrKeepsItsFileAsTheStateSays) {
    struct Kind {
        const char* what;
        std::string path;  // after the host
        fs::path cacheFile;
        std::string fresh;
    };
    const Kind kinds[] = {
        {"links file", "/StreamingAssets/links.txt", "links.txt", "fresh links"},
        {"content file", "/document/data/xml/cards.xml", "data/xml/cards.xml", "fresh cards"},
    };
    for (const Kind& kind : kinds) {
        for (bool lost : {false, true}) {
            for (Cached cached : {Cached::Absent, Cached::Empty, Cached::Present}) {
                for (bool on : {true, false}) {
                    SCOPED_TRACE(std::string(kind.what) + (lost ? ", lost" : ", not lost") + ", cache " +
                                 (cached == Cached::Absent ? "absent" : cached == Cached::Empty ? "empty" : "present") +
                                 (on ? ", online" : ", offline"));
                    // Each combination starts from an empty cache, or a file downloaded by the one
                    // before would be served here.
                    fs::remove_all(Cache());
                    const fs::path file = Cache() / kind.cacheFile;
                    if (cached != Cached::Absent) WriteFile(file, cached == Cached::Present ? "old" : "");
                    // With "1" stored here, a cached file is not served and the download goes to
                    // the network, even though the file is present.
                    eng::PlayerPrefs::SetString("wasConnectionLost", lost ? "1" : "0");
                    GoOnline(on);
                    // The peer and the probe counter keep counting through all 24 combinations, so
                    // the checks below compare differences.
                    const std::size_t sentBefore = peer.Seen().size();
                    const int probesBefore = probes;

                    Outcome outcome = Await(services->Download(host + kind.path));

                    // An empty cache file counts as a missing one. For example, a present file
                    // that is not lost gives "old" even offline, with no probe and no request. The
                    // same content file when lost and offline gives Rejected(1, "") after one
                    // probe, sends nothing, and still holds "old" afterwards.
                    const bool fromCache = cached == Cached::Present && !lost;
                    const bool isContent = kind.cacheFile != "links.txt";
                    if (fromCache) {
                        EXPECT_EQ(outcome, Served("old"));
                    } else if (on) {
                        EXPECT_EQ(outcome, Served(kind.fresh));
                    } else if (isContent) {
                        EXPECT_EQ(outcome, Rejected(1, ""));  // the probe found no connection
                    } else {
                        // The links file is requested without asking the probe, so offline it is
                        // the connection itself that fails. Its error text comes from the request,
                        // so the test asks just for some text.
                        EXPECT_FALSE(outcome.fulfilled);
                        EXPECT_EQ(outcome.code, 1);
                        EXPECT_FALSE(outcome.text.empty()) << "the request's error text";
                    }
                    // Only a content file that is not served from the cache asks the probe.
                    EXPECT_EQ(probes - probesBefore, isContent && !fromCache ? 1 : 0);
                    // An offline request goes to the closed port, so the peer counts nothing for
                    // it.
                    EXPECT_EQ(peer.Seen().size() - sentBefore, !fromCache && on ? 1u : 0u);
                    // The cache holds what was downloaded, or what it held before.
                    std::string kept = cached == Cached::Present ? "old" : "";
                    // A failed download must not leave a new file behind: offline with an absent
                    // file, there is still none afterwards.
                    EXPECT_EQ(fs::exists(file), on || cached != Cached::Absent);
                    EXPECT_EQ(ReadFile(file), !fromCache && on ? kind.fresh : kept);
                }
            }
        }
    }
}

TEST_F(DownloadTest, FailedDownloadLeavesTheCacheAsItWas) {
    const fs::path file = Cache() / "data/xml/cards.xml";
    WriteFile(file, "old");
    // Forces a download although "old" is cached; otherwise the cached copy would be served and no
    // failure would occur.
    eng::PlayerPrefs::SetString("wasConnectionLost", "1");

    // The probe finds a connection, but the host is gone by the time of the request.
    services->SetContentBaseAddress("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/document/");
    Outcome outcome = Await(services->Download(services->ContentBaseAddress() + "data/xml/cards.xml"));
    EXPECT_EQ(outcome.code, 1);
    EXPECT_FALSE(outcome.fulfilled);
    EXPECT_FALSE(outcome.text.empty());
    EXPECT_EQ(ReadFile(file), "old");

    // An error page is not the file: it is refused and never cached.
    services->SetContentBaseAddress(peer.Url("/document/"));
    peer.Script("/document/data/xml/cards.xml", {404, "<html>not found</html>"});
    EXPECT_EQ(Await(services->Download(peer.Url("/document/data/xml/cards.xml"))), Rejected(1, "HTTP status 404"));
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(DownloadTest, UnsafeRelativePathsAreRefusedBeforeAnythingIsSentOrWritten) {
    // "data/../../outside.txt" climbs from the cache's data folder to the cache and then to the
    // data directory above it, which is why outside.txt is looked for there at the end. The string
    // with a zero byte needs its length of 12, or it would end at "data/a" and be a plain path.
    // The empty path is the content address itself, and "data/" names a folder, not a file.
    const std::string cases[] = {
        "/etc/passwd",     "../outside.txt", "data/../../outside.txt", "data\\outside.txt",
        std::string("data/a\0b.xml", 12), "data/a\nb.xml", "data/a\x7f.xml",  "",
        "data/",
    };
    for (const std::string& relative : cases) {
        SCOPED_TRACE("relative path \"" + relative + "\"");
        // Without this, the error logged for an earlier path would satisfy the log check for this
        // one.
        kit.Log().Clear();
        Outcome outcome = Await(services->Download(peer.Url("/document/") + relative));
        EXPECT_FALSE(outcome.fulfilled);
        EXPECT_EQ(outcome.code, 1);
        EXPECT_EQ(outcome.text.rfind("Download - unsafe cache path", 0), 0u) << outcome.text;
        EXPECT_TRUE(kit.Log().ContainsError("Download - unsafe cache path"));
    }
    EXPECT_TRUE(peer.Seen().empty());
    EXPECT_FALSE(fs::exists(kit.DataDir() / "outside.txt"));
    EXPECT_FALSE(fs::exists(kit.Temp() / "outside.txt"));
}

TEST_F(DownloadTest, ALinkInsideTheCacheDoesNotLeadOut) {
    fs::create_directories(Cache());
    fs::create_directories(kit.Temp() / "elsewhere");
    // The relative path itself is plain, so checking its text is not enough: the cache's data
    // folder is a link, and following it would write into the other folder.
    fs::create_directory_symlink(kit.Temp() / "elsewhere", Cache() / "data");
    Outcome outcome = Await(services->Download(peer.Url("/document/data/xml/cards.xml")));
    EXPECT_EQ(outcome, Rejected(1, "Download - unsafe cache path: the path leads out of the cache"));
    EXPECT_TRUE(peer.Seen().empty());
    EXPECT_TRUE(fs::is_empty(kit.Temp() / "elsewhere"));
}

TEST_F(DownloadTest, AnAddressOutsideTheLinksFileAndTheContentStillSettles) {
    const std::string refused = "Download - the address is neither the links file nor under the content address";
    // Outside the content, only web addresses are fetched.
    for (const std::string& address :
         {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/logo.png"), std::string("/images/logo.png"),
          std::string("http:///images/logo.png"), peer.Url("/images/logo .png"), peer.Url("/images/\nlogo.png")}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(Await(services->Download(address)), Rejected(1, refused));
    }
    EXPECT_TRUE(kit.Log().ContainsError(refused));
    EXPECT_TRUE(peer.Seen().empty());
    // Before the links file named a content base, a content address is only a
    // web address: fetched, but never kept under its relative path.
    services->SetContentBaseAddress("");
    const std::string cards = peer.Url("/document/data/xml/cards.xml");
    // The same address gave data/xml/cards.xml while the content base was set; without a base it
    // is stored under its digest name.
    EXPECT_EQ(Await(services->Download(cards)), Served("fresh cards"));
    EXPECT_FALSE(fs::exists(Cache() / "data/xml/cards.xml"));
    EXPECT_TRUE(fs::exists(Cache() / Assets::Scripts::Backend::WebAddressCacheName(cards)));
}

// A picture named by its full address elsewhere is fetched once and kept
// under the digest of that address, whatever the address holds.
TEST_F(DownloadTest, AWebAddressOutsideTheContentIsKeptUnderItsDigest) {
    peer.Script("/images/logo.png", {200, "logo bytes"});
    // The peer chooses its answer by path without the query, so the scripted logo is still served.
    // The dots and slashes in the query must not reach the cache path.
    const std::string address = peer.Url("/images/logo.png") + "?size=../../x";
    const std::string name = Assets::Scripts::Backend::WebAddressCacheName(address);
    ASSERT_EQ(name.size(), 4u + 64u);
    EXPECT_EQ(name.rfind("Web/", 0), 0u);
    // After "Web/" come 64 lowercase hex digits, so no separator or dot from the address can
    // appear in the name.
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 4), std::string::npos);
    EXPECT_NE(name, Assets::Scripts::Backend::WebAddressCacheName(peer.Url("/images/logo.png")));

    EXPECT_EQ(Await(services->Download(address)), Served("logo bytes"));
    EXPECT_EQ(ReadFile(Cache() / name), "logo bytes");
    EXPECT_EQ(peer.Seen().size(), 1u);
    // The second time the cached copy serves.
    EXPECT_EQ(Await(services->Download(address)), Served("logo bytes"));
    EXPECT_EQ(peer.Seen().size(), 1u);
}

TEST(WebAddressTest, OnlyAbsoluteHttpAndHttpsAddressesAreWebAddresses) {
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"http://example.com/a.png", true}, {"HTTPS://example.com/a.png", true}, {"https://h", true},
        {"https://", false},  {"http:///a.png", false}, {"file:///a.png", false}, {"javascript:alert(1)", false},
        {"ftp://example.com/a.png", false}, {"example.com/a.png", false}, {"http://example.com/a b.png", false},
        {"http://example.com/a\tb.png", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Assets::Scripts::Backend::IsWebAddress(c.address), c.web) << c.address;
    EXPECT_FALSE(Assets::Scripts::Backend::IsWebAddress(std::string("http://example.com/\x01a")));
    EXPECT_FALSE(Assets::Scripts::Backend::IsWebAddress(std::string("http://example.com/\na")));
}

TEST(UnsafeCachePathReasonTest, PlainRelativePathsPass) {
    // The counterpart to the refused paths above: spaces, hyphens and dots within a name are
    // allowed, in folder names as well.
    for (const char* path : {"links.txt", "data/xml/cards.xml", "img/a b.png", "l10n/fr-FR.json", "a.b/c"}) {
        EXPECT_FALSE(Assets::Scripts::Backend::UnsafeCachePathReason(path)) << path;
    }
}

}  // namespace
