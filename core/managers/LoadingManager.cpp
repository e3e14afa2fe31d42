/*
 * Drives the loading overlay through a view looked up in InitData; a missing view or tips manager
 * just drops that part of the work.
 */
#include "core/managers/LoadingManager.h"

#include "core/managers/GlobalViewsManager.h"
#include "core/managers/TipsManager.h"
#include "core/views/LoadingView.h"

namespace jyr::managers {

void LoadingManager::InitData() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    loadingView = views ? views->loadingView.Get() : nullptr;
}

void LoadingManager::ShowLoading() {
    if (loadingView) loadingView->SetVisibilityLoading(true);
    if (TipsManager* tips = tipsManager()) tips->LaunchTips();
}

void LoadingManager::ShowJustLoading() {
    if (loadingView) loadingView->SetVisibilityLoading(true);
}

void LoadingManager::HideLoading() {
    TipsManager* tips = tipsManager();
    // While passTips is set, this method registers itself to run again when the tips close.
    // Clearing first keeps repeated calls from stacking, but also drops other handlers.
    if (tips != nullptr && tips->passTips) {
        tips->OnCloseTipsPass.Clear();
        tips->OnCloseTipsPass.Add(this, &LoadingManager::HideLoading);
        return;
    }
    // Ends the deferral's subscription, so a later close does not hide an overlay shown since.
    if (tips != nullptr) tips->OnCloseTipsPass.Remove(this, &LoadingManager::HideLoading);
    if (loadingView) loadingView->SetVisibilityLoading(false);
    if (tips != nullptr) tips->StopTips();
}

}  // namespace jyr::managers
