// The start-up road of the game against the local game service: the backend
// manager learns the links file's addresses, and the connectivity probe of
// the start-up is the facade's real one, which reports offline when the
// service is down without holding the start-up back.
#include <optional>
#include <string>

#include "core/managers/GlobalManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "tests/backend/manager/BackendFixture.h"

namespace {

using jyr::utils::PlayerPreferencesManager;
using jyr::utils::PrefConst;

class StartUpServiceTest : public backendtest::BackendFixture {
protected:
    std::optional<std::string> ConnectionLost() {
        PlayerPreferencesManager* prefs = PlayerPreferencesManager::Instance();
        return prefs ? prefs->GetPrefValue(PrefConst::WAS_CONNECTION_LOST) : std::nullopt;
    }
};

TEST_F(StartUpServiceTest, AgainstTheServiceTheBackendKnowsTheLinksAndTheProbeReportsOnline) {
    Boot();
    EXPECT_EQ(backend->GetBackendURL(), baseUrl + "/service");
    EXPECT_EQ(backend->GetBackendURLForDownload(), baseUrl + "/document/");
    EXPECT_EQ(backend->GetTestURL(), baseUrl + "/StreamingAssets/");
    EXPECT_EQ(backend->Services(), jyr::managers::GlobalManager::Instance()->marevoServices.Get());
    EXPECT_TRUE(PumpUntil([&] { return ConnectionLost().has_value(); }));
    EXPECT_EQ(ConnectionLost(), std::optional<std::string>("0"));
}

TEST_F(StartUpServiceTest, WithTheServiceStoppedTheProbeReportsOfflineAndStartUpGoesOn) {
    StopService();
    Boot(false);
    EXPECT_TRUE(PumpUntil([&] { return ConnectionLost().has_value(); }));
    EXPECT_EQ(ConnectionLost(), std::optional<std::string>("1"));
    EXPECT_TRUE(kit.Log().Contains("SceneLoaded"));
    EXPECT_TRUE(backend->GetBackendURL().empty()) << "no links file could be read";
    ASSERT_NE(failure->View(), nullptr);
    EXPECT_FALSE(PopupVisible());
}

}  // namespace
