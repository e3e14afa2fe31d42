/*
 * Runs HTTP requests inside coroutines and checks that the frame loop goes on while a routine
 * waits. The component's routine suspends on the request, and the client attached to the runtime
 * completes it during later ticks, after which the routine continues and records the time. Local
 * loopback peers give the answers, so no outside network is involved. The main client is shared by
 * the whole program and is therefore reset before and after each test.
 */
#include "engine/net/HttpAwait.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/object/Component.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/kit/loopback/LoopbackPeer.h"

namespace {

using eng::HttpRequest;

// Fetches one address in a routine and counts the frames it saw meanwhile.
class Fetcher : public eng::Component {
public:
    std::shared_ptr<HttpRequest> request;
    bool resumed = false;
    // Stays at -1 until the routine resumes, since 0 could be a real frame time.
    double resumedAt = -1;
    int updates = 0;

    void Fetch(std::shared_ptr<HttpRequest> r) {
        // The request must be stored before the routine starts, because Run reads it from the
        // field and not from a parameter.
        request = std::move(r);
        StartCoroutine(Run());
    }

protected:
    void Update() override { ++updates; }

private:
    eng::Routine Run() {
        co_await eng::SendRequest(request);
        resumed = true;
        resumedAt = eng::Runtime::Get().time.unscaledTime;
    }
};

class HttpAwaitTest : public testing::Test {
protected:
    void SetUp() override {
        eng::HttpClient::ResetMain();
        eng::HttpClient::AttachToFrameLoop(runtime);
    }
    void TearDown() override { eng::HttpClient::ResetMain(); }

    // Ticks frames of dt, waiting on the sockets between frames, until the
    // predicate holds; ten seconds of real time at most.
    void TickUntil(const std::function<bool()>& predicate, float dt = 1.0f / 30.0f) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!predicate() && std::chrono::steady_clock::now() < giveUp) {
            runtime.Tick(dt);
            eng::HttpClient::Main().WaitForActivity(20);
        }
        // A fatal failure here leaves only this helper. The calling test carries on with its next
        // line.
        ASSERT_TRUE(predicate()) << "still waiting after 10 s";
    }

    // Declared before the fetcher, so the runtime is constructed before the object and its
    // component are created.
    eng::Runtime runtime;
    Fetcher& fetcher = eng::CreateObject("Fetcher").AddComponent<Fetcher>();
};

TEST_F(HttpAwaitTest, ARoutineResumesWithTheAnswer) {
    nettest::LoopbackServer server([](httplib::Server& s) {
        s.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hi", "text/plain");
        });
    });
    fetcher.Fetch(HttpRequest::Get(server.Url("/hello")));
    EXPECT_FALSE(fetcher.resumed);
    TickUntil([&] { return fetcher.resumed; });
    EXPECT_EQ(fetcher.request->Text(), "hi");
    EXPECT_EQ(fetcher.request->ResponseCode(), 200);
}

TEST_F(HttpAwaitTest, TimeOutOnTheFrameClockLeavesTheFrameLoopRunning) {
    // Replaces the client from SetUp by one that reads the runtime's clock. Time-outs then depend
    // on ticks alone, and the two seconds pass without any real waiting.
    eng::HttpClient::ResetMain([this] { return runtime.time.unscaledTime; });
    nettest::RawPeer peer = nettest::RawPeer::Silent();
    auto request = HttpRequest::Get(peer.Url("/never"));
    request->SetTimeout(2.0);
    fetcher.Fetch(request);

    // The time-out is due at frame 80, as 80 * 0.025 = 2.0 s. The limit of 120 frames only ends
    // the loop if the routine never resumes.
    for (int frame = 0; frame < 120 && !fetcher.resumed; ++frame) runtime.Tick(0.025f);
    ASSERT_TRUE(fetcher.resumed);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NEAR(fetcher.resumedAt, 2.0, 1e-6);
    // One below the 80 frames, so the check does not depend on whether the routine resumes before
    // or after the update of the last frame.
    EXPECT_GE(fetcher.updates, 79) << "every frame before the time-out ran its updates";
}

TEST_F(HttpAwaitTest, OwnerDestroyedMidRequestIsNotResumed) {
    nettest::RawPeer peer = nettest::RawPeer::Scripted("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    auto request = HttpRequest::Get(peer.Url("/late"));
    fetcher.Fetch(request);
    eng::DestroyImmediate(fetcher.Object());
    // The fetcher was destroyed with its object, so the wait looks at the request held here. The
    // request itself still runs to its end.
    TickUntil([&] { return request->IsDone(); });
    // One more frame after completion gives a wrongly kept routine the chance to be resumed.
    runtime.Tick(0.02f);
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->Text(), "ok");
}

}  // namespace
