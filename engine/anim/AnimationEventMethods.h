#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/AnimatorController.h"

namespace eng {

class Component;
class SceneObject;

// The methods a controller's timed events may call, by name. A component
// type registers each method an event names, in its library's registration
// function:
//
//     eng::AnimationEventMethods::Register("StartEmitting", &AnimationHelpers::StartEmitting);
//
// A method takes nothing, an int, a float or a string; the event passes its
// parameter of that kind (the file's int, float or string, or the kind's
// default). When an event fires, every component of the animator's object
// that is of a type (or derives from a type) registered under the event's
// name gets the call, in component order, once each.
class AnimationEventMethods {
public:
    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Insert<T>(std::move(name), [method](T& target, const AnimationEvent&) { (target.*method)(); });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(int)) {
        Insert<T>(std::move(name), [method](T& target, const AnimationEvent& event) { (target.*method)(event.intParameter); });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(float)) {
        Insert<T>(std::move(name),
                  [method](T& target, const AnimationEvent& event) { (target.*method)(event.floatParameter); });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(const std::string&)) {
        Insert<T>(std::move(name),
                  [method](T& target, const AnimationEvent& event) { (target.*method)(event.stringParameter); });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(std::string)) {
        Insert<T>(std::move(name),
                  [method](T& target, const AnimationEvent& event) { (target.*method)(event.stringParameter); });
    }

    // Calls the event's method on the object's components; answers how many
    // calls were made (0: the event has no receiver).
    static std::size_t Invoke(SceneObject& object, const AnimationEvent& event);
    static bool Contains(std::string_view name);
    static void Reset();

private:
    // Calls the method when the component is a T; false otherwise.
    using Caller = std::function<bool(Component&, const AnimationEvent&)>;

    template <class T, class Call>
    static void Insert(std::string name, Call call) {
        static_assert(std::is_base_of_v<Component, T>, "event methods belong to components");
        InsertCaller(std::move(name), typeid(T), [call](Component& component, const AnimationEvent& event) {
            T* target = dynamic_cast<T*>(&component);
            if (target == nullptr) return false;
            call(*target, event);
            return true;
        });
    }
    static void InsertCaller(std::string name, const std::type_info& type, Caller caller);
};

}  // namespace eng
