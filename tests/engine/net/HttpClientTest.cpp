/*
 * Sends real requests to loopback servers and scripted raw peers and checks the answers, errors,
 * time-outs, downloads and log lines that result. Sending only queues a request; progress and
 * callbacks come from polling, so a test either pumps until the request is done or calls Poll
 * itself. Two kinds of failure are kept apart: an HTTP error status is an ordinary answer, while a
 * broken connection, time-out or unwritable file sets the network error flag. The servers record
 * what they received, so both ends of an exchange can be compared.
 */
#include "engine/net/HttpClient.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/runtime/Console.h"
#include "tests/kit/loopback/LoopbackPeer.h"
#include "tests/kit/TempDir.h"

namespace {

using eng::HttpClient;
using eng::HttpRequest;
using nettest::LoopbackServer;
using nettest::PumpUntilDone;
using nettest::RawPeer;

// Sent raw, the first four of these would split, alter or cut off a query. The last character
// takes two bytes in UTF-8, and each byte is encoded by itself.
const std::string awkward = "a&b=c+d#e\xc3\xa9";  // "&", "=", "+", "#" and "é"

void Routes(httplib::Server& server) {
    server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
        // Answers with the decoded parameter, so getting the same text back proves that encoding
        // and decoding agree.
        response.set_content(request.get_param_value("password"), "text/plain");
    });
    server.Post("/form", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("posted", "text/plain");
    });
    server.Get("/fail", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("boom", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such file", "text/plain");
    });
    server.Get("/binary", [](const httplib::Request&, httplib::Response& response) {
        // The length is given because the data holds a zero byte. Built from the bare literal, the
        // string would end after the first 4 bytes.
        response.set_content(std::string("\x89PNG\0\xff\r\n", 8), "application/octet-stream");
    });
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps "\r\n" unchanged on every platform. A file that cannot be opened reads as
    // an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HttpClientTest : public testing::Test {
protected:
    std::shared_ptr<HttpRequest> Run(std::shared_ptr<HttpRequest> request) {
        client.Send(request);
        PumpUntilDone(client, *request);
        return request;
    }

    // Declared before the client, so the client is destroyed first and the server outlives its
    // connections.
    LoopbackServer server{Routes};
    HttpClient client;
};

TEST_F(HttpClientTest, GetQueryArrivesPercentEncoded) {
    auto request = Run(HttpRequest::Get(eng::AppendQuery(server.Url("/echo"), {{"service", "x"}, {"password", awkward}})));

    ASSERT_FALSE(request->IsNetworkError()) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), awkward);
    ASSERT_EQ(server.Received().size(), 1u);
    // The recorded target is still in encoded form, which shows that the escaping happened on the
    // sending side: "&" became %26, and "é" became the two escapes %C3%A9.
    EXPECT_EQ(server.Received()[0].target, "/echo?service=x&password=a%26b%3Dc%2Bd%23e%C3%A9");
}

TEST_F(HttpClientTest, FormPostArrivesWithItsFieldsInOrder) {
    auto request = Run(HttpRequest::PostForm(server.Url("/form"), {{"b", "2"}, {"a", awkward}, {"c", "x y"}}));

    ASSERT_FALSE(request->IsNetworkError()) << request->Error();
    EXPECT_EQ(request->Text(), "posted");
    ASSERT_EQ(server.Received().size(), 1u);
    const nettest::ReceivedRequest received = server.Received()[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.target, "/form");
    EXPECT_EQ(received.contentType, "application/x-www-form-urlencoded");
    // The fields keep the order b, a, c in which they were given, and a space is sent as %20
    // rather than "+".
    EXPECT_EQ(received.body, "b=2&a=a%26b%3Dc%2Bd%23e%C3%A9&c=x%20y");
}

TEST_F(HttpClientTest, HttpErrorAnswersAreNotNetworkErrorsAndBodiesAreBytes) {
    auto failed = Run(HttpRequest::Get(server.Url("/fail")));
    EXPECT_FALSE(failed->IsNetworkError());
    EXPECT_EQ(failed->ResponseCode(), 500);
    EXPECT_EQ(failed->Text(), "boom");
    // The error text is reserved for network errors, so it stays empty even for status 500.
    EXPECT_EQ(failed->Error(), "");

    auto binary = Run(HttpRequest::Get(server.Url("/binary")));
    EXPECT_EQ(binary->Bytes(), (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0x00, 0xff, '\r', '\n'}));
}

