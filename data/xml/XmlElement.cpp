/*
 * Adds namespace handling and text access on top of the pugixml tree. ResolveElement collects the
 * declarations of an element, links them to the scope of its parent and looks up the element's
 * prefix; IsNil and XsiType later use the same chain of scopes for attributes. Scopes and elements
 * hold pointers and views rather than copies, so a parent scope and the document must outlive
 * whatever is resolved from them. Elements are therefore resolved from the root downward.
 */
#include "data/xml/XmlElement.h"

#include <cstring>

namespace jyr::utils::xml {

namespace {

constexpr std::string_view XML_PREFIX_NAMESPACE = "http://www.w3.org/XML/1998/namespace";

}  // namespace

// Walks from the innermost scope outward, so the nearest declaration of a prefix hides those
// further out. `uri` is written only when the answer is true.
bool NsScope::Resolve(std::string_view prefix, std::string_view& uri) const {
    for (const NsScope* scope = this; scope != nullptr; scope = scope->parent) {
        for (const auto& [declared, value] : scope->declarations) {
            if (declared == prefix) {
                uri = value;
                return true;
            }
        }
    }
    // An undeclared default namespace is no error: the name simply belongs to no namespace.
    if (prefix.empty()) {
        uri = {};
        return true;
    }
    // The prefix "xml" is bound by the XML namespaces standard and needs no declaration.
    if (prefix == "xml") {
        uri = XML_PREFIX_NAMESPACE;
        return true;
    }
    return false;
}

std::pair<std::string_view, std::string_view> SplitQName(std::string_view qname) {
    std::size_t colon = qname.find(':');
    // Only the first colon splits: "a:b:c" gives "a" and "b:c".
    if (colon == std::string_view::npos) return {{}, qname};
    return {qname.substr(0, colon), qname.substr(colon + 1)};
}

eng::Status ResolveElement(pugi::xml_node node, const NsScope* parentScope, NsScope& storage, XmlElement& element) {
    const NsScope* scope = parentScope;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const char* raw = attribute.name();
        // Most attributes are fields: look at the first letter before measuring the name.
        if (raw[0] != 'x' || std::strncmp(raw, "xmlns", 5) != 0) continue;
        std::string_view name = raw;
        // A bare "xmlns" sets the default namespace, stored under the empty prefix. "xmlns:d" is
        // stored as "d", cut after the six characters of "xmlns:", and a name such as "xmlnsfoo"
        // is ignored.
        if (name.size() == 5) {
            storage.declarations.emplace_back(std::string_view{}, attribute.value());
        } else if (name[5] == ':') {
            storage.declarations.emplace_back(name.substr(6), attribute.value());
        }
    }
    // Linking happens only when something was declared; otherwise the element points at its
    // parent's scope and `storage` stays unused.
    if (!storage.declarations.empty()) {
        storage.parent = parentScope;
        scope = &storage;
    }

    // Clears what an earlier use left behind, so `ns` is empty if no lookup sets it. The node is
    // set before the prefix is checked because Where() needs it for the failure message.
    element = XmlElement{};
    element.node = node;
    element.scope = scope;
    // One pass finds both the colon and the end: names are short, and two
    // library scans (length, then colon) cost more than the walk itself.
    const char* name = node.name();
    const char* colon = nullptr;
    const char* end = name;
    for (; *end != '\0'; ++end) {
        if (*end == ':' && colon == nullptr) colon = end;
    }
    element.qualifiedName = std::string_view(name, static_cast<std::size_t>(end - name));
    std::string_view prefix;
    if (colon == nullptr) {
        element.localName = std::string_view(name, static_cast<std::size_t>(end - name));
    } else {
        prefix = std::string_view(name, static_cast<std::size_t>(colon - name));
        element.localName = std::string_view(colon + 1, static_cast<std::size_t>(end - colon - 1));
    }
    // With no scope at all there is nothing to search, so only a name without a prefix passes.
    bool resolved = scope == nullptr ? prefix.empty() : scope->Resolve(prefix, element.ns);
    if (!resolved) {
        return eng::Status::Failure("'" + std::string(prefix) + "' is an undeclared prefix" + element.Where());
    }
    return eng::Status::Success();
}

std::string XmlElement::Text() const {
    // The document is parsed with its first run of text stored on the element itself.
    const char* embedded = node.value();
    pugi::xml_node first = node.first_child();
    // Nearly every element holds one run of text: take it without building a copy run by run.
    if (!first) return embedded;
    // Only direct text and CDATA are joined, not the text inside child elements: "a<b>x</b>c"
    // gives "ac", with "a" coming from the element and "c" from a child node.
    std::string text = embedded;
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        pugi::xml_node_type type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) text += child.value();
    }
    return text;
}

bool XmlElement::HasEmbeddedText() const { return node.value()[0] != '\0'; }

bool XmlElement::IsNil() const {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        auto [prefix, local] = SplitQName(attribute.name());
        // An attribute without a prefix belongs to no namespace, so a plain "nil" is an ordinary
        // field.
        if (prefix.empty() || local != "nil") continue;
        std::string_view uri;
        // The prefix is compared by its URI, since a file may bind any prefix to the schema
        // instance namespace.
        if (scope != nullptr && scope->Resolve(prefix, uri) && uri == XSI_NAMESPACE) {
            std::string_view value = attribute.value();
            return value == "true" || value == "1";
        }
    }
    return false;
}

// An absent attribute is a success with `present` false, so callers must test both the status and
// `present` before using the outputs.
eng::Status XmlElement::XsiType(std::string_view& typeNs, std::string_view& typeName, bool& present) const {
    present = false;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        auto [prefix, local] = SplitQName(attribute.name());
        if (prefix.empty() || local != "type") continue;
        std::string_view uri;
        if (scope == nullptr || !scope->Resolve(prefix, uri) || uri != XSI_NAMESPACE) continue;
        auto [valuePrefix, valueLocal] = SplitQName(attribute.value());
        // The value is a qualified name too, and without a prefix it takes the default namespace,
        // unlike an attribute name.
        if (!scope->Resolve(valuePrefix, typeNs)) {
            return eng::Status::Failure("'" + std::string(valuePrefix) + "' is an undeclared prefix in xsi:type" +
                                        Where());
        }
        typeName = valueLocal;
        present = true;
        return eng::Status::Success();
    }
    return eng::Status::Success();
}

// The leading space lets callers append this straight to a message.
std::string XmlElement::Where() const {
    return " (element \"" + std::string(node.name()) + "\" at byte " + std::to_string(node.offset_debug()) + ")";
}

}  // namespace jyr::utils::xml
