/*
 * Puts process-wide state back to its start by calling the reset of one owner after another, so
 * that tests sharing a process do not see what an earlier one left behind.
 */
#include "tests/kit/SystemStatics.h"

#include "backend/DownloadDataView.h"
#include "backend/logging/BackendLogger.h"
#include "core/logging/Log.h"
#include "core/logging/LogOutputHandler.h"
#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/utils/HotkeysConsts.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/UIConsts.h"
#include "mission/seams/MissionLinks.h"

namespace kit {

// This function only holds the list: a class that gains static state needs its own reset and a
// line here.
void ResetSystemStatics() {
    jyr::managers::GlobalManager::Reset();
    jyr::managers::GlobalViewsManager::Reset();
    GameManager::Reset();
    jyr::utils::PlayerPreferencesManager::Reset();
    jyr::utils::MobilePlatform::Reset();
    jyr::utils::UIConsts::Reset();
    jyr::utils::HotkeysConsts::Reset();
    jyr::utils::LogOutputHandler::Reset();
    Libs::Log::Log::Reset();
    jyr::managers::ResetMissionLinks();
    DownloadDataView::Reset();
    Assets::Scripts::Backend::BackendLogger::Reset();
}

}  // namespace kit
