/*
 * Keeps the first component that wakes in one function-local reference, through which the rest of
 * the program reaches its store.
 */
#include "backend/offline/DataBaseManager.h"

#include "engine/object/Lifetime.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Paths.h"

namespace Assets::Scripts::Backend {

namespace {
eng::Ref<DataBaseManager>& InstanceRef() {
    static eng::Ref<DataBaseManager> instance;
    return instance;
}
}  // namespace

DataBaseManager* DataBaseManager::Instance() { return InstanceRef().Get(); }

void DataBaseManager::Reset() { InstanceRef().Reset(); }

void DataBaseManager::Awake() {
    // The second test spares the registered component if it wakes again; it then goes on and opens
    // a new store.
    if (InstanceRef().Get() != nullptr && InstanceRef().Get() != this) {
        eng::Destroy(Object());
        return;
    }
    InstanceRef() = this;
    store = std::make_unique<OfflineStore>(eng::Paths::PersistentDataPath() / OfflineStore::FILE_NAME);
}

}  // namespace Assets::Scripts::Backend
