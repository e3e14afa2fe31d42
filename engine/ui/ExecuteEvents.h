#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace eng {

// Sending one UI event to one object: every component of it that implements
// the handler and is enabled on an active object gets the call, in component
// order, synchronously. Nothing bubbles.
//
//     ExecuteEvents::Execute(target, data, &IPointerClickHandler::OnPointerClick);
class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const SceneObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* component = object.GetComponentAt(i);
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component) != nullptr) return true;
        }
        return false;
    }

    // The nearest object, from `object` up through its ancestors, that handles the event; or null.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* current = object; current != nullptr; current = current->Parent()) {
            if (CanHandle<Handler>(*current)) return current;
        }
        return nullptr;
    }

    // True when at least one handler was called.
    template <class Handler, class Param, class Data>
        requires std::is_base_of_v<Param, Data>
    static bool Execute(SceneObject* target, Data& data, void (Handler::*method)(Param&)) {
        if (target == nullptr) return false;
        // NOTE: the handlers are collected first, as weak handles, because a
        // handler may add, remove or destroy components, its own included.
        std::vector<std::pair<Ref<Component>, Handler*>> handlers;
        for (std::size_t i = 0; i < target->ComponentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            if (auto* handler = dynamic_cast<Handler*>(component)) handlers.emplace_back(component, handler);
        }
        bool handled = false;
        for (auto& [component, handler] : handlers) {
            if (!component || !component->IsActiveAndEnabled()) continue;
            (handler->*method)(data);
            handled = true;
        }
        return handled;
    }

    template <class Handler, class Param, class Data>
        requires std::is_base_of_v<Param, Data>
    static bool Execute(const Ref<SceneObject>& target, Data& data, void (Handler::*method)(Param&)) {
        return Execute(target.Get(), data, method);
    }

    // Sends the event to the nearest handler at or above `object`; that object, or null.
    template <class Handler, class Param, class Data>
        requires std::is_base_of_v<Param, Data>
    static SceneObject* ExecuteHierarchy(SceneObject* object, Data& data, void (Handler::*method)(Param&)) {
        SceneObject* target = GetEventHandler<Handler>(object);
        Execute(target, data, method);
        return target;
    }
};

}  // namespace eng
