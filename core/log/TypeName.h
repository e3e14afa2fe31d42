#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace jyr::utils {

// The simple name of a type: demangled, without its namespaces
// ("jyr::managers::MissionManager" gives "MissionManager").
std::string SimpleTypeName(const std::type_info& type);

// The simple name of an object's dynamic type; a pointer names what it points to.
template <class T>
std::string SimpleTypeNameOf(const T& object) {
    if constexpr (std::is_pointer_v<T>) {
        if (object == nullptr) return SimpleTypeName(typeid(std::remove_cv_t<std::remove_pointer_t<T>>));
        return SimpleTypeName(typeid(*object));
    } else {
        return SimpleTypeName(typeid(object));
    }
}

}  // namespace jyr::utils
