#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/services/WebRequestServices.h"
#include "tests/backend/services/ServicePeer.h"
#include "tests/kit/EngineFixture.h"

namespace servicetest {

// How a promise of the transport settled.
struct Outcome {
    bool settled = false;
    bool fulfilled = false;
    int code = -1;
    std::string text;
    std::string bytes;  // downloads only

    bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Outcome& outcome);

Outcome Fulfilled(std::string text);
Outcome Rejected(int code, std::string text);

// A fresh engine with HTTP polled by the frame loop, the transport on the
// "Backend" object and a scripted peer whose "/service" is the service address.
class TransportFixture : public kit::EngineFixture {
protected:
    using Transport = Assets::Scripts::Backend::WebRequestServices;

    TransportFixture();
    ~TransportFixture() override;

    // Ticks frames, waiting on the HTTP sockets between them, until the
    // promise settles; fails the test after ten seconds of real time.
    Outcome Await(const std::shared_ptr<Assets::Scripts::Backend::ServicePromise>& promise);
    Outcome Await(const std::shared_ptr<Assets::Scripts::Backend::DownloadPromise>& promise);
    // True when fulfilled, false when rejected, empty when it never settled.
    std::optional<bool> Await(const std::shared_ptr<Libs::Async::IPromise<void>>& promise);

    void LogIn(std::string key = "K1", std::int32_t userId = 42);

    ServicePeer peer;
    Transport* services = nullptr;

private:
    void TickUntil(const std::function<bool()>& done);
};

}  // namespace servicetest
