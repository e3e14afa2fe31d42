#include "engine/anim/AnimationEventMethods.h"

#include <typeindex>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace eng {

namespace {

struct Entry {
    std::string name;
    std::type_index type;
    std::function<bool(Component&, const AnimationEvent&)> caller;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void AnimationEventMethods::InsertCaller(std::string name, const std::type_info& type, Caller caller) {
    // Registering the same method name for the same type again replaces it,
    // so a registration function may run twice.
    for (Entry& entry : Entries()) {
        if (entry.name == name && entry.type == std::type_index(type)) {
            entry.caller = std::move(caller);
            return;
        }
    }
    Entries().push_back(Entry{std::move(name), std::type_index(type), std::move(caller)});
}

std::size_t AnimationEventMethods::Invoke(SceneObject& object, const AnimationEvent& event) {
    // Copies, so a called method may register more methods.
    std::vector<Caller> named;
    for (const Entry& entry : Entries()) {
        if (entry.name == event.method) named.push_back(entry.caller);
    }
    if (named.empty()) return 0;
    // NOTE: a called method may add, remove or destroy components of the
    // object, so the components are taken first and each is checked for life
    // before its call.
    std::vector<Ref<Component>> components;
    components.reserve(object.ComponentCount());
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) components.emplace_back(object.GetComponentAt(i));
    std::size_t calls = 0;
    for (const Ref<Component>& handle : components) {
        for (const Caller& caller : named) {
            Component* component = handle.Get();
            if (component == nullptr) break;
            if (caller(*component, event)) {
                ++calls;
                break;
            }
        }
    }
    return calls;
}

bool AnimationEventMethods::Contains(std::string_view name) {
    for (const Entry& entry : Entries()) {
        if (entry.name == name) return true;
    }
    return false;
}

void AnimationEventMethods::Reset() { Entries().clear(); }

}  // namespace eng
