/*
 * Boots the game at a fixed resolution, keeps the registry and views pointers for the tests,
 * stopping fatally if either is null, and hides the menu canvas.
 */
#include "tests/menus/settings/SettingsFixture.h"

#include <functional>

#include "core/managers/GameManager.h"
#include "core/managers/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneSystem.h"

namespace settings_test {

void SettingsFixture::SetUp() {
    eng::Screen::SetResolution(1920, 1080);
    registry = BootShippedGame();
    ASSERT_NE(registry, nullptr);
    views = jyr::managers::GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    // A missing menu root or canvas is no failure; the hiding is just skipped.
    if (eng::SceneObject* menu = registry->sceneManager->GetRootOfSceneType(jyr::managers::ESceneType::MenuScene)) {
        if (eng::SceneObject* canvas = menu->FindChild("Canvas")) canvas->SetActive(false);
    }
}

}  // namespace settings_test
