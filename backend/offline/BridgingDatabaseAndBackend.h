#pragma once

#include <string>

#include "engine/object/Component.h"

namespace Assets::Scripts::Backend {

class OfflineStore;

// The door of the service facade and the download view to the offline store.
// Every operation forwards at once to the store of DataBaseManager; without
// one, reads answer "" and writes do nothing. One instance: a second destroys
// its own object when it wakes.
class BridgingDatabaseAndBackend : public eng::Component {
public:
    static BridgingDatabaseAndBackend* Instance();
    static void Reset();

    // For the current user (the preference "VANDREL_UID").
    void updateProfileLastLogin(const std::string& lastLogin);
    void updateDataPosted(const std::string& mark);
    void handleDataBaseOperations(const std::string& table, const std::string& value);
    void handleDataBaseOperationsWithLastUpdate(const std::string& table, const std::string& value,
                                                const std::string& lastUpdate, const std::string& dataPosted);
    std::string handleDataFetchingBaseOperations(const std::string& table);

    void handleDataBaseOperations(const std::string& table, const std::string& answer, const std::string& userId,
                                  const std::string& username, const std::string& password,
                                  const std::string& lastLogin);
    std::string handleDataFetchingBaseOperations(const std::string& table, const std::string& username,
                                                 const std::string& password);

    // The same for an account named by its user id, for the callers that know
    // which account they act for (a login in progress, an upload of a logged-in
    // account) and must not depend on the preference being written yet.
    void UpdateLastLoginOf(const std::string& userId, const std::string& lastLogin);
    void UpdateDataPostedOf(const std::string& userId, const std::string& mark);
    std::string FetchDataPostedOf(const std::string& userId);
    void InsertFor(const std::string& userId, const std::string& table, const std::string& value);
    void InsertWithLastUpdateFor(const std::string& userId, const std::string& table, const std::string& value,
                                 const std::string& lastUpdate, const std::string& dataPosted);
    std::string FetchFor(const std::string& userId, const std::string& table);
    void KeepOfflineGameUpload(const std::string& userId, const std::string& content, const std::string& answer,
                               const std::string& lastUpdate);

protected:
    void Awake() override;

private:
    static OfflineStore* Store();
};

}  // namespace Assets::Scripts::Backend
