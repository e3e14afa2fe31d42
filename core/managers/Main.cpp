#include "core/managers/Main.h"

#include "core/log/ConsoleLog.h"
#include "core/log/JLog.h"
#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/StartupConsts.h"
#include "engine/object/SceneObject.h"

namespace jyr::managers {

using utils::JLog;
using utils::LogCategory;

void Main::Awake() {
    // NOTE: the desktop build has no runtime permissions to ask for and no
    // screen that dims, so neither is requested here.
    Object().MarkPersistent();
    if (!TUTOS_ACTIVE) {
        TUTO_MAP_PART_1_IS_DONE = true;
        TUTO_MAP_PART_2_IS_DONE = true;
        TUTO_MAP_PART_3_IS_DONE = true;
    }
}

void Main::Start() {
    // The console output comes first, so that everything from "Starting Game"
    // on is seen.
    auto categories = std::make_shared<utils::LogCategoryList>(
        utils::LogCategoryList{LogCategory::INFO, LogCategory::WARNING, LogCategory::ERROR, LogCategory::EXCEPTION});
    consoleLog = std::make_shared<utils::ConsoleLog>(categories);
    JLog::AddLog(consoleLog);
    JLog::Info(StartupConsts::STARTING_GAME);

    if (GlobalManager* registry = GlobalManager::Instance()) registry->gameManager->PrepareGame();
}

void Main::OnApplicationQuit() { JLog::Info(StartupConsts::QUIT_GAME); }

void Main::OnDestroy() {
    if (consoleLog) {
        JLog::RemoveLog(consoleLog);
        consoleLog.reset();
    }
}

}  // namespace jyr::managers
