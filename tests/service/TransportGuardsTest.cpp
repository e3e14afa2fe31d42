#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/service/ServiceFixture.h"

namespace service_test {

class TransportGuardsTest : public ServiceFixture {
protected:
    // A connection that sends nothing, as a stalled client holds one.
    int OpenSilentConnection() {
        int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server->Port()));
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return sock;
    }
    // Waits (without sleeping) until the server serves `count` connections.
    bool AwaitOpenConnections(int count) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server->OpenConnections() != count) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            std::this_thread::yield();
        }
        return true;
    }
};

// Methods the service does not serve on an address answer 405 with the ones it does.
TEST_F(TransportGuardsTest, MethodsNotServedAnswer405) {
    const std::string sink = "/inputs/0123abcd-0123-4567-89ab-0123456789ab/tag/http/";
    EXPECT_EQ(client->Put("/service?service=getVersion", "", "text/plain")->status, 405);
    EXPECT_EQ(client->Delete("/service")->get_header_value("Allow"), "GET, HEAD, POST");
    EXPECT_EQ(client->Patch("/document/x.xml", "", "text/plain")->status, 405);
    EXPECT_EQ(client->Options("/StreamingAssets/links.txt")->status, 405);
    auto getSink = client->Get(sink);
    EXPECT_EQ(getSink->status, 405);
    EXPECT_EQ(getSink->get_header_value("Allow"), "POST");
    for (const char* getOnly : {"/StreamingAssets/links.txt", "/StreamingAssets/", "/document/logo.png"}) {
        auto posted = client->Post(getOnly, "x", "text/plain");
        ASSERT_TRUE(posted) << getOnly;
        EXPECT_EQ(posted->status, 405) << getOnly;
        EXPECT_EQ(posted->get_header_value("Allow"), "GET, HEAD") << getOnly;
    }
    // What is served stays served.
    EXPECT_EQ(client->Get("/StreamingAssets/links.txt")->status, 200);
    EXPECT_EQ(Get("getVersion")["code"], 0);
}

// Stalled connections of one address take at most their share of the
// workers: the next connection of that address is refused at once, and is
// served again once one of them goes.
TEST_F(TransportGuardsTest, ConnectionsPerAddressAreBounded) {
    settings.connectionsPerAddress = 3;
    StartServer();
    std::vector<int> stalled;
    for (int i = 0; i < 3; ++i) {
        stalled.push_back(OpenSilentConnection());
        ASSERT_TRUE(AwaitOpenConnections(i + 1));
    }
    auto refused = client->Get("/StreamingAssets/links.txt");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);

    ::close(stalled.back());
    stalled.pop_back();
    ASSERT_TRUE(AwaitOpenConnections(2));
    auto served = client->Get("/StreamingAssets/links.txt");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    for (int sock : stalled) ::close(sock);
}

}  // namespace service_test
