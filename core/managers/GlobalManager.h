#pragma once

#include <functional>
#include <memory>

#include "core/managers/BaseManager.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Assets::Scripts::Backend {
class MarevoServices;
}

namespace jyr::managers {

// The registry of managers: a component on the persistent root object
// "MainRoot". The first read of Instance once "MainRoot" exists creates it,
// all 38 managers (in the order of ManagerList.h, which is the order they
// are constructed in) and the game-service component on the child "Backend".
// It forwards the engine's per-frame calls to the managers that need them and
// is the object on which the system's routines run.
class GlobalManager : public eng::Component {
public:
    static constexpr const char* BUILD_DATE = "2017-10-02";

    GlobalManager();
    ~GlobalManager() override;

    // The registry, created on first use; null while "MainRoot" does not
    // exist, and then nothing is created.
    static GlobalManager* Instance();
    // The object "Backend" under "MainRoot".
    static eng::SceneObject* backendGO();

    // Told of each manager right after its construction, for tests and tools.
    static inline std::function<void(const BaseManager&)> managerCreated;

    // Forgets the registry (and the observer above), so the next read of Instance creates a new one.
    // The objects themselves belong to the world; tests drop them with it.
    static void Reset();

    // One field per manager of ManagerList.h, named as its accessor.
#define MAREVO_MANAGER_FIELD(scope, Type, field) std::unique_ptr<MAREVO_MANAGER_TYPE(scope, Type)> field;
    MAREVO_MANAGERS(MAREVO_MANAGER_FIELD)
#undef MAREVO_MANAGER_FIELD

    // The game-service component on "Backend".
    eng::Ref<Assets::Scripts::Backend::MarevoServices> marevoServices;

    // The smoothed frame time in seconds: each frame moves it a tenth of the
    // way towards the frame's scaled time.
    float deltaTime = 0.0f;

    void InitManagers();
    void Initialize();
    void InitBackend();

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace jyr::managers
