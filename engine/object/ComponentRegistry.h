#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <pugixml.hpp>

#include "engine/object/FieldTraits.h"

namespace eng {

class Component;
class SceneObject;

// One serialized field of a component type: how to read it from a file, how
// to copy it to a clone and, for the kinds that can be, how to write it back
// into a file (null otherwise).
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const pugi::xml_node&, FieldReadContext&)> read;
    std::function<void(const Component&, Component&, const CopyContext&)> copy;
    std::function<void(const Component&, pugi::xml_node&, FieldWriteContext&)> write;
};

// A registered component type: its name in files, a factory that adds a
// default-constructed one to an object, and its serialized fields.
struct ComponentType {
    std::string name;
    std::type_index typeIndex = typeid(void);
    std::function<Component&(SceneObject&)> addTo;
    std::vector<FieldInfo> fields;

    const FieldInfo* FindField(std::string_view fieldName) const;
};

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType* type) : type(type) {}

    // Declares a serialized field. The member may belong to a base class of T.
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    ComponentTypeBuilder& Field(std::string name, F C::*member) {
        if (type == nullptr) return *this;
        FieldInfo info{std::move(name),
                       [member](Component& component, const pugi::xml_node& node, FieldReadContext& context) {
                           FieldTraits<F>::Read(node, static_cast<T&>(component).*member, context);
                       },
                       [member](const Component& from, Component& to, const CopyContext& context) {
                           FieldTraits<F>::Copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member,
                                                context);
                       },
                       nullptr};
        if constexpr (WritableField<F>) {
            info.write = [member](const Component& component, pugi::xml_node& node, FieldWriteContext& context) {
                FieldTraits<F>::Write(static_cast<const T&>(component).*member, node, context);
            };
        }
        type->fields.push_back(std::move(info));
        return *this;
    }

private:
    ComponentType* type;
};

// Component types by name, so scene and template files can create them and
// copies can clone them.
//
// Registration is explicit: every library offers a function that registers its
// types (RegisterXxxComponents), called once by the program or the test
// fixture at start. Nothing relies on static initialisers, which a static
// library's unused object files would silently drop.
class ComponentRegistry {
public:
    // Registering a name again for the same type starts its field list anew
    // (so a registration function may run twice); the same name for another
    // type is refused with a logged error.
    template <class T>
    static ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "a registered component needs a default constructor");
        ComponentType* type = Insert(std::move(name), typeid(T), [](SceneObject& object) -> Component& {
            return object.AddComponent<T>();
        });
        return ComponentTypeBuilder<T>(type);
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    template <class T>
    static const ComponentType* Find() {
        return Find(typeid(T));
    }
    static std::size_t Count();
    static void Reset();

private:
    static ComponentType* Insert(std::string name, const std::type_info& type,
                                 std::function<Component&(SceneObject&)> addTo);
};

}  // namespace eng
