#pragma once

// The user-interface scene of the benches, loaded and bound to the registry's
// real managers and views as the start-up binds it, on a runtime of its own
// with a seeded random source.
#include <functional>
#include <memory>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"

namespace bench {

constexpr float FRAME = 1.0f / 60.0f;

struct BoundInterface {
    eng::Runtime runtime{eng::Runtime::Settings{MAREVO_ASSETS_DIR}};
    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;

    // beforeLoading may replace a manager of the registry before the scene binds to it.
    explicit BoundInterface(const std::function<void(jyr::managers::GlobalManager&)>& beforeLoading = {}) {
        using jyr::managers::ESceneLoadMode;
        using jyr::managers::ESceneType;
        eng::InstallModules(runtime);
        runtime.SetRandomSource(std::make_unique<eng::SeededRandomSource>(200));
        jyr::managers::RegisterMarevoComponents();
        eng::CreateObject("MainRoot").AddComponent<jyr::utils::PlayerPreferencesManager>();
        registry = jyr::managers::GlobalManager::Instance();
        views = jyr::managers::GlobalViewsManager::Instance();
        if (beforeLoading) beforeLoading(*registry);
        registry->sceneManager->LoadScene("UIScene_Mobile", ESceneType::UIScene, ESceneLoadMode::Additive);
        for (int frame = 0; frame < 100 && registry->sceneManager->scenesInLoading > 0; ++frame) runtime.Tick(FRAME);
        views->BindViews();
    }
    ~BoundInterface() {
        jyr::managers::GlobalManager::Reset();
        jyr::managers::GlobalViewsManager::Reset();
        eng::ResetModules();
    }
    BoundInterface(const BoundInterface&) = delete;
    BoundInterface& operator=(const BoundInterface&) = delete;

    // Canvas/UI of the bound scene.
    eng::SceneObject& InterfaceRoot() {
        return *registry->sceneManager->GetRootOfSceneType(jyr::managers::ESceneType::UIScene)
                    ->RequireChild("Canvas/UI");
    }
};

}  // namespace bench
