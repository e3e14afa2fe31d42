#pragma once

#include <string>
#include <typeinfo>

namespace eng {

// The readable C++ name of a type ("game::ScoreView"), for messages.
std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string ReadableTypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace eng
