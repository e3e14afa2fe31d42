/*
 * Lets several client threads write and read game records on one server at the same time, to show
 * that no account receives another's data. Accounts are created one after another before any
 * thread starts; the threads then share only the read-only logins, the server and an atomic
 * failure count, which is checked after all have joined.
 */
#include <thread>

#include "tests/service/ServiceFixture.h"

namespace service_test {

class ConcurrencyTest : public ServiceFixture {};

// A few clients at once, each on its own connection and account, each
// checking that it reads back its own last record.
TEST_F(ConcurrencyTest, ClientsAtOnceKeepTheirOwnRecords) {
    constexpr int CLIENTS = 4;
    constexpr int ROUNDS = 15;
    std::vector<Login> logins;
    for (int i = 0; i < CLIENTS; ++i) logins.push_back(NewPlayer("player" + std::to_string(i) + "@example.com"));

    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < CLIENTS; ++i) {
        // The index is copied because the loop changes it while threads run; the rest is captured
        // by reference and outlives them through the joins below.
        threads.emplace_back([&, i] {
            httplib::Client own("127.0.0.1", server->Port());
            const std::string login = "&token=" + logins[i].token + "&uid=" + std::to_string(logins[i].uid);
            for (int round = 0; round < ROUNDS; ++round) {
                const std::string game = R"({"missions":[{"id":"owner)" + std::to_string(i) +
                                         R"(","score":)" + std::to_string(round) + "}]}";
                auto set = own.Post("/service?service=setGameData&ver=0.2.0" + login, EncodeFields(Envelope(game)),
                                    "application/x-www-form-urlencoded");
                auto get = own.Get("/service?service=getGameData&ver=0.2.0" + login);
                // Parsing without exceptions turns a bad body into a discarded value, which counts
                // as a failure instead of ending the thread with an uncaught exception.
                json answer = get ? json::parse(get->body, nullptr, false) : json();
                const json::json_pointer mission("/game/missions/0");
                const bool own = answer.is_object() && answer.contains(mission) &&
                                 answer[mission].value("id", "") == "owner" + std::to_string(i) &&
                                 answer[mission].value("score", -1) == round;
                if (!set || !own) ++failures;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace service_test
