/*
 * Gives the game one entry point to the offline store. Methods without a user id mostly take the
 * current one from OfflineStore and pass it to the variants that name a user. Those variants ask
 * DataBaseManager for the store on each call. Without a store, writes do nothing and reads return
 * an empty string. The first component to wake becomes the instance, and a later one destroys its
 * own object while the first still exists.
 */
#include "backend/offline/BridgingDatabaseAndBackend.h"

#include "backend/offline/DataBaseManager.h"
#include "backend/offline/OfflineStore.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace Assets::Scripts::Backend {

namespace {
eng::Ref<BridgingDatabaseAndBackend>& InstanceRef() {
    static eng::Ref<BridgingDatabaseAndBackend> instance;
    return instance;
}
}  // namespace

BridgingDatabaseAndBackend* BridgingDatabaseAndBackend::Instance() { return InstanceRef().Get(); }

// Only forgets the instance; the component itself is not destroyed, and the next one to wake takes
// its place.
void BridgingDatabaseAndBackend::Reset() { InstanceRef().Reset(); }

void BridgingDatabaseAndBackend::Awake() {
    // The second test lets the instance itself pass if it is already registered; only a different
    // component is turned away.
    if (InstanceRef().Get() != nullptr && InstanceRef().Get() != this) {
        eng::Destroy(Object());
        // Without this return the reference would move to the component whose object is being
        // destroyed.
        return;
    }
    InstanceRef() = this;
}

// Looked up anew instead of being kept in a field, so a manager that appears later or goes away is
// noticed. The result is null without a manager, so callers test it first.
OfflineStore* BridgingDatabaseAndBackend::Store() {
    DataBaseManager* manager = DataBaseManager::Instance();
    return manager ? manager->Store() : nullptr;
}

void BridgingDatabaseAndBackend::updateProfileLastLogin(const std::string& lastLogin) {
    // The user id is read at the moment of the call. Work that finishes after a change of user
    // should use the variant that takes an id, or it lands on the new user.
    UpdateLastLoginOf(OfflineStore::CurrentUserId(), lastLogin);
}

void BridgingDatabaseAndBackend::updateDataPosted(const std::string& mark) {
    UpdateDataPostedOf(OfflineStore::CurrentUserId(), mark);
}

void BridgingDatabaseAndBackend::handleDataBaseOperations(const std::string& table, const std::string& value) {
    InsertFor(OfflineStore::CurrentUserId(), table, value);
}

void BridgingDatabaseAndBackend::handleDataBaseOperationsWithLastUpdate(const std::string& table,
                                                                        const std::string& value,
                                                                        const std::string& lastUpdate,
                                                                        const std::string& dataPosted) {
    InsertWithLastUpdateFor(OfflineStore::CurrentUserId(), table, value, lastUpdate, dataPosted);
}

std::string BridgingDatabaseAndBackend::handleDataFetchingBaseOperations(const std::string& table) {
    return FetchFor(OfflineStore::CurrentUserId(), table);
}

// Unlike the two-argument overload, this one takes the user from its arguments and does not ask
// for the current id. The number of arguments alone picks the overload.
void BridgingDatabaseAndBackend::handleDataBaseOperations(const std::string& table, const std::string& answer,
                                                          const std::string& userId, const std::string& username,
                                                          const std::string& password, const std::string& lastLogin) {
    if (OfflineStore* store = Store()) store->handleInsertion(table, answer, userId, username, password, lastLogin);
}

std::string BridgingDatabaseAndBackend::handleDataFetchingBaseOperations(const std::string& table,
                                                                         const std::string& username,
                                                                         const std::string& password) {
    OfflineStore* store = Store();
    // An empty result can also mean that there is no store, so it does not prove that the table
    // has no data for this user.
    return store ? store->handleFetchingFromDB(table, username, password) : std::string();
}

void BridgingDatabaseAndBackend::UpdateLastLoginOf(const std::string& userId, const std::string& lastLogin) {
    if (OfflineStore* store = Store()) store->updateLastLogin(userId, lastLogin);
}

void BridgingDatabaseAndBackend::UpdateDataPostedOf(const std::string& userId, const std::string& mark) {
    if (OfflineStore* store = Store()) store->updateDataPosted(userId, mark);
}

std::string BridgingDatabaseAndBackend::FetchDataPostedOf(const std::string& userId) {
    OfflineStore* store = Store();
    return store ? store->fetchSetGameDataForDataPosted(userId) : std::string();
}

void BridgingDatabaseAndBackend::InsertFor(const std::string& userId, const std::string& table,
                                           const std::string& value) {
    // The user id comes first in this class but last in the store's call. All three are strings,
    // so a swapped pair would still compile.
    if (OfflineStore* store = Store()) store->InsertForUser(table, value, userId);
}

void BridgingDatabaseAndBackend::InsertWithLastUpdateFor(const std::string& userId, const std::string& table,
                                                         const std::string& value, const std::string& lastUpdate,
                                                         const std::string& dataPosted) {
    // The same reordering as in InsertFor: the id moves from first to last, and the other four
    // keep their order.
    if (OfflineStore* store = Store()) store->InsertWithLastUpdateForUser(table, value, lastUpdate, dataPosted, userId);
}

std::string BridgingDatabaseAndBackend::FetchFor(const std::string& userId, const std::string& table) {
    OfflineStore* store = Store();
    return store ? store->FetchForUser(table, userId) : std::string();
}

void BridgingDatabaseAndBackend::KeepOfflineGameUpload(const std::string& userId, const std::string& content,
                                                       const std::string& answer, const std::string& lastUpdate) {
    // Here the store takes the id first, so the arguments pass through in unchanged order.
    if (OfflineStore* store = Store()) store->KeepOfflineGameUpload(userId, content, answer, lastUpdate);
}

}  // namespace Assets::Scripts::Backend
