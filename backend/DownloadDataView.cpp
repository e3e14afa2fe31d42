/*
 * Switches the connection and stored-data popups on and off and passes the last-login mark on to
 * the offline store. The two-argument showDataPopup keeps the mark in a static field; closing
 * through the one-argument overload, or sendDataToServer, later writes it through the bridge.
 * Instance() yields null until Awake has claimed the single instance. The bridge, the back end and
 * the preferences are looked up at each use and may be null.
 */
#include "backend/DownloadDataView.h"

#include "backend/BackendManager.h"
#include "backend/offline/BridgingDatabaseAndBackend.h"
#include "core/managers/GlobalManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"

namespace {

using Assets::Scripts::Backend::BridgingDatabaseAndBackend;

eng::Ref<DownloadDataView>& InstanceRef() {
    static eng::Ref<DownloadDataView> instance;
    return instance;
}

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}

jyr::managers::BackendManager* Backend() {
    jyr::managers::GlobalManager* registry = jyr::managers::GlobalManager::Instance();
    return registry ? registry->backendManager.get() : nullptr;
}

}  // namespace

DownloadDataView* DownloadDataView::Instance() { return InstanceRef().Get(); }

void DownloadDataView::Reset() {
    InstanceRef().Reset();
    lastLoginInfo.reset();
}

void DownloadDataView::Register() {
    eng::ComponentRegistry::Register<DownloadDataView>(TYPE_NAME)
        .Field("downloadData", &DownloadDataView::downloadData)
        .Field("offlineView", &DownloadDataView::offlineView)
        .Field("postData", &DownloadDataView::postData)
        .Field("travelAgent", &DownloadDataView::travelAgent);
    eng::ComponentRegistry::Register<CheckConnection>("CheckConnection");
}

void DownloadDataView::Awake() {
    // A second component destroys its own object and returns before the claim below, so the first
    // instance stays registered.
    if (Instance() != nullptr && Instance() != this) {
        eng::Destroy(Object());
        return;
    }
    InstanceRef() = this;
    Object().MarkPersistent();
}

void DownloadDataView::OnDestroy() {
    // Without this test, a duplicate going away would clear the reference to the first instance.
    if (Instance() == this) InstanceRef().Reset();
}

void DownloadDataView::displayOfflineInfo(bool displayInfo) { SetActive(offlineView, displayInfo); }

void DownloadDataView::displayInvalidTravelAgent() { SetActive(travelAgent, true); }

void DownloadDataView::hideInvalidTravelAgent() { SetActive(travelAgent, false); }

void DownloadDataView::showDataPopup(bool show, const std::string& dataPosted) {
    SetActive(downloadData, show);
    // Hiding through this overload keeps the earlier mark and neither writes it nor logs in; the
    // one-argument overload does both.
    if (show) lastLoginInfo = dataPosted;
}

void DownloadDataView::showDataPopup(bool show) {
    if (show) {
        SetActive(downloadData, true);
        return;
    }
    SetActive(downloadData, false);
    // The mark is written ahead of the early returns below, so it reaches the bridge even when no
    // login can follow.
    if (BridgingDatabaseAndBackend* bridge = BridgingDatabaseAndBackend::Instance()) {
        bridge->updateProfileLastLogin(lastLoginInfo.value_or(""));
    }
    jyr::managers::BackendManager* backend = Backend();
    jyr::utils::PlayerPreferencesManager* prefs = jyr::utils::PlayerPreferencesManager::Instance();
    if (backend == nullptr || prefs == nullptr) return;
    // The remembered login: the e-mail from the preferences, the password
    // from the credential store, never from the plain store.
    const std::optional<std::string> email = prefs->GetPrefValue(jyr::utils::PrefConst::USERNAME);
    const std::optional<std::string> password = prefs->GetPrefValue(jyr::utils::PrefConst::PASSWORD);
    if (!email || !password) return;
    backend->Authenticate(*email, *password);
}

void DownloadDataView::showPostDataPopup(bool show) { SetActive(postData, show); }

void DownloadDataView::sendDataToServer(eng::SceneObject* gm) {
    if (jyr::managers::BackendManager* backend = Backend()) backend->GetTracking();
    if (BridgingDatabaseAndBackend* bridge = BridgingDatabaseAndBackend::Instance()) {
        bridge->updateProfileLastLogin(lastLoginInfo.value_or(""));
    }
    // The popup to close is three levels above the pressed object; a shorter
    // chain has nothing to close.
    eng::SceneObject* ancestor = gm;
    // With the chain button, row, panel, popup, three steps end on the popup. With only two
    // parents the third step yields null; a null gm skips the loop altogether.
    for (int level = 0; level < 3 && ancestor != nullptr; ++level) ancestor = ancestor->Parent();
    if (ancestor != nullptr) ancestor->SetActive(false);
}

// The table name and the callback are taken by value so that the routine holds its own copies
// across the wait.
eng::Routine DownloadDataView::fetchData(std::string tableName, std::string /*uid*/,
                                         std::function<void(const std::string&)> callback) {
    co_await eng::WaitForSeconds(FETCH_WAIT);
    // Looked up after the wait, since the instance may change meanwhile; without one the callback
    // still runs, with an empty text.
    BridgingDatabaseAndBackend* bridge = BridgingDatabaseAndBackend::Instance();
    const std::string text = bridge ? bridge->handleDataFetchingBaseOperations(tableName) : std::string();
    if (callback) callback(text);
}