TEST_F(HttpClientTest, CallbackRunsOnceFromPollAndMaySendTheNextRequest) {
    std::vector<std::string> seen;
    auto second = HttpRequest::Get(server.Url("/echo?password=two"));
    auto first = HttpRequest::Get(server.Url("/echo?password=one"));
    // The callbacks hold references to locals of this test. Both requests are pumped to their end
    // before the test returns, so the references stay valid.
    client.Send(first, [&](const std::shared_ptr<HttpRequest>& done) {
        seen.push_back(done->Text());
        // This sends from inside a callback, so the client must cope with its list of requests
        // growing while Poll is running.
        client.Send(second, [&](const std::shared_ptr<HttpRequest>& next) { seen.push_back(next->Text()); });
    });
    EXPECT_FALSE(first->IsDone());
    PumpUntilDone(client, *first);
    PumpUntilDone(client, *second);
    // One poll more than needed: a callback that ran a second time would add a third entry to the
    // list.
    client.Poll();
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(HttpClientSlowPeerTest, ASlowAnswerArrivesWhileEveryPollReturnsAtOnce) {
    // Holds the server's handler until the test opens it, which makes the answer late without
    // relying on sleeps. Declared before the server so that it outlives the handler waiting on it.
    nettest::Gate gate;
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
            gate.Wait();
            response.set_content("worth the wait", "text/plain");
        });
    });
    HttpClient client;
    auto request = HttpRequest::Get(server.Url("/slow"));
    // Long enough that the request cannot time out while the gate is closed.
    request->SetTimeout(30);
    client.Send(request);
    // The gate opens only after this loop, so a Poll that waited for the answer would hold the
    // test up here.
    for (int frame = 0; frame < 100; ++frame) client.Poll();
    EXPECT_FALSE(request->IsDone());

    gate.Open();
    PumpUntilDone(client, *request);
    EXPECT_FALSE(request->IsNetworkError()) << request->Error();
    EXPECT_EQ(request->Text(), "worth the wait");
}

TEST(HttpClientTlsTest, APeerWhoseCertificateNoAuthoritySignedIsRefused) {
    LoopbackServer server(Routes, LoopbackServer::Security::SelfSignedTls);
    HttpClient client;
    auto request = HttpRequest::Get(server.Url("/echo?password=x"));
    client.Send(request);
    PumpUntilDone(client, *request);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    // The certificate is checked during the handshake, before the request is written, so the
    // password in the query never leaves the client.
    EXPECT_TRUE(server.Received().empty()) << "nothing was sent to an unverified peer";
}

TEST(HttpClientTimeoutTest, SilentPeerTimesOutOnTheClientClockWithoutBlockingPolls) {
    // The clock starts at 100 and not at 0, so the time-out must be measured from the moment of
    // sending.
    double now = 100.0;
    HttpClient client([&] { return now; });
    RawPeer peer = RawPeer::Silent();
    auto request = HttpRequest::Get(peer.Url("/never"));
    request->SetTimeout(2.0);
    client.Send(request);

    // 60 frames of 1/30 s: every Poll returns at once and the request waits.
    for (int frame = 0; frame < 59; ++frame) {
        now += 1.0 / 30.0;
        client.Poll();
        ASSERT_FALSE(request->IsDone()) << "done after " << now - 100.0 << " s";
    }
    // After 59 frames about 1.97 s have passed. The clock is then set to exactly 2 s after
    // sending, since adding up 1/30 could fall just short, and a time-out counts as reached at its
    // limit.
    now = 102.0;
    client.Poll();
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->Error(), "request timed out after 2 s");
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST(HttpClientBrokenPeerTest, BrokenPeersGiveTheNetworkErrorFlagAndAText) {
    struct Case {
        const char* name;
        std::string url;
    };
    // The peers are named locals because they must stay alive until the loop has used their
    // addresses.
    RawPeer garbage = RawPeer::Scripted("this is not HTTP at all\r\n\r\n");
    // Announces 100 bytes but sends only the 9 of "only part" before closing.
    RawPeer closesEarly =
        RawPeer::Scripted("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nContent-Type: text/plain\r\n\r\nonly part");
    RawPeer hangsUp = RawPeer::Scripted("");
    const std::vector<Case> cases{
        {"connection refused", "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/x"},
        {"garbage answer", garbage.Url("/x")},
        {"closed mid-body", closesEarly.Url("/x")},
        {"closed without answer", hangsUp.Url("/x")},
        {"not an address", "relative/path"},
        {"unsupported scheme", "file:///etc/hostname"},
    };
    // One client serves all the cases, so a failed request must not disturb the one after it.
    HttpClient client;
    for (const Case& c : cases) {
        auto request = HttpRequest::Get(c.url);
        client.Send(request);
        // Addresses that cannot be requested at all end the same way as failed connections: the
        // request becomes done and carries an error.
        PumpUntilDone(client, *request);
        EXPECT_TRUE(request->IsNetworkError()) << c.name;
        EXPECT_FALSE(request->Error().empty()) << c.name;
        // The incomplete body is dropped, so a caller cannot mistake a fragment for the whole
        // answer.
        EXPECT_TRUE(request->Bytes().empty()) << c.name;
    }
}

