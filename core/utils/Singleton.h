#pragma once

#include <mutex>
#include <vector>

#include "core/log/TypeName.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Find.h"

namespace Libs::Engine {

// What a self-creating singleton component does when it is created and when it ends.
class IManager {
public:
    virtual ~IManager() = default;
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
};

// A component of type T that exists once: Instance finds the one in the
// loaded scenes or creates it on an object named after T, kept across scene
// loads. Once one has been destroyed the application counts as quitting and
// Instance answers null from then on, so nothing is created during teardown.
//
//     class Jukebox : public Libs::Engine::Singleton<Jukebox> { ... };
template <class T>
class Singleton : public eng::Component, public IManager {
public:
    static T* Instance();

    void Startup() override {}
    void Shutdown() override {}

    // Forgets the instance and the quitting mark.
    static void Reset() {
        _instance.Reset();
        _applicationIsQuitting = false;
    }

protected:
    void OnDestroy() override { _applicationIsQuitting = true; }

private:
    static inline eng::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool _applicationIsQuitting = false;
};

template <class T>
T* Singleton<T>::Instance() {
    if (_applicationIsQuitting) return nullptr;
    std::lock_guard<std::mutex> guard(_lock);
    if (_instance.Get() == nullptr) {
        std::vector<T*> existing = eng::FindObjectsOfType<T>();
        if (!existing.empty()) _instance = existing.front();
        if (_instance.Get() == nullptr && existing.size() < 2 && eng::Runtime::Current() != nullptr) {
            eng::SceneObject& object = eng::CreateObject(jyr::utils::SimpleTypeName(typeid(T)));
            T& created = object.AddComponent<T>();
            _instance = &created;
            created.Startup();
            object.MarkPersistent();
        }
    }
    return _instance.Get();
}

}  // namespace Libs::Engine
