/*
 * Reads "item" lists from XML into SerializableDictionary objects, either flat key-to-text or
 * nested three levels deep. Both public readers hand ReadEntries two callbacks: one reserves room,
 * the other turns a value wrapper into a value and stores it through AddUnique. ReadEntries itself
 * checks the shape of each item and carries the key from its first part to its second. Failures
 * come back as eng::Status, and entries stored before one stay in the caller's dictionary.
 */
#include "data/xml/DictionaryReader.h"

#include <utility>

namespace jyr::utils::xml {

using model::LocalizableContentContainer;
using model::SerializableDictionary;

namespace {

// The two strings are joined with nothing between them, so any separator before the position has
// to come from Where().
eng::Status Fail(const std::string& what, const XmlElement& where) {
    return eng::Status::Failure(what + where.Where());
}

// The element children of `parent`, failing on text between them; `before`
// learns their number. The text check covers all children before the first
// is read, so that stray text is what gets reported.
template <class B, class F>
eng::Status ForEachStrictChild(const XmlElement& parent, B&& before, F&& f) {
    // With pugixml's default parse flags, whitespace between elements makes no text node, so
    // indented files pass. Parsing with parse_ws_pcdata would make the loop below reject them.
    if (parent.HasEmbeddedText()) return Fail("text where an element was expected", parent);
    std::size_t elements = 0;
    for (pugi::xml_node child = parent.node.first_child(); child; child = child.next_sibling()) {
        pugi::xml_node_type type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            return Fail("text where an element was expected", parent);
        }
        // A node that is neither text nor element, such as a comment, is passed over and not
        // counted: three "item" elements and one comment give 3.
        elements += type == pugi::node_element ? 1 : 0;
    }
    // Runs once, also for a parent without children, which reports 0.
    before(elements);
    return ForEachChild(parent, f);
}

// The single element that a "key" or "value" wraps, resolved into `only`.
eng::Status OnlyChild(const XmlElement& wrapper, NsScope& storage, XmlElement& only) {
    if (wrapper.HasEmbeddedText()) return Fail("text where an element was expected", wrapper);
    pugi::xml_node found;
    for (pugi::xml_node child = wrapper.node.first_child(); child; child = child.next_sibling()) {
        pugi::xml_node_type type = child.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            return Fail("text where an element was expected", wrapper);
        }
        if (type != pugi::node_element) continue;
        // `found` converts to false until the first element is stored, so this fires on the second
        // one and the reader never silently picks between two.
        if (found) return Fail("more than one element in \"" + std::string(wrapper.QualifiedName()) + "\"", wrapper);
        found = child;
    }
    if (!found) return Fail("no element in \"" + std::string(wrapper.QualifiedName()) + "\"", wrapper);
    // Each caller declares `storage` in the same block as the element and keeps both until it has
    // finished with the element.
    return ResolveElement(found, wrapper.scope, storage, only);
}

// A text written as a "string" element in no namespace; `found` learns that element.
eng::Status ReadStringDocument(const XmlElement& wrapper, std::string& text, pugi::xml_node* found = nullptr) {
    NsScope storage;
    XmlElement element;
    if (eng::Status only = OnlyChild(wrapper, storage, element); !only) return only;
    // Only a handle into the parsed document is handed out, so it is usable as long as that
    // document lives.
    if (found != nullptr) *found = element.node;
    // The resolved namespace counts, not just a prefix: an unprefixed "string" under a default
    // xmlns declaration is refused too.
    if (element.localName != "string" || !element.ns.empty()) {
        return Fail("expected \"string\" without namespace, found \"" + std::string(element.localName) +
                        "\" in namespace '" + std::string(element.ns) + "'",
                    element);
    }
    text = element.Text();
    return eng::Status::Success();
}

