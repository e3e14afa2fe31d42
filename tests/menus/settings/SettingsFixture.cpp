#include "tests/menus/settings/SettingsFixture.h"

#include <functional>

#include "core/managers/GameManager.h"
#include "core/managers/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneSystem.h"

namespace settings_test {

void SettingsFixture::SetUp() {
    UseShippedScenes();
    eng::Screen::SetResolution(1920, 1080);
    GameManager::SetConnectivityProbe([](std::function<void(bool)> answer) -> eng::Routine {
        answer(true);
        co_return;
    });
    auto boot = kit.Engine().Scenes().LoadSceneAsync("Boot");
    ASSERT_TRUE(kit.UpdateUntil(120, [&] {
        registry = jyr::managers::GlobalManager::backendGO() ? jyr::managers::GlobalManager::Instance() : nullptr;
        return registry && registry->sceneManager->scenesInLoading == 0 &&
               registry->sceneManager->sceneNameBySceneType.count(jyr::managers::ESceneType::Building) == 1;
    }));
    views = jyr::managers::GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    if (eng::SceneObject* menu = registry->sceneManager->GetRootOfSceneType(jyr::managers::ESceneType::MenuScene)) {
        if (eng::SceneObject* canvas = menu->FindChild("Canvas")) canvas->SetActive(false);
    }
}

}  // namespace settings_test
