/*
 * Runs a real HTTP server with faults configured and checks what a client gets back, then checks
 * the parser of fault texts by itself. Faults reach the server in two ways: put into its plan
 * while it runs, or listed in settings.faults before StartServer. Delays go to a function that
 * writes them into a shared vector instead of sleeping, so the tests compare numbers and do not
 * measure time. The plan is cleared between kinds, so that what a check sees comes from the fault
 * just added.
 */
#include <filesystem>
#include <fstream>

#include "tests/service/ServiceFixture.h"

namespace service_test {

using marevo::service::Fault;
using marevo::service::FaultPlan;

class FaultModeTest : public ServiceFixture {
protected:
    // The base SetUp has to come first, because the next statement already uses the server. The
    // lock guards the vector when requests are handled on other threads than the test's own.
    void SetUp() override {
        ServiceFixture::SetUp();
        server->SetDelayFunction([this](std::chrono::milliseconds ms) {
            std::lock_guard lock(delaysMutex);
            delays.push_back(ms);
        });
    }
    std::mutex delaysMutex;
    std::vector<std::chrono::milliseconds> delays;
};

TEST_F(FaultModeTest, EachKindIsProducedAsConfigured) {
    auto normal = RawGet("getVersion");
    // A result without an answer must not be dereferenced, so this stops the test instead of
    // letting it run on.
    ASSERT_TRUE(normal);

    server->Faults().Add("getVersion", {Fault::Kind::Delay, 250});
    auto delayed = RawGet("getVersion");
    ASSERT_TRUE(delayed);
    EXPECT_EQ(delayed->body, normal->body);
    // Exactly one entry: the request made before the fault was added recorded no delay.
    EXPECT_EQ(delays, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(250)}));
    EXPECT_TRUE(LogContains("Fault mode: holding getVersion for 250 ms"));

    server->Faults().Clear();
    server->Faults().Add("getVersion", {Fault::Kind::Code, 101});
    // For a code fault the value is the code of the answer, and the usual version member is gone
    // from the body.
    EXPECT_EQ(Get("getVersion"), (json{{"code", 101}, {"message", "Account expired"}}));

    server->Faults().Clear();
    server->Faults().Add("getVersion", {Fault::Kind::Malformed, 0});
    auto malformed = RawGet("getVersion");
    ASSERT_TRUE(malformed);
    // With exceptions switched off, the parser returns a discarded value for bad JSON instead of
    // throwing.
    EXPECT_TRUE(json::parse(malformed->body, nullptr, false).is_discarded()) << malformed->body;

    server->Faults().Clear();
    server->Faults().Add("getVersion", {Fault::Kind::Truncated, 0});
    auto truncated = RawGet("getVersion");
    ASSERT_TRUE(truncated);
    EXPECT_EQ(truncated->status, 200);
    // The division rounds down: a body of 61 bytes would be cut to its first 30. The status stays
    // 200, so the body alone shows the damage.
    EXPECT_EQ(truncated->body, normal->body.substr(0, normal->body.size() / 2));

    server->Faults().Clear();
    server->Faults().Add("getVersion", {Fault::Kind::Drop, 0});
    auto dropped = RawGet("getVersion");
    // The text after << is evaluated when the check fails, and then an answer exists, so reading
    // dropped->body is valid there.
    EXPECT_FALSE(dropped) << "an answer came: " << dropped->body;

    server->Faults().Clear();
    // Shows that a cleared plan, even after a dropped connection, leaves the service answering as
    // at the start.
    auto again = RawGet("getVersion");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, normal->body);
}

TEST_F(FaultModeTest, FaultsApplyPerServiceOrToAllAndComeFromTheSettings) {
    // These texts must be in place before StartServer. The delay function is set again after it,
    // before the first request, since the one from SetUp was given earlier.
    settings.faults = {"authenticate:code:102", "*:delay:5"};
    StartServer();
    server->SetDelayFunction([this](std::chrono::milliseconds ms) {
        std::lock_guard lock(delaysMutex);
        delays.push_back(ms);
    });
    EXPECT_EQ(Get("authenticate", {{"email", "a@b.c"}, {"password", "x"}})["code"], 102);
    EXPECT_EQ(Get("getVersion")["code"], 0);
    // Two delays for two calls: authenticate got the "*" delay as well as its own code 102, so a
    // named fault does not replace the general one.
    EXPECT_EQ(delays.size(), 2u);
}

