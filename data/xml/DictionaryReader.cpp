#include "data/xml/DictionaryReader.h"

#include <utility>

namespace jyr::utils::xml {

using model::LocalizableContentContainer;
using model::SerializableDictionary;

namespace {

[[noreturn]] void Fail(const std::string& what, const XmlElement& where) { throw DataFormatError(what + where.Where()); }

// The element children of `parent`, failing on text between them.
template <class F>
void ForEachStrictChild(const XmlElement& parent, F&& f) {
    for (pugi::xml_node child = parent.node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            Fail("text where an element was expected", parent);
        }
    }
    ForEachChild(parent, f);
}

// The single element that a "key" or "value" wraps.
XmlElement OnlyChild(const XmlElement& wrapper, NsScope& storage) {
    pugi::xml_node found;
    for (pugi::xml_node child = wrapper.node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            Fail("text where an element was expected", wrapper);
        }
        if (child.type() != pugi::node_element) continue;
        if (found) Fail("more than one element in \"" + std::string(wrapper.QualifiedName()) + "\"", wrapper);
        found = child;
    }
    if (!found) Fail("no element in \"" + std::string(wrapper.QualifiedName()) + "\"", wrapper);
    return ResolveElement(found, wrapper.scope, storage);
}

// A text written as a "string" element in no namespace.
std::string ReadStringDocument(const XmlElement& wrapper) {
    NsScope storage;
    XmlElement element = OnlyChild(wrapper, storage);
    if (element.localName != "string" || !element.ns.empty()) {
        Fail("expected \"string\" without namespace, found \"" + std::string(element.localName) +
                 "\" in namespace '" + std::string(element.ns) + "'",
             element);
    }
    return element.Text();
}

// Walks the "item" entries, handing each key and value wrapper to `add`.
template <class F>
void ReadEntries(const XmlElement& element, F&& add) {
    ForEachStrictChild(element, [&](const XmlElement& item) {
        if (item.QualifiedName() != "item") {
            Fail("expected \"item\", found \"" + std::string(item.QualifiedName()) + "\"", item);
        }
        int position = 0;
        std::string key;
        ForEachStrictChild(item, [&](const XmlElement& part) {
            if (position == 0 && part.QualifiedName() == "key") {
                key = ReadStringDocument(part);
            } else if (position == 1 && part.QualifiedName() == "value") {
                add(std::move(key), part);
            } else {
                Fail("unexpected \"" + std::string(part.QualifiedName()) + "\" in an item", part);
            }
            ++position;
        });
        if (position != 2) Fail("an item without its key and value", item);
    });
}

template <class V>
void AddUnique(SerializableDictionary<V>& dictionary, std::string key, V value, const XmlElement& where) {
    std::string copy = key;
    if (!dictionary.Add(std::move(key), std::move(value))) {
        Fail("the key '" + copy + "' is already in the dictionary", where);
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
    ReadEntries(element, [&](std::string key, const XmlElement& value) {
        AddUnique(dictionary, std::move(key), readValue(value), value);
    });
}

}  // namespace

void ReadTextDictionary(const XmlElement& element, SerializableDictionary<std::string>& dictionary) {
    ReadEntries(element, [&](std::string key, const XmlElement& value) {
        AddUnique(dictionary, std::move(key), ReadStringDocument(value), value);
    });
}

void ReadLocalisationDictionary(const XmlElement& element, LocalizableContentContainer::KindTexts& texts) {
    ReadEntries(element, [&](std::string kind, const XmlElement& kindValue) {
        LocalizableContentContainer::ObjectTexts objects;
        ReadNestedDictionary(kindValue, objects, [](const XmlElement& objectValue) {
            LocalizableContentContainer::PropertyTexts properties;
            ReadNestedDictionary(objectValue, properties,
                                 [](const XmlElement& textValue) { return ReadStringDocument(textValue); });
            return properties;
        });
        AddUnique(texts, std::move(kind), std::move(objects), kindValue);
    });
}

}  // namespace jyr::utils::xml
