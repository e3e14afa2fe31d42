#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "tests/kit/EngineFixture.h"

namespace jyr::managers {
class GlobalManager;
}

namespace testing_support {

// A fresh engine (with its services, folders and preferences in the test's
// temporary folder) and every static of the system reset: the two
// registries, the start-up's probe, the platform and UI constants; and the
// system's component types registered.
class MarevoFixture : public kit::EngineFixture {
protected:
    MarevoFixture();
    ~MarevoFixture() override;

    // "MainRoot" as the main scene holds it, with the preference component
    // (but without Main, so nothing starts on its own).
    eng::SceneObject& CreateMainRoot(bool withPreferences = true);

    // Writes <assets>/scenes/<name>.scene with one root object and the given
    // '/'-separated paths below it ("Canvas/Loading/LoadingBar/Gauge"); the
    // objects at `inactivePaths` are written inactive.
    void WriteSceneWithPaths(const std::string& sceneName, const std::string& rootName,
                             const std::vector<std::string>& paths,
                             const std::vector<std::string>& inactivePaths = {});
    // Copies the shipped assets (scenes and what they use) into the test's assets folder.
    void UseShippedScenes();
    // Boots the shipped game from "Boot", its connectivity probe answering
    // online at once, until every start-up scene has loaded. Answers the
    // registry, or null (and a test failure) when the start-up stops short.
    jyr::managers::GlobalManager* BootShippedGame();

    std::filesystem::path DataDir() const { return kit.DataDir(); }
};

}  // namespace testing_support
