/*
 * Checks which files the content host hands out, both by resolving paths directly and over HTTP,
 * and how the remote log sink accepts, refuses and trims records. The fixture lays out a content
 * folder with files and links beside some files that must stay out of reach. Tests that need other
 * settings change them first and then call StartServer, and the sink tests read the stored records
 * back from the running server.
 */
#include "service/ContentHost.h"

#include <fstream>

#include "tests/service/ServiceFixture.h"

namespace service_test {

using marevo::service::ContentHost;

class ContentHostTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        std::filesystem::create_directories(temp / "content" / "Game" / "French");
        std::ofstream(temp / "content" / "Game" / "Cards.xml") << "<Cards/>";
        std::ofstream(temp / "content" / "Game" / "French" / "Cards_French.xml") << "<Loc/>";
        std::ofstream(temp / "outside.txt") << "secret";
        std::filesystem::create_directories(temp / "elsewhere");
        std::ofstream(temp / "elsewhere" / "file.xml") << "escaped";
        // Two links lead out of the content folder, one to a file and one to a directory, and the
        // third points back inside. Together they show that the target of a link decides, not the
        // mere presence of one.
        std::filesystem::create_symlink(temp / "outside.txt", temp / "content" / "link.txt");
        std::filesystem::create_directory_symlink(temp / "elsewhere", temp / "content" / "linkdir");
        std::filesystem::create_symlink(temp / "content" / "Game" / "Cards.xml", temp / "content" / "inside.xml");
    }
};

TEST_F(ContentHostTest, ResolvesOnlyFilesInsideTheContentFolder) {
    ContentHost host(temp / "content");
    EXPECT_TRUE(host.Resolve("Game/Cards.xml"));
    EXPECT_TRUE(host.Resolve("Game/French/Cards_French.xml"));
    EXPECT_TRUE(host.Resolve("inside.xml"));  // a link that stays inside is fine
    // The list covers an empty path, a folder, an absolute path, climbing out directly and from a
    // subfolder, both outward links, a backslash as separator and a missing file.
    for (const char* bad : {"", "Game", "/etc/passwd", "../outside.txt", "Game/../../outside.txt", "link.txt",
                            "linkdir/file.xml", "Game\\Cards.xml", "Game/Missing.xml"}) {
        EXPECT_FALSE(host.Resolve(bad)) << bad;
    }
    // A content folder that does not exist resolves nothing.
    EXPECT_FALSE(ContentHost(temp / "no-such-folder").Resolve("Game/Cards.xml"));
}

TEST_F(ContentHostTest, RefusesToKeepTheDatabaseInsideTheContentFolder) {
    StopServer();
    settings.databaseFile = temp / "content" / "Game" / "accounts.sqlite";
    // A second server object on the changed settings, so that the result of Start can be examined
    // directly; the fixture's own server has been stopped before.
    marevo::service::ServiceServer inside(settings, *log);
    eng::Status started = inside.Start();
    EXPECT_FALSE(started);
    EXPECT_NE(started.error.find("content folder"), std::string::npos) << started.error;
    // The refusal has to come before the database is opened, or an empty file would be left in the
    // served folder.
    EXPECT_FALSE(std::filesystem::exists(settings.databaseFile));
}

TEST_F(ContentHostTest, ServesTheLinksFileTheProbeAndTheContent) {
    auto links = client->Get(ContentHost::LINKS_PATH);
    ASSERT_TRUE(links);
    const std::string base = server->BaseUrl();
    // The whole body is compared, so key order, line ends and slashes all count: the backend
    // address ends without a slash, the folder addresses with one.
    EXPECT_EQ(links->body, "backend=" + base + "/service\ndocument=" + base + "/document/\nsd=" + base +
                               "/document/Videos/SD/\nhd=" + base + "/document/Videos/HD/\ntestURL=" + base +
                               "/StreamingAssets/\n");
    auto probe = client->Get(ContentHost::PROBE_PATH);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 200);

    auto cards = client->Get("/document/Game/French/Cards_French.xml");
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->status, 200);
    EXPECT_EQ(cards->body, "<Loc/>");
    EXPECT_EQ(cards->get_header_value("Content-Type"), "application/xml");
    // The encoded dots stand for "..", so once decoded that path points at outside.txt next to the
    // content folder.
    for (const char* bad : {"/document/link.txt", "/document/%2e%2e/outside.txt", "/document/Game/Nope.xml",
                            "/document/linkdir/file.xml"}) {
        auto answer = client->Get(bad);
        ASSERT_TRUE(answer) << bad;
        EXPECT_EQ(answer->status, 404) << bad;
        // These words are the contents of outside.txt and elsewhere/file.xml, so even a 404 may
        // not carry them in its body.
        EXPECT_EQ(answer->body.find("secret"), std::string::npos);
        EXPECT_EQ(answer->body.find("escaped"), std::string::npos);
    }
}

constexpr const char* SINK_TOKEN = "0123abcd-0123-4567-89ab-0123456789ab";

