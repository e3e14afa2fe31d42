#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/BackendFailureManager.h"
#include "backend/BackendFailureView.h"
#include "backend/BackendManager.h"
#include "backend/MarevoServices.h"
#include "core/managers/GlobalManager.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/service/ServiceSteps.h"

namespace backendtest {

using jyr::managers::BackendFailureManager;
using jyr::managers::BackendManager;

// The upload key of these tests; the service reads the same from its settings.
inline const std::string TEST_KEY = "55501234567890123456789012345678";
inline const std::string EMAIL = "ana@example.com";
inline const std::string PASSWORD = "Secret-Pass-41";

// The shipped scenes booted down the start-up road against the local game
// service on an ephemeral loopback port (its faults set by the test), the
// client's settings file naming its links file and the upload key.
class BackendFixture : public testing_support::MarevoFixture, public kit::ServiceSteps {
public:
    BackendFixture();
    // The same on the service's read-only content given as its seed file.
    explicit BackendFixture(const std::string& seedJson);
    ~BackendFixture() override;

    void StartService();
    void StopService();
    // Boots the game and waits until the menu has loaded and the backend
    // manager knows the links file's addresses (online) or start-up ended.
    void Boot(bool expectLinks = true);

    // Ticks frames (HTTP polled by the frame loop) until the predicate holds.
    bool PumpUntil(const std::function<bool()>& done, int frames = 4000);
    // Lets every request and store step run to its end.
    void Settle(double seconds = 1.0);

    // An active account made through the facade.
    void CreateAccount(const std::string& email, const std::string& password);
    // A login through the backend manager that must succeed.
    void LogIn(const std::string& email = EMAIL, const std::string& password = PASSWORD);

    std::vector<std::string> CertificatesOf(const std::string& email) const;
    // The record of that kind ("game", "tracking") the service keeps for the account; empty when none.
    std::string StoredRecord(const std::string& email, const std::string& kind) const;
    // Every line the test captured: JLog, console and preferences.
    std::string CapturedText() const;
    // The last-login mark the offline store keeps for the account.
    std::string OfflineLastLogin(const std::string& userId) const;
    bool PopupVisible() const;

    static std::shared_ptr<BackendManager::Game> GameRecord(int version);
    static std::string TrackingJson(int connections);

    BackendManager* backend = nullptr;
    BackendFailureManager* failure = nullptr;
    Assets::Scripts::Backend::MarevoServices* facade = nullptr;

    std::string baseUrl;
};

}  // namespace backendtest
