#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/MarevoServices.h"
#include "backend/offline/OfflineStore.h"
#include "backend/services/WebRequestServices.h"
#include "engine/net/HttpClient.h"
#include "tests/kit/EngineFixture.h"
#include "tests/kit/service/ServiceSteps.h"

namespace facadetest {

using namespace Assets::Scripts::Backend;

// The upload key of these tests; the service reads the same from its settings.
inline const std::string TEST_KEY = "55501234567890123456789012345678";
// The UTC clock of the facade in these tests: 2027-01-15 08:00:30.
inline constexpr std::int64_t UTC_NOW = 1'800'000'030;
inline const std::string UTC_NOW_TEXT = "2027-01-15 08:00:30";

// How a promise settled.
template <class R>
struct Settled {
    bool settled = false;
    bool fulfilled = false;
    int code = -1;
    std::string text;
    std::shared_ptr<R> record;
};

// A fresh engine with the facade on "Backend" (its transport, store and bridge
// beside it), HTTP polled by the frame loop with time-outs on the frame clock,
// and the local game service on an ephemeral loopback port, its faults set by
// the test.
class FacadeFixture : public kit::EngineFixture, public kit::ServiceSteps {
protected:
    FacadeFixture();
    ~FacadeFixture() override;

    // Starts the service (again on the same port after a stop).
    void StartService();
    void StopService();
    // Points the facade at a base address ("http://127.0.0.1:PORT").
    void Connect(const std::string& base);

    // Ticks frames until the promise settles (at most `frames`).
    template <class P>
    bool Pump(const std::shared_ptr<P>& promise, int frames = 3000) {
        for (int i = 0; i < frames && !promise->Settled(); ++i) {
            kit.Tick();
            eng::HttpClient::Main().WaitForActivity(20);
        }
        return promise->Settled();
    }
    template <class R>
    Settled<R> Await(const AnswerCall<R>& promise, int frames = 3000) {
        Settled<R> out;
        if (!Pump(promise, frames)) return out;
        promise->Settle([&](const std::shared_ptr<AnswerResponse<R>>& response) {
            out.settled = true;
            out.fulfilled = promise->Fulfilled();
            if (response) {
                out.code = response->Code();
                out.text = response->Text();
                out.record = response->Data();
            }
        });
        return out;
    }
    // Lets the store steps and any request they start run to their end.
    void Settle(double seconds = 2.0);

    // Registers an account, active at once, through the facade.
    void CreateAccount(const std::string& email, const std::string& password);
    // A login through the facade that must succeed.
    Settled<ProfileResponse> LogIn(const std::string& email, const std::string& password);

    OfflineStore& Store();

    static std::string GameContent(int version);
    static std::string TrackingContent(int connections);

    MarevoServices* facade = nullptr;
    WebRequestServices* transport = nullptr;
};

}  // namespace facadetest
