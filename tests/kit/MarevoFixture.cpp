/*
 * Prepares an engine with the system's components for a test, and supplies scenes to run in it. A
 * test either writes a small scene from object paths, which are merged into a name tree and
 * printed as XML, or copies the shipped assets and boots them. Both put their files in the
 * temporary assets folder, and the statics are reset before and after each test.
 */
#include "tests/kit/MarevoFixture.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "backend/DownloadDataView.h"
#include "backend/logging/BackendLogger.h"
#include "core/logging/Log.h"
#include "core/logging/LogOutputHandler.h"
#include "core/managers/ComponentTypes.h"
#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/HotkeysConsts.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/UIConsts.h"
#include "engine/Engine.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/SceneSystem.h"
#include "mission/seams/MissionLinks.h"
#include "tests/kit/SystemStatics.h"

namespace testing_support {

MarevoFixture::MarevoFixture() {
    // The base fixture has already built the engine, and doing so resets the module statics, so
    // the modules can only be installed from here on.
    kit::ResetSystemStatics();
    // The engine's modules and the system's components, as the runner has them.
    eng::InstallModules(kit.Engine());
    jyr::managers::RegisterMarevoComponents();
}

MarevoFixture::~MarevoFixture() {
    // The engine ends first, so that destroy hooks run before the system's statics are reset.
    kit.Shutdown();
    kit::ResetSystemStatics();
}


eng::SceneObject& MarevoFixture::CreateMainRoot(bool withPreferences) {
    eng::SceneObject& root = eng::CreateObject("MainRoot");
    if (withPreferences) root.AddComponent<jyr::utils::PlayerPreferencesManager>();
    return root;
}

namespace {
// A tree of names built from paths, written back as nested objects.
struct NameTree {
    bool active = true;
    std::vector<std::pair<std::string, std::unique_ptr<NameTree>>> children;

    // Finds or adds a child, so "Canvas/A" and "Canvas/B" share one Canvas. Siblings keep the
    // order of first mention. The returned reference survives later additions, because a growing
    // vector moves the pointers and not the nodes.
    NameTree& Child(const std::string& name) {
        for (auto& [existing, node] : children) {
            if (existing == name) return *node;
        }
        children.emplace_back(name, std::make_unique<NameTree>());
        return *children.back().second;
    }

    // Names are written without XML escaping, so they must not contain quotes, ampersands or angle
    // brackets.
    void Write(std::string& out, int depth) const {
        for (const auto& [name, node] : children) {
            out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + "<object name=\"" + name + "\"";
            if (!node->active) out += " active=\"false\"";
            if (node->children.empty()) {
                out += "/>\n";
            } else {
                out += ">\n";
                node->Write(out, depth + 1);
                out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + "</object>\n";
            }
        }
    }
};
}  // namespace

void MarevoFixture::WriteSceneWithPaths(const std::string& sceneName, const std::string& rootName,
                                        const std::vector<std::string>& paths,
                                        const std::vector<std::string>& inactivePaths) {
    NameTree top;
    NameTree& root = top.Child(rootName);
    std::vector<std::string> all = paths;
    all.insert(all.end(), inactivePaths.begin(), inactivePaths.end());
    for (std::size_t index = 0; index < all.size(); ++index) {
        const std::string& path = all[index];
        NameTree* node = &root;
        std::size_t begin = 0;
        // For "A/B" the first pass takes "A" and sets begin to 2, the second takes "B" and sets it
        // to 4, past the size of 3. An empty path or a trailing slash adds a child with an empty
        // name.
        while (begin <= path.size()) {
            std::size_t end = path.find('/', begin);
            if (end == std::string::npos) end = path.size();
            node = &node->Child(path.substr(begin, end - begin));
            begin = end + 1;
        }
        // Inactive paths follow the others in the list, so the index tells them apart. Only the
        // last object of such a path is switched off; its parents stay active.
        if (index >= paths.size()) node->active = false;
    }
    std::string text = "<?xml version=\"1.0\"?>\n<scene>\n";
    top.Write(text, 1);
    text += "</scene>\n";
    kit.WriteAsset("scenes/" + sceneName + ".scene", text);
}

jyr::managers::GlobalManager* MarevoFixture::BootShippedGame() {
    UseShippedScenes();
    // Set before "Boot" loads, so the start-up finds this probe and not one that needs a network.
    GameManager::SetConnectivityProbe([](std::function<void(bool)> answer) -> eng::Routine {
        answer(true);
        co_return;
    });
    auto boot = kit.Engine().Scenes().LoadSceneAsync("Boot");
    jyr::managers::GlobalManager* registry = nullptr;
    const bool booted = kit.UpdateUntil(120, [&] {
        registry = jyr::managers::GlobalManager::backendGO() ? jyr::managers::GlobalManager::Instance() : nullptr;
        // A zero loading count alone does not show that the Building scene was registered, so both
        // conditions must hold.
        return registry && registry->sceneManager->scenesInLoading == 0 &&
               registry->sceneManager->sceneNameBySceneType.count(jyr::managers::ESceneType::Building) == 1;
    });
    // EXPECT and not ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(booted) << "the start-up did not load every scene";
    return booted ? registry : nullptr;
}

void MarevoFixture::UseShippedScenes() {
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    // The scenes with everything they bind: controllers, mixer, clips.
    const std::filesystem::path shipped = std::filesystem::path(source ? source : ".") / "assets";
    // Existing files are overwritten, so a test that wants its own version of an asset must write
    // it after this call.
    std::filesystem::copy(shipped, kit.AssetsRoot(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace testing_support
