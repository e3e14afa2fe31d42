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
    for (const char* bad : {"", "Game", "/etc/passwd", "../outside.txt", "Game/../../outside.txt", "link.txt",
                            "linkdir/file.xml", "Game\\Cards.xml", "Game/Missing.xml"}) {
        EXPECT_FALSE(host.Resolve(bad)) << bad;
    }
    EXPECT_FALSE(ContentHost(temp / "no-such-folder").Resolve("Game/Cards.xml"));
}

TEST_F(ContentHostTest, RefusesToKeepTheDatabaseInsideTheContentFolder) {
    StopServer();
    settings.databaseFile = temp / "content" / "Game" / "accounts.sqlite";
    marevo::service::ServiceServer inside(settings, *log);
    eng::Status started = inside.Start();
    EXPECT_FALSE(started);
    EXPECT_NE(started.error.find("content folder"), std::string::npos) << started.error;
    EXPECT_FALSE(std::filesystem::exists(settings.databaseFile));
}

TEST_F(ContentHostTest, ServesTheLinksFileTheProbeAndTheContent) {
    auto links = client->Get(ContentHost::LINKS_PATH);
    ASSERT_TRUE(links);
    const std::string base = server->BaseUrl();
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
    for (const char* bad : {"/document/link.txt", "/document/%2e%2e/outside.txt", "/document/Game/Nope.xml",
                            "/document/linkdir/file.xml"}) {
        auto answer = client->Get(bad);
        ASSERT_TRUE(answer) << bad;
        EXPECT_EQ(answer->status, 404) << bad;
        EXPECT_EQ(answer->body.find("secret"), std::string::npos);
        EXPECT_EQ(answer->body.find("escaped"), std::string::npos);
    }
}

TEST_F(ContentHostTest, RemoteLogSinkStoresRecordsWithoutLoggingThem) {
    const std::string path = "/inputs/0123abcd-0123-4567-89ab-0123456789ab/tag/http/";
    auto posted = client->Post(path,
                               EncodeFields({{"ReqObject", R"({"missions":"LOG-BODY-7","pad":")" +
                                                                std::string(20000, 'p') + "\"}"},
                                             {"Method", "SetGameData"},
                                             {"UserId", ""},
                                             {"Device_Model", "Pixel 7"}}),
                               "application/x-www-form-urlencoded");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200);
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

}  // namespace service_test
