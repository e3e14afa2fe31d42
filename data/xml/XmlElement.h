#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace jyr::utils::xml {

// A data file that does not read as its record: the loader turns it into a
// logged error and a null result, so it never leaves the loader.
class DataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
    // The xsi:type attribute's value resolved to (namespace, local name); false when absent.
    bool XsiType(std::string_view& typeNs, std::string_view& typeName) const;
    // Position in the file for messages.
    std::string Where() const;
};

// Splits "p:name" into prefix and local name ("" prefix when unprefixed).
std::pair<std::string_view, std::string_view> SplitQName(std::string_view qname);

// An attribute without prefix that is not a namespace declaration: only these are record fields.
inline bool IsPlainAttribute(std::string_view name) {
    return name.find(':') == std::string_view::npos && name != "xmlns";
}

// Resolves an element within its parent's scope; `storage` holds the element's
// own declarations when it has some and must outlive the returned element.
XmlElement ResolveElement(pugi::xml_node node, const NsScope* parentScope, NsScope& storage);

// How every data file is parsed. The first run of text of an element is kept
// on the element (see Text), which spares a node for each of the many short
// texts; everything else is pugixml's default.
inline constexpr unsigned int PARSE_OPTIONS = pugi::parse_default | pugi::parse_embed_pcdata;

// Calls f for every child element, resolved.
template <class F>
void ForEachChild(const XmlElement& parent, F&& f) {
    for (pugi::xml_node child = parent.node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        NsScope storage;
        XmlElement element = ResolveElement(child, parent.scope, storage);
        f(element);
    }
}

}  // namespace jyr::utils::xml
