#pragma once

#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/UiDriver.h"

namespace settings_test {

// The shipped scenes booted down the start-up road at 1920 x 1080, with the
// menu scene's screens put away as after a login, so the player's taps reach
// the user-interface scene.
class SettingsFixture : public testing_support::MarevoFixture {
protected:
    void SetUp() override;

    jyr::managers::GlobalManager& Registry() { return *registry; }
    jyr::managers::GlobalViewsManager& Views() { return *views; }
    // "UIScene/Canvas/UI/" + the rest.
    static std::string UI(const std::string& path) { return "UIScene/Canvas/UI/" + path; }

    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    kit::UiDriver ui{kit};
};

}  // namespace settings_test
