/*
 * Links the failure popup to a new login attempt and tells the waiting calls how it ended. IniData
 * ties the view's buttons to Retry and LogOut. Retry listens for both results of one login:
 * success invokes OnRetrySuccess, while failure shows the popup again. LogOut invokes
 * OnRetryFailure and then clears the session. The view and the other managers are checked for null
 * before use, so steps that need an absent one are skipped.
 */
#include "backend/BackendFailureManager.h"

#include "backend/BackendFailureView.h"
#include "backend/BackendManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Find.h"
#include "menus/SettingsManager.h"

namespace jyr::managers {

namespace {
// The login handlers are lambdas, so they are removed by key. The address of OFFLINE_MODE serves
// as a common base, and the numbers 1 and 2 tell the two keys apart.
const eng::HandlerKey RETRY_LOGIN_SUCCESS = eng::HandlerKey::Explicit(&BackendFailureManager::OFFLINE_MODE, 1);
const eng::HandlerKey RETRY_LOGIN_FAILURE = eng::HandlerKey::Explicit(&BackendFailureManager::OFFLINE_MODE, 2);
}  // namespace

void BackendFailureManager::IniData() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    backendFailureView = views ? views->backendFailureView : eng::Ref<views::BackendFailureView>();
    if (views::BackendFailureView* view = backendFailureView.Get()) {
        // Removing before adding keeps a single handler per button event if this runs again for
        // the same view; otherwise one press would start two logins.
        view->OnClickOnRetry.Remove(this, &BackendFailureManager::Retry);
        view->OnClickOnRetry.Add(this, &BackendFailureManager::Retry);
        view->OnClickOnLogOut.Remove(this, &BackendFailureManager::LogOut);
        view->OnClickOnLogOut.Add(this, &BackendFailureManager::LogOut);
    }
    Localize();
}

void BackendFailureManager::Localize() {
    views::BackendFailureView* view = backendFailureView.Get();
    LocalisationManager* localisation = localisationManager();
    // Without a view or the texts there is nothing to fill in. An absent localisationView does not
    // stop it and is passed on as null.
    if (view == nullptr || localisation == nullptr) return;
    using Texts = model::LocMarevoConsts::Loc_BackendFailure;
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    view->InitLocalisation(
        views ? views->localisationView.Get() : nullptr, localisation->GetUIMenuLoc_Value(Texts::TITLE),
        localisation->GetUIMenuLoc_Value(Texts::CONTENT), localisation->GetUIMenuLoc_Value(Texts::BUTTON_RETRY),
        localisation->GetUIMenuLoc_Value(Texts::BUTTON_LOGOUT));
}

void BackendFailureManager::ShowPopup() {
    // Looked up on every call, so the reference follows the scene that is loaded now. A scene
    // without the notice still gets the popup.
    offlineMode = eng::FindObject(OFFLINE_MODE);
    if (eng::SceneObject* notice = offlineMode.Get()) notice->SetActive(true);
    // NOTE: the popup itself is shown too: without it a failed upload could
    // be neither retried nor given up.
    if (views::BackendFailureView* view = backendFailureView.Get()) view->SetVisibility(true);
}

void BackendFailureManager::HidePopup() {
    if (views::BackendFailureView* view = backendFailureView.Get()) view->SetVisibility(false);
}

void BackendFailureManager::Retry() {
    BackendManager* backend = backendManager();
    if (backend == nullptr) return;
    // Both handlers are in place before Authenticate is called, so a result that arrives during
    // the call is not lost.
    backend->OnAuthenticateSuccess.Add(RETRY_LOGIN_SUCCESS, *this,
                                       [this](const std::shared_ptr<BackendManager::Profile>&) {
                                           Retry_AuthenticateSuccess();
                                       });
    backend->OnAuthenticateFailure.Add(RETRY_LOGIN_FAILURE, *this, [this] { Retry_AuthenticateFailure(); });
    backend->Authenticate(backend->GetEmail(), backend->GetPassword());
}

void BackendFailureManager::Retry_AuthenticateSuccess() {
    if (BackendManager* backend = backendManager()) {
        // Only one of the two results comes, so both handlers go. The one left over would
        // otherwise answer a later login that has nothing to do with a retry.
        backend->OnAuthenticateSuccess.Remove(RETRY_LOGIN_SUCCESS);
        backend->OnAuthenticateFailure.Remove(RETRY_LOGIN_FAILURE);
    }
    OnRetrySuccess.Invoke();
}

void BackendFailureManager::Retry_AuthenticateFailure() {
    if (BackendManager* backend = backendManager()) {
        backend->OnAuthenticateSuccess.Remove(RETRY_LOGIN_SUCCESS);
        backend->OnAuthenticateFailure.Remove(RETRY_LOGIN_FAILURE);
    }
    // Neither retry event is invoked here, so the waiting calls stay registered and the player can
    // choose again.
    ShowPopup();
}

void BackendFailureManager::LogOut() {
    // The waiting calls are told first, while the kept values and the session still exist.
    OnRetryFailure.Invoke();
    HidePopup();
    // The kept login and upload values belong to the account leaving.
    if (BackendManager* backend = backendManager()) backend->ForgetKeptValues();
    if (SettingsManager* settings = settingsManager()) settings->LogOut();
}

}  // namespace jyr::managers