TEST_F(FaultModeTest, AFaultNamingAContentFileChangesThatFileAlone) {
    // A file at content/Game/Cards.xml under the temporary folder is fetched as
    // /document/Game/Cards.xml. The unnamed streams below close at the end of their statements, so
    // the bytes are written before the server starts.
    std::filesystem::create_directories(temp / "content" / "Game");
    const std::string cards = "<Cards><Card id=\"1\"/><Card id=\"2\"/></Cards>";
    std::ofstream(temp / "content" / "Game" / "Cards.xml") << cards;
    std::ofstream(temp / "content" / "Game" / "Map.xml") << "<Map/>";
    // "*" stands for the service calls: the content files keep their bytes.
    settings.faults = {"*:malformed"};
    StartServer();
    server->SetDelayFunction([this](std::chrono::milliseconds ms) {
        std::lock_guard lock(delaysMutex);
        delays.push_back(ms);
    });
    auto whole = client->Get("/document/Game/Cards.xml");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->body, cards);

    struct Case {
        const char* fault;
        int status;  // 0: no answer at all
        std::string body;
    };
    const Case cases[] = {
        {"truncated", 200, cards.substr(0, cards.size() / 2)},
        {"malformed", 200, "<html><body>Service fault</body></html>"},
        {"code:503", 503, "fault mode"},
        {"drop", 0, ""},
        {"delay:40", 200, cards},
    };
    for (const Case& c : cases) {
        // This also removes "*:malformed" from the settings. Left in place, it would spoil the
        // getVersion check at the end of the loop.
        server->Faults().Clear();
        auto fault = FaultPlan::Parse(std::string("document/Game/Cards.xml:") + c.fault);
        ASSERT_TRUE(fault) << fault.error;
        server->Faults().Add(fault->first, fault->second);
        auto answer = client->Get("/document/Game/Cards.xml");
        if (c.status == 0) {
            EXPECT_FALSE(answer) << c.fault << ": an answer came";
            // A dropped answer has no status or body to compare, so this case also skips the
            // checks of the other file and of getVersion.
            continue;
        }
        ASSERT_TRUE(answer) << c.fault;
        EXPECT_EQ(answer->status, c.status) << c.fault;
        EXPECT_EQ(answer->body, c.body) << c.fault;
        auto other = client->Get("/document/Game/Map.xml");
        ASSERT_TRUE(other) << c.fault;
        EXPECT_EQ(other->body, "<Map/>") << c.fault;
        EXPECT_EQ(Get("getVersion")["code"], 0) << c.fault << ": a file's fault reached a service call";
    }
    // The vector gathers delays over the whole loop, so this also shows that the other four faults
    // held nothing back.
    EXPECT_EQ(delays, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(40)}));
}

TEST(FaultPlanTest, ParsesFaultTextsAndRefusesBadOnes) {
    auto delay = FaultPlan::Parse("getGameData:delay:1500");
    ASSERT_TRUE(delay);
    EXPECT_EQ(delay->first, "getGameData");
    EXPECT_EQ(delay->second.kind, Fault::Kind::Delay);
    // The text splits into name, kind and value: "getGameData:delay:1500" gives getGameData, Delay
    // and 1500.
    EXPECT_EQ(delay->second.value, 1500);
    auto drop = FaultPlan::Parse("*:drop");
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->second.kind, Fault::Kind::Drop);
    auto file = FaultPlan::Parse("document/Game/Cards.xml:truncated");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->first, "document/Game/Cards.xml");
    EXPECT_EQ(file->second.kind, Fault::Kind::Truncated);
    EXPECT_TRUE(FaultPlan::Parse("document/Game/Cards.xml:code:404"));
    // In order: no kind, no name, an unknown kind, a missing value, a negative one, one that is no
    // number, and a value for a kind that takes none. For a content file the code is an HTTP
    // status, so 404 passes above while 0 and 200 are refused.
    for (const char* bad : {"getGameData", ":drop", "x:explode", "x:delay", "x:delay:-1", "x:code:abc", "x:drop:3",
                            "document/Game/Cards.xml:code:0", "document/Game/Cards.xml:code:200"}) {
        auto refused = FaultPlan::Parse(bad);
        EXPECT_FALSE(refused) << bad;
        EXPECT_FALSE(refused.error.empty()) << bad;
    }
}

}  // namespace service_test
