#pragma once

#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <pugixml.hpp>

#include "engine/object/Color.h"
#include "engine/object/FieldContext.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

// How each kind of serialized field is read from a file and copied to a
// clone. A field's value is the text of its element:
//
//   <field name="speed">2.5</field>              numbers (C locale)
//   <field name="visible">true</field>           bool: true/false/1/0
//   <field name="offset">1 2 0</field>           vectors: blank-separated
//   <field name="tint">1 0.5 0 1</field>         colour r g b [a]
//   <field name="target">Canvas/Button</field>   reference: a path from the
//                                                file's top (empty = none)
//   <field name="items"><item>a</item><item>b</item></field>    lists
//
// A new field type is supported by adding a FieldTraits<T> with Read and Copy,
// and Write when scene files holding it are to be written back.
namespace eng {

template <class T>
struct FieldTraits;

// A field type whose values can be written back into a file.
template <class T>
concept WritableField = requires(const T& value, pugi::xml_node& node, FieldWriteContext& context) {
    FieldTraits<T>::Write(value, node, context);
};

namespace detail {

inline std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

inline std::vector<std::string_view> SplitBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (begin < text.size()) {
        begin = text.find_first_not_of(" \t\r\n,", begin);
        if (begin == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t\r\n,", begin);
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return parts;
}

inline bool ParseFloats(std::string_view text, float* out, std::size_t minCount, std::size_t maxCount) {
    const auto parts = SplitBlanks(text);
    if (parts.size() < minCount || parts.size() > maxCount) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!ParseNumber(parts[i], out[i])) return false;
    }
    return true;
}

inline std::string_view TextOf(const pugi::xml_node& node) { return node.text().get(); }

// The shortest text that reads back as the same number, whatever the locale.
template <class Number>
std::string FormatNumber(Number value) {
    // Minus zero reads back equal to zero; it is written as the zero it means.
    if constexpr (std::is_floating_point_v<Number>) {
        if (value == 0) return "0";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

inline std::string FormatFloats(const float* values, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ' ';
        text += FormatNumber(values[i]);
    }
    return text;
}

}  // namespace detail

template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
struct FieldTraits<T> {
    static void Read(const pugi::xml_node& node, T& out, FieldReadContext& context) {
        if (!detail::ParseNumber(detail::TextOf(node), out)) {
            context.Fail("'" + std::string(detail::TextOf(node)) + "' is not a number of the expected kind");
        }
    }
    static void Write(const T& value, pugi::xml_node& node, FieldWriteContext&) {
        node.text().set(detail::FormatNumber(value).c_str());
    }
    static void Copy(const T& from, T& to, const CopyContext&) { to = from; }
};

template <class T>
    requires std::is_enum_v<T>
struct FieldTraits<T> {
    static void Read(const pugi::xml_node& node, T& out, FieldReadContext& context) {
        std::underlying_type_t<T> value{};
        if (!detail::ParseNumber(detail::TextOf(node), value)) {
            context.Fail("'" + std::string(detail::TextOf(node)) + "' is not an enumeration number");
            return;
        }
        out = static_cast<T>(value);
    }
    static void Write(const T& value, pugi::xml_node& node, FieldWriteContext&) {
        node.text().set(detail::FormatNumber(static_cast<std::underlying_type_t<T>>(value)).c_str());
    }
    static void Copy(const T& from, T& to, const CopyContext&) { to = from; }
};

template <>
struct FieldTraits<bool> {
    static void Read(const pugi::xml_node& node, bool& out, FieldReadContext& context) {
        const std::string_view text = detail::Trimmed(detail::TextOf(node));
        if (text == "true" || text == "1") {
            out = true;
        } else if (text == "false" || text == "0") {
            out = false;
        } else {
            context.Fail("'" + std::string(text) + "' is not a bool (true, false, 1 or 0)");
        }
    }
    static void Write(const bool& value, pugi::xml_node& node, FieldWriteContext&) {
        node.text().set(value ? "true" : "false");
    }
    static void Copy(const bool& from, bool& to, const CopyContext&) { to = from; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const pugi::xml_node& node, std::string& out, FieldReadContext&) { out = detail::TextOf(node); }
    static void Write(const std::string& value, pugi::xml_node& node, FieldWriteContext&) {
        node.text().set(value.c_str());
    }
    static void Copy(const std::string& from, std::string& to, const CopyContext&) { to = from; }
};

template <int N>
struct FloatVectorTraits {
    template <class V>
    static void Read(const pugi::xml_node& node, V& out, FieldReadContext& context) {
        float values[N] = {};
        if (!detail::ParseFloats(detail::TextOf(node), values, N, N)) {
            context.Fail("'" + std::string(detail::TextOf(node)) + "' is not " + std::to_string(N) + " numbers");
            return;
        }
        for (int i = 0; i < N; ++i) out[i] = values[i];
    }
    template <class V>
    static void Write(const V& value, pugi::xml_node& node, FieldWriteContext&) {
        float values[N] = {};
        for (int i = 0; i < N; ++i) values[i] = value[i];
        node.text().set(detail::FormatFloats(values, N).c_str());
    }
    template <class V>
    static void Copy(const V& from, V& to, const CopyContext&) {
        to = from;
    }
};

template <>
struct FieldTraits<glm::vec2> : FloatVectorTraits<2> {};
template <>
struct FieldTraits<glm::vec3> : FloatVectorTraits<3> {};
template <>
struct FieldTraits<glm::vec4> : FloatVectorTraits<4> {};

template <>
struct FieldTraits<Color> {
    static void Read(const pugi::xml_node& node, Color& out, FieldReadContext& context) {
        float values[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        if (!detail::ParseFloats(detail::TextOf(node), values, 3, 4)) {
            context.Fail("'" + std::string(detail::TextOf(node)) + "' is not a colour (r g b or r g b a)");
            return;
        }
        out = Color{values[0], values[1], values[2], values[3]};
    }
    static void Write(const Color& value, pugi::xml_node& node, FieldWriteContext&) {
        const float values[4] = {value.r, value.g, value.b, value.a};
        node.text().set(detail::FormatFloats(values, 4).c_str());
    }
    static void Copy(const Color& from, Color& to, const CopyContext&) { to = from; }
};

// References to objects or to components: written as a path in the file,
// filled once the whole tree is built; in a copy, remapped into the copy when
// the target lies inside the copied subtree.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const pugi::xml_node& node, Ref<T>& out, FieldReadContext& context) {
        const std::string path(detail::Trimmed(detail::TextOf(node)));
        out.Reset();
        if (path.empty()) return;
        Ref<T>* slot = &out;
        context.Defer([slot, path](ReferenceResolver& resolver) {
            SceneObject* object = resolver.ResolveObject(path);
            if (object == nullptr) {
                resolver.Fail("reference '" + path + "' names no object of the file");
                return;
            }
            if constexpr (std::is_same_v<T, SceneObject>) {
                *slot = Ref<T>(object);
            } else {
                T* component = object->GetComponent<T>();
                if (component == nullptr) {
                    resolver.Fail("reference '" + path + "' names an object without a " + ReadableTypeName<T>());
                    return;
                }
                *slot = Ref<T>(component);
            }
        });
    }
    // A reference is written as the path of its object inside the written
    // tree; one that points outside it cannot be written.
    static void Write(const Ref<T>& value, pugi::xml_node& node, FieldWriteContext& context) {
        const T* target = value.Get();
        if (target == nullptr) return;
        const SceneObject* object = nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            object = target;
        } else {
            object = &target->Object();
        }
        const std::string path = context.PathOfObject(*object);
        if (path.empty()) {
            context.Fail("it refers to '" + object->GetFullPath() + "', outside the written objects");
            return;
        }
        node.text().set(path.c_str());
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyContext& context) {
        T* target = from.Get();
        if (target == nullptr) {
            to.Reset();
            return;
        }
        Tracked* copy = context.CopyOf(target);
        to = copy != nullptr ? Ref<T>(static_cast<T*>(copy)) : from;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const pugi::xml_node& node, std::vector<T>& out, FieldReadContext& context) {
        std::size_t count = 0;
        for (pugi::xml_node item = node.child("item"); item; item = item.next_sibling("item")) ++count;
        // NOTE: sized once, before any item is read, because reference items
        // keep the address of their slot until the tree is complete.
        out.assign(count, T{});
        std::size_t index = 0;
        for (pugi::xml_node item = node.child("item"); item; item = item.next_sibling("item")) {
            FieldTraits<T>::Read(item, out[index++], context);
            if (context.Failed()) return;
        }
    }
    static void Write(const std::vector<T>& value, pugi::xml_node& node, FieldWriteContext& context)
        requires WritableField<T>
    {
        for (const T& element : value) {
            pugi::xml_node item = node.append_child("item");
            FieldTraits<T>::Write(element, item, context);
            if (context.Failed()) return;
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyContext& context) {
        to.assign(from.size(), T{});
        for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(from[i], to[i], context);
    }
};

}  // namespace eng