TEST_F(ContentHostTest, RemoteLogSinkStoresRecordsWithoutLoggingThem) {
    settings.logSinkToken = SINK_TOKEN;
    StartServer();
    const std::string path = std::string("/inputs/") + SINK_TOKEN + "/tag/http/";
    auto posted = client->Post(path,
                               EncodeFields({{"ReqObject", R"({"missions":"LOG-BODY-7","pad":")" +
                                                                std::string(20000, 'p') + "\"}"},
                                             {"Method", "SetGameData"},
                                             {"UserId", ""},
                                             {"Device_Model", "Pixel 7"}}),
                               "application/x-www-form-urlencoded");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200);
    // A method of 300 characters is refused with 413 although an object of over 20000 was taken,
    // so the limit depends on the field. The single record counted below shows that the refused
    // post stored nothing.
    auto tooLong = client->Post(path, EncodeFields({{"Method", std::string(300, 'm')}}),
                                "application/x-www-form-urlencoded");
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->status, 413);
    auto records = server->Records().RemoteLog();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].method, "SetGameData");
    EXPECT_EQ(records[0].userId, "");
    EXPECT_EQ(records[0].deviceModel, "Pixel 7");
    EXPECT_EQ(records[0].reqObject, R"({"missions":"LOG-BODY-7","pad":")" + std::string(20000, 'p') + "\"}");
    EXPECT_FALSE(LogContains("LOG-BODY-7"));
}

namespace {
httplib::Result PostLog(httplib::Client& client, const std::string& token, const std::string& method,
                        const std::string& object = "{}") {
    return client.Post("/inputs/" + token + "/tag/http/", EncodeFields({{"Method", method}, {"ReqObject", object}}),
                       "application/x-www-form-urlencoded");
}
}  // namespace

// Only the configured token opens the sink; without one it takes nothing.
TEST_F(ContentHostTest, RemoteLogSinkRefusesEveryTokenButItsOwn) {
    const std::string foreign = "ffffffff-0123-4567-89ab-0123456789ab";
    // Sent before a token is configured, so even the value that is accepted later gets 403 here.
    auto unconfigured = PostLog(*client, SINK_TOKEN, "Before");
    ASSERT_TRUE(unconfigured);
    EXPECT_EQ(unconfigured->status, 403);

    settings.logSinkToken = SINK_TOKEN;
    StartServer();
    // The upper-case variant shows that letter case counts, and the token with an extra 0 shows
    // that a matching beginning is not enough.
    for (const std::string& token : {foreign, std::string("0123ABCD-0123-4567-89ab-0123456789ab"), std::string("short"),
                                     std::string(SINK_TOKEN) + "0"}) {
        auto refused = PostLog(*client, token, "Foreign");
        ASSERT_TRUE(refused) << token;
        EXPECT_EQ(refused->status, 403) << token;
    }
    auto accepted = PostLog(*client, SINK_TOKEN, "Own");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200);
    auto records = server->Records().RemoteLog();
    // Only the accepted post left a record; the five refused ones stored nothing.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].method, "Own");
}

// The sink keeps the newest records within both limits.
TEST_F(ContentHostTest, RemoteLogSinkDropsTheOldestBeyondItsLimits) {
    // One record counts 102 bytes, so under 250 bytes two fit (204) and a third (306) does not,
    // leaving r4 and r5. With one row allowed the row limit bites first and only r5 stays. All
    // five take 510 bytes, far below 1 << 20, so there only the row limit can drop anything.
    struct Case {
        std::int64_t maxRows, maxBytes;
        std::vector<std::string> kept;
    };
    // Each record below is its method (2 bytes) and an object of 100 bytes.
    const Case cases[] = {
        {3, 1 << 20, {"r3", "r4", "r5"}},
        {100, 250, {"r4", "r5"}},
        {1, 250, {"r5"}},
        {100, 1 << 20, {"r1", "r2", "r3", "r4", "r5"}},
    };
    for (const Case& c : cases) {
        settings.logSinkToken = SINK_TOKEN;
        settings.remoteLogMaxRows = c.maxRows;
        settings.remoteLogMaxBytes = c.maxBytes;
        // The server is stopped before its database, WAL and SHM files are deleted, then started
        // on an empty store. Otherwise records of the previous case would count towards this one's
        // limits.
        StopServer();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(settings.databaseFile.string() + suffix);
        }
        StartServer();
        for (int i = 1; i <= 5; ++i) {
            auto posted = PostLog(*client, SINK_TOKEN, "r" + std::to_string(i), std::string(100, 'x'));
            ASSERT_TRUE(posted);
            ASSERT_EQ(posted->status, 200);
        }
        std::vector<std::string> methods;
        for (const auto& record : server->Records().RemoteLog()) methods.push_back(record.method);
        // The vectors are compared in order, so the records must also come back oldest first.
        EXPECT_EQ(methods, c.kept) << c.maxRows << " rows, " << c.maxBytes << " bytes";
    }
}

}  // namespace service_test
