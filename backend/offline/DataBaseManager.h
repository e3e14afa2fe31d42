#pragma once

#include <memory>

#include "backend/offline/OfflineStore.h"
#include "engine/object/Component.h"

namespace Assets::Scripts::Backend {

// The offline store of the running game, as the one component that holds it:
// the file "marevo_mobile_database" in the persistent data folder, opened
// when the component wakes. A second one destroys its own object at once and
// the first stays.
class DataBaseManager : public eng::Component {
public:
    // The first live one; null before it wakes and after it is gone.
    static DataBaseManager* Instance();
    static void Reset();

    // Null only on a second instance, which is going away.
    OfflineStore* Store() { return store.get(); }

protected:
    void Awake() override;

private:
    std::unique_ptr<OfflineStore> store;
};

}  // namespace Assets::Scripts::Backend