// Walks the "item" entries, handing each key, value wrapper and key element to
// `add` (which returns an eng::Status); `reserve` learns the number of entries
// before the first is read.
template <class R, class F>
eng::Status ReadEntries(const XmlElement& element, R&& reserve, F&& add) {
    return ForEachStrictChild(element, reserve, [&](const XmlElement& item) {
        // The name is compared with its prefix, so "x:item" is refused whatever its namespace is.
        if (item.QualifiedName() != "item") {
            return Fail("expected \"item\", found \"" + std::string(item.QualifiedName()) + "\"", item);
        }
        // These three live outside the inner lambda because the key is read in one call and used
        // in the next. They start afresh for each item.
        int position = 0;
        std::string key;
        pugi::xml_node keyString;
        eng::Status parts = ForEachStrictChild(item, [](std::size_t) {}, [&](const XmlElement& part) {
            eng::Status read = eng::Status::Success();
            // The position fixes the order: a "value" that comes first meets position 0 and fails,
            // and so does a third part, which meets position 2.
            if (position == 0 && part.QualifiedName() == "key") {
                read = ReadStringDocument(part, key, &keyString);
            } else if (position == 1 && part.QualifiedName() == "value") {
                // Moving the key is fine here because position 1 occurs once per item and nothing
                // reads the key afterwards.
                read = add(std::move(key), part, keyString);
            } else {
                read = Fail("unexpected \"" + std::string(part.QualifiedName()) + "\" in an item", part);
            }
            ++position;
            return read;
        });
        if (!parts) return parts;
        // Catches an empty item (position 0) and one with a key alone (position 1), for which
        // `add` was never called.
        if (position != 2) return Fail("an item without its key and value", item);
        return eng::Status::Success();
    });
}

// `keyString` is the key's element, read again for the message so that no key is copied in advance.
template <class V>
eng::Status AddUnique(SerializableDictionary<V>& dictionary, std::string key, V value, const XmlElement& where,
                      pugi::xml_node keyString) {
    // The key has been moved into the call and can't be quoted afterwards, so the message takes
    // its text from the key's node. The position reported is that of the value's wrapper.
    if (!dictionary.Add(std::move(key), std::move(value))) {
        XmlElement repeated;
        repeated.node = keyString;
        return Fail("the key '" + repeated.Text() + "' is already in the dictionary", where);
    }
    return eng::Status::Success();
}

// A nested dictionary written as a "dictionary" element in no namespace;
// `readValue(wrapper, value)` reads one entry's value.
template <class V, class ReadValue>
eng::Status ReadNestedDictionary(const XmlElement& wrapper, SerializableDictionary<V>& dictionary,
                                 ReadValue&& readValue) {
    NsScope storage;
    XmlElement element;
    if (eng::Status only = OnlyChild(wrapper, storage, element); !only) return only;
    if (element.localName != "dictionary" || !element.ns.empty()) {
        return Fail("expected \"dictionary\" without namespace, found \"" + std::string(element.localName) + "\"",
                    element);
    }
    // Reserves the plain count, without adding Count(), because the callers pass a dictionary they
    // have just created.
    return ReadEntries(
        element, [&](std::size_t count) { dictionary.Reserve(count); },
        [&](std::string key, const XmlElement& wrapperOfValue, pugi::xml_node keyString) {
            V value;
            if (eng::Status read = readValue(wrapperOfValue, value); !read) return read;
            return AddUnique(dictionary, std::move(key), std::move(value), wrapperOfValue, keyString);
        });
}

eng::Status ReadPropertyText(const XmlElement& wrapper, std::string& text) { return ReadStringDocument(wrapper, text); }

eng::Status ReadObjectTexts(const XmlElement& wrapper, LocalizableContentContainer::PropertyTexts& properties) {
    return ReadNestedDictionary(wrapper, properties, ReadPropertyText);
}

}  // namespace

// The dictionary may already hold entries: with 4 present and 3 items to read, room for 7 is
// reserved. A key that was there before the call counts as repeated.
eng::Status ReadTextDictionary(const XmlElement& element, SerializableDictionary<std::string>& dictionary) {
    return ReadEntries(
        element, [&](std::size_t count) { dictionary.Reserve(dictionary.Count() + count); },
        [&](std::string key, const XmlElement& value, pugi::xml_node keyString) {
            std::string text;
            if (eng::Status read = ReadStringDocument(value, text); !read) return read;
            return AddUnique(dictionary, std::move(key), std::move(text), value, keyString);
        });
}

// The outermost items sit directly in `element`, while the two inner levels are each wrapped in a
// "dictionary" element. A text "d" under kind "a", object "b" and property "c" passes through this
// lambda, then ReadObjectTexts, then ReadPropertyText. Uniqueness is checked per level, so "c" may
// occur again under another object.
eng::Status ReadLocalisationDictionary(const XmlElement& element, LocalizableContentContainer::KindTexts& texts) {
    return ReadEntries(
        element, [&](std::size_t count) { texts.Reserve(texts.Count() + count); },
        [&](std::string kind, const XmlElement& kindValue, pugi::xml_node kindString) {
            LocalizableContentContainer::ObjectTexts objects;
            if (eng::Status read = ReadNestedDictionary(kindValue, objects, ReadObjectTexts); !read) return read;
            return AddUnique(texts, std::move(kind), std::move(objects), kindValue, kindString);
        });
}

}  // namespace jyr::utils::xml
