/*
 * Runs the engine's frames by hand until a promise of the transport settles, then copies what the
 * promise delivers into a plain value that tests can compare with ==. The waiting functions share
 * one polling loop, which gives up after a fixed span of real time. Backend settings are reset on
 * both sides of a test, so a key or address set by one test cannot reach the next.
 */
#include "tests/backend/services/TransportFixture.h"

#include <chrono>
#include <ostream>

#include "backend/services/BackendSettings.h"
#include "engine/net/HttpClient.h"
#include "engine/object/SceneObject.h"
#include "tests/kit/EngineServices.h"

namespace servicetest {

// An unsettled outcome prints no other fields, because they would still hold their defaults and
// could be mistaken for an answer.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    if (!o.settled) return out << "{unsettled}";
    return out << "{" << (o.fulfilled ? "fulfilled" : "rejected") << " " << o.code << " \"" << o.text << "\" bytes \""
               << o.bytes << "\"}";
}

Outcome Fulfilled(std::string text) { return {true, true, 0, std::move(text), ""}; }
Outcome Rejected(int code, std::string text) { return {true, false, code, std::move(text), ""}; }

TransportFixture::TransportFixture() {
    Assets::Scripts::Backend::BackendSettings::Reset();
    kit::AttachEngineServices(kit.Engine());
    services = &eng::CreateObject("Backend").AddComponent<Transport>();
    services->SetBackendUrl(peer.Url("/service"));
}

TransportFixture::~TransportFixture() { Assets::Scripts::Backend::BackendSettings::Reset(); }

void TransportFixture::TickUntil(const std::function<bool()>& done) {
    // A steady clock keeps the deadline right even if the system time is changed during the run.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        kit.Tick();
        eng::HttpClient::Main().WaitForActivity(20);
    }
    // ASSERT_TRUE leaves only this function, so after a timeout the caller carries on with a
    // promise that has not settled.
    ASSERT_TRUE(done()) << "the promise did not settle within 10 s";
}

Outcome TransportFixture::Await(const std::shared_ptr<Assets::Scripts::Backend::ServicePromise>& promise) {
    TickUntil([&] { return promise->Settled(); });
    Outcome outcome;
    auto read = [&](const Assets::Scripts::Backend::ServiceResponse& response) {
        outcome.settled = true;
        outcome.fulfilled = promise->Fulfilled();
        // With a null response the code stays -1, which tells it apart from an answer with code 0.
        if (response) {
            outcome.code = response->Code();
            outcome.text = response->Text();
        }
    };
    promise->Settle(read);
    return outcome;
}

Outcome TransportFixture::Await(const std::shared_ptr<Assets::Scripts::Backend::DownloadPromise>& promise) {
    TickUntil([&] { return promise->Settled(); });
    Outcome outcome;
    promise->Settle([&](const Assets::Scripts::Backend::DownloadResponse& response) {
        outcome.settled = true;
        outcome.fulfilled = promise->Fulfilled();
        if (response) {
            outcome.code = response->Code();
            outcome.text = response->Text();
            outcome.bytes.assign(response->Data().begin(), response->Data().end());
        }
    });
    return outcome;
}

std::optional<bool> TransportFixture::Await(const std::shared_ptr<Libs::Async::IPromise<void>>& promise) {
    TickUntil([&] { return promise->Settled(); });
    // Reached after a timeout too; the empty value keeps "no result" distinct from false, a
    // rejection.
    if (!promise->Settled()) return std::nullopt;
    return promise->Fulfilled();
}

void TransportFixture::LogIn(std::string key, std::int32_t userId) {
    services->SetAuthenticationKey(std::move(key));
    services->SetUid(userId);
}

}  // namespace servicetest
