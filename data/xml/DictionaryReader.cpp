#include "data/xml/DictionaryReader.h"

#include <utility>

namespace jyr::utils::xml {

using model::LocalizableContentContainer;
using model::SerializableDictionary;

namespace {

[[noreturn]] void Fail(const std::string& what, const XmlElement& where) { throw DataFormatError(what + where.Where()); }

// The element children of `parent`, failing on text between them; `before`
// learns their number. The text check covers all children before the first
// is read, so that stray text is what gets reported.
template <class B, class F>
void ForEachStrictChild(const XmlElement& parent, B&& before, F&& f) {
    if (parent.HasEmbeddedText()) Fail("text where an element was expected", parent);
    std::size_t elements = 0;
    for (pugi::xml_node child = parent.node.first_child(); child; child = child.next_sibling()) {
        pugi::xml_node_type type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) Fail("text where an element was expected", parent);
        elements += type == pugi::node_element ? 1 : 0;
    }
    before(elements);
    ForEachChild(parent, f);
}

// The single element that a "key" or "value" wraps.
XmlElement OnlyChild(const XmlElement& wrapper, NsScope& storage) {
    if (wrapper.HasEmbeddedText()) Fail("text where an element was expected", wrapper);
    pugi::xml_node found;
    for (pugi::xml_node child = wrapper.node.first_child(); child; child = child.next_sibling()) {
        pugi::xml_node_type type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) Fail("text where an element was expected", wrapper);
        if (type != pugi::node_element) continue;
        if (found) Fail("more than one element in \"" + std::string(wrapper.QualifiedName()) + "\"", wrapper);
        found = child;
    }
    if (!found) Fail("no element in \"" + std::string(wrapper.QualifiedName()) + "\"", wrapper);
    return ResolveElement(found, wrapper.scope, storage);
}

// A text written as a "string" element in no namespace; `found` learns that element.
std::string ReadStringDocument(const XmlElement& wrapper, pugi::xml_node* found = nullptr) {
    NsScope storage;
    XmlElement element = OnlyChild(wrapper, storage);
    if (found != nullptr) *found = element.node;
    if (element.localName != "string" || !element.ns.empty()) {
        Fail("expected \"string\" without namespace, found \"" + std::string(element.localName) +
                 "\" in namespace '" + std::string(element.ns) + "'",
             element);
    }
    return element.Text();
}

// Walks the "item" entries, handing each key, value wrapper and key element to
// `add`; `reserve` learns the number of entries before the first is read.
template <class R, class F>
void ReadEntries(const XmlElement& element, R&& reserve, F&& add) {
    ForEachStrictChild(element, reserve, [&](const XmlElement& item) {
        if (item.QualifiedName() != "item") {
            Fail("expected \"item\", found \"" + std::string(item.QualifiedName()) + "\"", item);
        }
        int position = 0;
        std::string key;
        pugi::xml_node keyString;
        ForEachStrictChild(item, [](std::size_t) {}, [&](const XmlElement& part) {
            if (position == 0 && part.QualifiedName() == "key") {
                key = ReadStringDocument(part, &keyString);
            } else if (position == 1 && part.QualifiedName() == "value") {
                add(std::move(key), part, keyString);
            } else {
                Fail("unexpected \"" + std::string(part.QualifiedName()) + "\" in an item", part);
            }
            ++position;
        });
        if (position != 2) Fail("an item without its key and value", item);
    });
}

// `keyString` is the key's element, read again for the message so that no key is copied in advance.
template <class V>
void AddUnique(SerializableDictionary<V>& dictionary, std::string key, V value, const XmlElement& where,
               pugi::xml_node keyString) {
    if (!dictionary.Add(std::move(key), std::move(value))) {
        XmlElement repeated;
        repeated.node = keyString;
        Fail("the key '" + repeated.Text() + "' is already in the dictionary", where);
    }
}

// A nested dictionary written as a "dictionary" element in no namespace.
template <class V, class ReadValue>
void ReadNestedDictionary(const XmlElement& wrapper, SerializableDictionary<V>& dictionary, ReadValue&& readValue) {
    NsScope storage;
    XmlElement element = OnlyChild(wrapper, storage);
    if (element.localName != "dictionary" || !element.ns.empty()) {
        Fail("expected \"dictionary\" without namespace, found \"" + std::string(element.localName) + "\"", element);
    }
    ReadEntries(
        element, [&](std::size_t count) { dictionary.Reserve(count); },
        [&](std::string key, const XmlElement& value, pugi::xml_node keyString) {
            AddUnique(dictionary, std::move(key), readValue(value), value, keyString);
        });
}

}  // namespace

void ReadTextDictionary(const XmlElement& element, SerializableDictionary<std::string>& dictionary) {
    ReadEntries(
        element, [&](std::size_t count) { dictionary.Reserve(dictionary.Count() + count); },
        [&](std::string key, const XmlElement& value, pugi::xml_node keyString) {
            AddUnique(dictionary, std::move(key), ReadStringDocument(value), value, keyString);
        });
}

void ReadLocalisationDictionary(const XmlElement& element, LocalizableContentContainer::KindTexts& texts) {
    ReadEntries(
        element, [&](std::size_t count) { texts.Reserve(texts.Count() + count); },
        [&](std::string kind, const XmlElement& kindValue, pugi::xml_node kindString) {
        LocalizableContentContainer::ObjectTexts objects;
        ReadNestedDictionary(kindValue, objects, [](const XmlElement& objectValue) {
            LocalizableContentContainer::PropertyTexts properties;
            ReadNestedDictionary(objectValue, properties,
                                 [](const XmlElement& textValue) { return ReadStringDocument(textValue); });
            return properties;
        });
        AddUnique(texts, std::move(kind), std::move(objects), kindValue, kindString);
    });
}

}  // namespace jyr::utils::xml
