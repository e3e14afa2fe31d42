/*
 * Tests the sink that sends log records to a collection service as HTTP form posts. A loopback
 * server stands in for the service and stores what it receives, while the tests run engine frames
 * until the posts have arrived. The sink is a single instance with static settings, so the fixture
 * resets it before and after each test. Other tests cover a second sink and the building of the
 * endpoint address.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/logging/LogOutputHandler.h"
#include "core/managers/GlobalManager.h"
#include "engine/net/HttpClient.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/loopback/LoopbackPeer.h"
#include "tests/kit/EngineServices.h"

namespace {

using jyr::utils::LogOutputHandler;

// A customer token of the usual form; only tests ever hold one in the sources.
const std::string TOKEN = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The registry the posts run on, and a clean sink state.
class LogSinkTest : public testing_support::MarevoFixture {
protected:
    void SetUp() override {
        kit::AttachEngineServices(kit.Engine());
        LogOutputHandler::Reset();
        CreateMainRoot();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // manager.
        ASSERT_NE(jyr::managers::GlobalManager::Instance(), nullptr);
        // A fixed model name lets the tests compare whole request bodies on any machine.
        eng::SystemInfo::SetDeviceModel("Pixel Test");
    }
    void TearDown() override {
        // Clears the sink's state before the base class takes its own set-up down. The base call
        // has to be written out, since an override replaces it.
        LogOutputHandler::Reset();
        MarevoFixture::TearDown();
    }
};

// With a loopback log-collection peer. Every test of it posts: the peer's
// server only shuts down cleanly once it has served.
class LogOutputHandlerTest : public LogSinkTest {
protected:
    // The endpoint is set after the base set-up, because that one resets the sink's state.
    void SetUp() override {
        LogSinkTest::SetUp();
        LogOutputHandler::SetEndpoint(server.Url(""), TOKEN);
    }

    // Frames until the peer has `count` posts, waiting on the sockets between frames.
    void TickUntilReceived(std::size_t count) {
        // Stops waiting after ten seconds, so a lost post fails the test instead of hanging it.
        // The steady clock is not moved by changes to the system time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.Received().size() < count && std::chrono::steady_clock::now() < giveUp) {
            kit.Tick();
            eng::HttpClient::Main().WaitForActivity(20);
        }
        // Asks for the exact number, so a surplus post that has arrived by now fails too.
        ASSERT_EQ(server.Received().size(), count);
    }

    // Answers any path below /inputs/ in the same way, so the tests have to check the full target
    // themselves.
    nettest::LoopbackServer server{[](httplib::Server& s) {
        s.Post(R"(/inputs/.*)", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("ok", "text/plain");
        });
    }};
};

TEST_F(LogOutputHandlerTest, EachRecordPostsItsFourFieldsInOrderWithoutSecrets) {
    eng::PlayerPrefs::SetString("VANDREL_UID", "42");
    LogOutputHandler& sink = eng::CreateObject("LogSink").AddComponent<LogOutputHandler>();
    ASSERT_EQ(LogOutputHandler::Instance(), &sink);

    sink.HandleLog("SetGameData", "{\"a\":1}", eng::ConsoleStream::Info);
    // This record has a token at the top level and a password one level down, to show that nested
    // fields are cleaned as well.
    sink.HandleLog("Authenticate", R"({"code":0,"token":"tok-123","profile":{"name":"Ann","password":"pw"}})",
                   eng::ConsoleStream::Info);
    TickUntilReceived(2);

    const auto received = server.Received();
    for (const auto& post : received) {
        EXPECT_EQ(post.target, "/inputs/" + TOKEN + "/tag/http/");
        EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
        // Searches the whole body of both posts, so a secret would be found in whichever field it
        // ended up.
        EXPECT_EQ(post.body.find("tok-123"), std::string::npos);
        EXPECT_EQ(post.body.find("pw"), std::string::npos);
    }
    // Both posts are in flight at once, so they may arrive in either order.
    const bool inOrder = received[0].body.find("SetGameData") != std::string::npos;
    // Picks each post by its method name, so the comparisons below hold for either order of
    // arrival.
    const auto& data = received[inOrder ? 0 : 1];
    const auto& login = received[inOrder ? 1 : 0];
    // The values are percent-encoded: {"a":1} becomes %7B%22a%22%3A1%7D, and the blank in the
    // model name becomes %20, not a plus sign.
    EXPECT_EQ(data.body, "ReqObject=%7B%22a%22%3A1%7D&Method=SetGameData&UserId=42&Device_Model=Pixel%20Test");
    // Decoded, the object is {"code":0,"profile":{"name":"Ann"}}. The two secret fields are gone
    // along with their keys, and the rest keeps its order.
    EXPECT_EQ(login.body,
              "ReqObject=%7B%22code%22%3A0%2C%22profile%22%3A%7B%22name%22%3A%22Ann%22%7D%7D"
              "&Method=Authenticate&UserId=42&Device_Model=Pixel%20Test");
}

TEST_F(LogOutputHandlerTest, WithoutAStoredUserIdTheFieldIsEmpty) {
    eng::CreateObject("LogSink").AddComponent<LogOutputHandler>().HandleLog("SetData", "missions",
                                                                            eng::ConsoleStream::Info);
    TickUntilReceived(1);
    // The field name is sent even without a stored user, so the service gets the same four fields
    // each time.
    EXPECT_EQ(server.Received()[0].body, "ReqObject=missions&Method=SetData&UserId=&Device_Model=Pixel%20Test");
}

TEST_F(LogSinkTest, ALaterSinkRemovesItsOwnObject) {
    LogOutputHandler& first = eng::CreateObject("LogSink").AddComponent<LogOutputHandler>();
    // The Ref turns false once its object is destroyed, so it can be tested after the frame, where
    // a plain pointer would dangle.
    eng::Ref<eng::SceneObject> second = &eng::CreateObject("LogSink2");
    second->AddComponent<LogOutputHandler>();
    // The surplus sink is gone only after a frame has run, and its whole object goes with it, not
    // just the component.
    kit.Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(LogOutputHandler::Instance(), &first);
    EXPECT_TRUE(first.Object().IsPersistent());
}

// Runs without the fixture because no engine is needed to build an address, so it resets the
// static settings itself, before and after.
TEST(LogOutputHandlerSettings, NoAddressOrTokenMeansNoEndpoint) {
    LogOutputHandler::Reset();
    LogOutputHandler::SetEndpoint("https://logs.example.net/", "");
    EXPECT_EQ(LogOutputHandler::EndpointUrl(), "");
    LogOutputHandler::SetEndpoint("https://logs.example.net/", TOKEN);
    // The path is joined directly to the address, which already ends in a slash.
    EXPECT_EQ(LogOutputHandler::EndpointUrl(), "https://logs.example.net/inputs/" + TOKEN + "/tag/http/");
    LogOutputHandler::Reset();
}

}  // namespace