TEST_F(HttpClientTest, DownloadReplacesTheFileOnlyWhenItSucceeds) {
    kit::TempDir dir;
    const auto target = dir / "data.bin";
    auto good = HttpRequest::Get(server.Url("/binary"));
    good->SetDownloadPath(target);
    Run(good);
    ASSERT_FALSE(good->IsNetworkError()) << good->Error();
    EXPECT_EQ(ReadFile(target), std::string("\x89PNG\0\xff\r\n", 8));

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next request starts.
    std::ofstream(target, std::ios::binary) << "earlier copy";
    // The first two answer with a body of their own, "no such file" and "boom", which must not end
    // up in the target. The third never gets an answer.
    for (const std::string& url : {server.Url("/missing"), server.Url("/fail"),
                                   "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/x"}) {
        auto failed = HttpRequest::Get(url);
        failed->SetDownloadPath(target);
        Run(failed);
        EXPECT_TRUE(failed->IsNetworkError() || failed->ResponseCode() >= 400) << url;
        EXPECT_EQ(ReadFile(target), "earlier copy") << url;
    }
    // No part file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

    // The folder is missing and is not created. The server would answer properly, yet the failure
    // to write is reported as a network error.
    auto unwritable = HttpRequest::Get(server.Url("/binary"));
    unwritable->SetDownloadPath(dir / "no such folder" / "file");
    Run(unwritable);
    EXPECT_TRUE(unwritable->IsNetworkError());
    EXPECT_NE(unwritable->Error().find("cannot write"), std::string::npos) << unwritable->Error();
}

TEST_F(HttpClientTest, NoLogLineCarriesAQueryOrAFormBody) {
    eng::ConsoleCapture console;
    const std::string secret = "s3cret-Pa55";
    // Nothing listens on this port, so requests to it fail and cause a log line that could carry
    // the query.
    const std::string refused = "http://127.0.0.1:" + std::to_string(nettest::ClosedPort());
    Run(HttpRequest::Get(eng::AppendQuery(server.Url("/echo"), {{"password", secret}})));
    Run(HttpRequest::Get(eng::AppendQuery(refused + "/login", {{"password", secret}})));
    Run(HttpRequest::PostForm(refused + "/form", {{"password", secret}}));
    Run(HttpRequest::PostForm(server.Url("/form"), {{"password", secret}}));
    RawPeer silent = RawPeer::Silent();
    auto timedOut = HttpRequest::Get(eng::AppendQuery(silent.Url("/t"), {{"password", secret}}));
    // This runs on the client's default clock, so the limit is kept tiny to make the test short.
    timedOut->SetTimeout(0.01);
    Run(timedOut);

    EXPECT_FALSE(console.Contains(secret));
    // Not even the name of the field may appear, so the whole query has to be cut and not just its
    // values.
    EXPECT_FALSE(console.Contains("password"));
    EXPECT_TRUE(console.Contains("HTTP GET " + refused + "/login failed: ")) << "failures are still reported";
}

TEST_F(HttpClientTest, ARequestIsSentOnlyOnce) {
    eng::ConsoleCapture console;
    auto request = HttpRequest::Get(server.Url("/echo"));
    client.Send(request);
    client.Send(request);
    // The second Send is turned down with a message and adds no entry. The server's count below
    // confirms that only one request went out.
    EXPECT_EQ(client.PendingCount(), 1u);
    EXPECT_TRUE(console.Contains("sent already"));
    PumpUntilDone(client, *request);
    EXPECT_EQ(server.Received().size(), 1u);
}

}  // namespace
