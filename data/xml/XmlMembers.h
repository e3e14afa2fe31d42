#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/model/Consts.h"
#include "data/model/List.h"
#include "data/xml/ValueConvert.h"
#include "data/xml/XmlElement.h"
#include "engine/runtime/Outcome.h"

namespace jyr::utils::xml {

// How a record is read from its element: each record type has one member
// table, `XmlMembers<R>`, that names its attributes and its child elements and
// says how each fills a field. A specialisation holds
//   itemName    the element name of the record as an item of a list;
//   attributes  (optional) an array of AttributeMember<R>;
//   elements    (optional) an array of ElementMember<R>;
//   Begin(R&)   (optional) what a record holds before its element is read.
// Names the table does not list are skipped, and so are child elements outside
// the data namespace.
template <class R>
struct XmlMembers;

template <class R>
struct AttributeMember {
    std::string_view name;
    eng::Status (*read)(std::string_view value, std::string_view name, const XmlElement& owner, R& record) = nullptr;
};

template <class R>
struct ElementMember {
    std::string_view name;
    eng::Status (*read)(const XmlElement& child, R& record) = nullptr;
};

template <class R>
eng::Status ReadMembers(const XmlElement& element, R& record);

namespace members {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<model::List<T>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

inline bool IsData(const XmlElement& element) { return element.ns == model::Consts::XML_NAMESPACE; }

template <class F>
eng::Status ForEachDataChild(const XmlElement& parent, F&& f) {
    return ForEachChild(parent, [&](const XmlElement& child) {
        if (!IsData(child)) return eng::Status::Success();
        return f(child);
    });
}

// A list wrapper: the list exists from here on (empty when the wrapper is),
// and a second wrapper of the same name adds to it. False for a nil wrapper,
// which leaves the list as it was.
template <class T>
bool OpenList(const XmlElement& wrapper, model::List<T>& list) {
    if (wrapper.IsNil()) return false;
    if (!list) list = model::NewList<T>();
    // Room for every child element at once, rather than growing item by item.
    std::size_t children = 0;
    for (pugi::xml_node child = wrapper.node.first_child(); child; child = child.next_sibling()) {
        children += child.type() == pugi::node_element ? 1 : 0;
    }
    list->reserve(list->size() + children);
    return true;
}

// One item of a list: a text ("string"), a number ("float") or a record (its item name).
inline eng::Status ReadListItem(const XmlElement& item, model::List<std::string>& list) {
    if (item.localName == "string") list->push_back(item.Text());
    return eng::Status::Success();
}

inline eng::Status ReadListItem(const XmlElement& item, model::List<float>& list) {
    if (item.localName != "float") return eng::Status::Success();
    float value = 0.0f;
    if (eng::Status read = ReadValue(item.Text(), "float", item, value); !read) return read;
    list->push_back(value);
    return eng::Status::Success();
}

template <class T>
eng::Status ReadListItem(const XmlElement& item, model::List<std::shared_ptr<T>>& list) {
    if (item.localName != XmlMembers<T>::itemName) return eng::Status::Success();
    auto record = std::make_shared<T>();
    if (eng::Status read = ReadMembers(item, *record); !read) return read;
    list->push_back(std::move(record));
    return eng::Status::Success();
}

template <class T>
eng::Status ReadList(const XmlElement& wrapper, model::List<T>& list) {
    if (!OpenList(wrapper, list)) return eng::Status::Success();
    return ForEachDataChild(wrapper, [&](const XmlElement& item) { return ReadListItem(item, list); });
}

// The field readers the tables point at, chosen by the field's type.

template <class R, auto Field>
eng::Status ReadAttribute(std::string_view value, std::string_view name, const XmlElement& owner, R& record) {
    return ReadValue(value, name, owner, record.*Field);
}

// A child element that holds a field: its text for a value, its items for a
// list, its members for a nested record (absent when the element is nil).
template <class R, auto Field>
eng::Status ReadElement(const XmlElement& child, R& record) {
    auto& field = record.*Field;
    using FieldType = std::remove_cvref_t<decltype(field)>;
    if constexpr (IsList<FieldType>::value) {
        return ReadList(child, field);
    } else if constexpr (IsShared<FieldType>::value) {
        if (child.IsNil()) return eng::Status::Success();
        auto nested = std::make_shared<typename FieldType::element_type>();
        if (eng::Status read = ReadMembers(child, *nested); !read) return read;
        field = std::move(nested);
        return eng::Status::Success();
    } else if constexpr (std::is_same_v<FieldType, std::string>) {
        field = child.Text();
        return eng::Status::Success();
    } else {
        return ReadValue(child.Text(), child.localName, child, field);
    }
}

// A child element whose name is the kind of a record added to a list field.
template <class R, auto Field, class Kind>
eng::Status AppendRecord(const XmlElement& child, R& record) {
    auto item = std::make_shared<Kind>();
    if (eng::Status read = ReadMembers(child, *item); !read) return read;
    (record.*Field)->push_back(std::move(item));
    return eng::Status::Success();
}

// A child element whose text is one more entry of a text list.
template <class R, auto Field>
eng::Status AppendText(const XmlElement& child, R& record) {
    (record.*Field)->push_back(child.Text());
    return eng::Status::Success();
}

template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> Join(const std::array<T, N>&... parts) {
    std::array<T, (N + ...)> joined{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), joined.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return joined;
}

}  // namespace members

// The entries of a member table for record R.
template <class R>
struct Members {
    using Attribute = AttributeMember<R>;
    using Element = ElementMember<R>;

    // An attribute whose value converts to the field's type.
    template <auto Field>
    static constexpr Attribute Value(std::string_view name) {
        return {name, &members::ReadAttribute<R, Field>};
    }
    // A child element holding the field: a value, a list or a nested record.
    template <auto Field>
    static constexpr Element Child(std::string_view name) {
        return {name, &members::ReadElement<R, Field>};
    }
    // A child element read as a new Kind and appended to the list field.
    template <auto Field, class Kind>
    static constexpr Element Append(std::string_view name) {
        return {name, &members::AppendRecord<R, Field, Kind>};
    }
    // A child element whose text is appended to the text list field.
    template <auto Field>
    static constexpr Element AppendText(std::string_view name) {
        return {name, &members::AppendText<R, Field>};
    }
};

template <class R>
eng::Status ReadMembers(const XmlElement& element, R& record) {
    using Table = XmlMembers<R>;
    if constexpr (requires { Table::Begin(record); }) Table::Begin(record);
    if constexpr (requires { Table::attributes; }) {
        for (pugi::xml_attribute a = element.node.first_attribute(); a; a = a.next_attribute()) {
            // One pass measures the name and looks for a prefix, which a library length and search would do twice.
            const char* raw = a.name();
            std::size_t length = 0;
            bool prefixed = false;
            for (; raw[length] != '\0'; ++length) prefixed = prefixed || raw[length] == ':';
            std::string_view name(raw, length);
            if (prefixed || name == "xmlns") continue;
            for (const AttributeMember<R>& member : Table::attributes) {
                if (member.name != name) continue;
                if (eng::Status read = member.read(a.value(), name, element, record); !read) return read;
                break;
            }
        }
    }
    if constexpr (requires { Table::elements; }) {
        return members::ForEachDataChild(element, [&](const XmlElement& child) {
            for (const ElementMember<R>& member : Table::elements) {
                if (member.name == child.localName) return member.read(child, record);
            }
            return eng::Status::Success();
        });
    }
    return eng::Status::Success();
}

}  // namespace jyr::utils::xml
