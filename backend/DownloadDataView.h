#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace eng {
class SceneObject;
}

// What the player must know about the connection and the stored data: the
// offline-mode notice, the download-data and post-data popups, and the notice
// that the account's travel agent is not validated. The scenes place it and
// set its four objects; the first one created is the only instance and lives
// across scene loads, a later one destroys its own object.
class DownloadDataView : public eng::Component {
public:
    static inline const char* TYPE_NAME = "DownloadDataView";
    // How long fetchData waits before it reads the store, so that a write
    // scheduled in the same frame lands first.
    static constexpr double FETCH_WAIT = 0.3;

    eng::Ref<eng::SceneObject> downloadData;
    eng::Ref<eng::SceneObject> offlineView;
    eng::Ref<eng::SceneObject> postData;
    eng::Ref<eng::SceneObject> travelAgent;
    // The last-login mark the popups hand over to the store; none until showDataPopup receives one.
    static inline std::optional<std::string> lastLoginInfo;

    static DownloadDataView* Instance();

    void displayOfflineInfo(bool displayInfo);
    void displayInvalidTravelAgent();
    void hideInvalidTravelAgent();
    void showDataPopup(bool show, const std::string& dataPosted);
    // Closing it writes the last-login mark and logs in again with the remembered login.
    void showDataPopup(bool show);
    void showPostDataPopup(bool show);
    void sendDataToServer(eng::SceneObject* gm);
    eng::Routine fetchData(std::string tableName, std::string uid, std::function<void(const std::string&)> callback);

    static void Register();
    // Forgets the instance and the mark, for tests.
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A component without behaviour that scenes may hold.
class CheckConnection : public eng::Component {};
