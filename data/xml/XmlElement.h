#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/runtime/Outcome.h"

namespace jyr::utils::xml {

// Every reading step returns an eng::Status: the first failure (a value that
// does not convert, an undeclared prefix, a malformed table) stops the walk and
// fails the whole file with its message; the loader logs it.

inline constexpr std::string_view XSI_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";

// The namespace declarations in force at one element. Only elements that
// declare something get a scope of their own; the others share their parent's.
struct NsScope {
    const NsScope* parent = nullptr;
    // Prefix ("" for the default namespace) and URI ("" undeclares the default).
    std::vector<std::pair<std::string_view, std::string_view>> declarations;

    // The URI bound to a prefix, or false when it is not declared.
    bool Resolve(std::string_view prefix, std::string_view& uri) const;
};

// An element with its name resolved: namespace URI and local name. Views
// point into the parsed document, which outlives every reading step.
struct XmlElement {
    pugi::xml_node node;
    const NsScope* scope = nullptr;
    std::string_view ns;
    std::string_view localName;
    // The name as written in the file, prefix included.
    std::string_view qualifiedName;

    std::string_view QualifiedName() const { return qualifiedName; }
    // The element's text (its character data, concatenated).
    std::string Text() const;
    // True when text comes before any child node: the parse keeps that run on the element, not as a child.
    bool HasEmbeddedText() const;
    // True when the element carries xsi:nil="true".
    bool IsNil() const;
    // The xsi:type attribute's value resolved to (namespace, local name); `present`
    // is false when there is none. Fails when the value's prefix is undeclared.
    eng::Status XsiType(std::string_view& typeNs, std::string_view& typeName, bool& present) const;
    // Position in the file for messages.
    std::string Where() const;
};

// Splits "p:name" into prefix and local name ("" prefix when unprefixed).
std::pair<std::string_view, std::string_view> SplitQName(std::string_view qname);

// An attribute without prefix that is not a namespace declaration: only these are record fields.
inline bool IsPlainAttribute(std::string_view name) {
    return name.find(':') == std::string_view::npos && name != "xmlns";
}

// Resolves an element within its parent's scope into `element`; `storage` holds
// the element's own declarations when it has some and must outlive `element`.
// Fails when the element's prefix is undeclared.
eng::Status ResolveElement(pugi::xml_node node, const NsScope* parentScope, NsScope& storage, XmlElement& element);

// How every data file is parsed. The first run of text of an element is kept
// on the element (see Text), which spares a node for each of the many short
// texts; everything else is pugixml's default.
inline constexpr unsigned int PARSE_OPTIONS = pugi::parse_default | pugi::parse_embed_pcdata;

// Calls f (which returns an eng::Status) for every child element, resolved,
// until one fails.
template <class F>
eng::Status ForEachChild(const XmlElement& parent, F&& f) {
    for (pugi::xml_node child = parent.node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        NsScope storage;
        XmlElement element;
        if (eng::Status resolved = ResolveElement(child, parent.scope, storage, element); !resolved) return resolved;
        if (eng::Status read = f(element); !read) return read;
    }
    return eng::Status::Success();
}

}  // namespace jyr::utils::xml
