#pragma once

#include "core/managers/BaseManager.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class SceneObject;
}

namespace jyr::views {
class BackendFailureView;
}

namespace jyr::managers {

// The failure popup of game-service uploads and checks. Each failed call
// leaves one pair of handlers on OnRetrySuccess and OnRetryFailure: Retry
// logs in again with the last login and, when that works, lets every failed
// call repeat itself once; Log out gives them all up and returns to the
// login screen. Nothing is retried without the player.
class BackendFailureManager : public BaseManager {
public:
    static inline const char* OFFLINE_MODE = "OfflineMode";

    eng::Event<> OnRetrySuccess;
    eng::Event<> OnRetryFailure;

    // Once, when the menu is launched: binds the view's buttons and localises it.
    virtual void IniData();
    void Localize();
    // Shows the popup, with the "OfflineMode" notice when the scene has one.
    void ShowPopup();
    void HidePopup();
    void Retry();
    void LogOut();

    views::BackendFailureView* View() const { return backendFailureView.Get(); }
    eng::SceneObject* OfflineModeObject() const { return offlineMode.Get(); }

private:
    void Retry_AuthenticateSuccess();
    void Retry_AuthenticateFailure();

    eng::Ref<views::BackendFailureView> backendFailureView;
    eng::Ref<eng::SceneObject> offlineMode;
};

}  // namespace jyr::managers
