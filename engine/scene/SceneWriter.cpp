/*
 * Writes object trees as the XML text that ObjectTreeBuilder reads. One Writer serves a whole
 * call: WriteTree goes down the objects, WriteComponent writes each component, and WriteField
 * turns a field into text, which is dropped when it equals the text of a fresh component's field.
 * References are written as paths found by PathAmong among the given tops. The first error stops
 * the walk, and the public methods then answer that error in place of the partial text.
 */
#include "engine/scene/SceneWriter.h"

#include <map>
#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "engine/object/Component.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TypeNames.h"

namespace eng {

namespace {

// Works in a single pass over the input, so the ampersand of an entity it adds is not escaped
// again.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

class StringSink final : public pugi::xml_writer {
public:
    // pugixml may hand over its output in several pieces, so each is appended.
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

// The path a reader resolves to the object: the top's name, then the first
// child of each name down to it; empty when that path names another object
// or the object is not under one of the tops.
std::string PathAmong(const SceneObject& object, const std::vector<const SceneObject*>& tops) {
    std::vector<const SceneObject*> chain;
    // The chain runs from the object up to its parentless ancestor, so the top is at the back and
    // the walk below goes through it in reverse.
    for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) chain.push_back(at);
    const SceneObject* top = chain.back();
    const SceneObject* firstTopOfName = nullptr;
    for (const SceneObject* candidate : tops) {
        if (candidate->Name() == top->Name()) {
            firstTopOfName = candidate;
            break;
        }
    }
    // Also covers a top that is not in the list: the search then leaves null or another object of
    // the same name.
    if (firstTopOfName != top) return {};
    std::string path = top->Name();
    const SceneObject* at = top;
    for (auto step = chain.rbegin() + 1; step != chain.rend(); ++step) {
        const SceneObject* next = nullptr;
        for (const SceneObject* child : at->GetChildren()) {
            if (child->Name() == (*step)->Name()) {
                next = child;
                break;
            }
        }
        // With two children named "Card" under "Canvas", the first gets "Canvas/Card" and the
        // second gets no path, because a reader would stop at the first. A child name containing
        // '/' has none either, as it would read as two steps.
        if (next != *step || (*step)->Name().find('/') != std::string::npos) return {};
        path += "/" + (*step)->Name();
        at = next;
    }
    return path;
}

class Writer {
public:
    // The lambda keeps a reference to `tops`, so the list must outlive the Writer.
    explicit Writer(const std::vector<const SceneObject*>& tops)
        : context([&tops](const SceneObject& object) { return PathAmong(object, tops); }) {}

    // Appends the object and its subtree at two spaces per depth level. Only what differs from an
    // active, non-persistent object gets an attribute, and children are passed false, since
    // persistence belongs to roots. On failure `out` is left with an unclosed part that callers
    // must discard.
    bool WriteTree(const SceneObject& object, std::size_t depth, bool persistent, std::string& out) {
        const std::string indent(depth * 2, ' ');
        std::string open = indent + "<object name=\"" + Escaped(object.Name()) + "\"";
        if (!object.IsActiveSelf()) open += " active=\"false\"";
        if (persistent) open += " persistent=\"true\"";
        if (object.ComponentCount() == 0 && object.ChildCount() == 0) {
            out += open + " />\n";
            return true;
        }
        out += open + ">\n";
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            std::string line;
            if (!WriteComponent(*object.GetComponentAt(i), object, line)) return false;
            out += indent + "  " + line + "\n";
        }
        for (const SceneObject* child : object.GetChildren()) {
            if (!WriteTree(*child, depth + 1, false, out)) return false;
        }
        out += indent + "</object>\n";
        return true;
    }

    const std::string& Error() const { return error; }

private:
    bool WriteComponent(const Component& component, const SceneObject& object, std::string& line) {
        // typeid on the reference gives the component's actual class, not Component.
        const ComponentType* type = ComponentRegistry::Find(typeid(component));
        if (type == nullptr) {
            error = "object '" + object.GetFullPath() + "' has a component of the unregistered type " +
                    ReadableTypeName(typeid(component));
            return false;
        }
        // Fetched before any field is written, because building the defaults uses and then clears
        // the same `error` member.
        const std::vector<std::string>* defaults = DefaultsOf(*type);
        if (defaults == nullptr) return false;
        std::string fields;
        for (std::size_t i = 0; i < type->fields.size(); ++i) {
            std::string text;
            if (!WriteField(type->fields[i], component, text)) {
                // The right side is built before the assignment, so the reason set by WriteField
                // ends up after the field, component and object names.
                error = "field '" + type->fields[i].name + "' of component " + type->name + " on '" +
                        object.GetFullPath() + "': " + error;
                return false;
            }
            // Both lists follow the order of type->fields, so the index pairs a value with its own
            // default. If a new component writes speed as 2, a speed of 2 is left out and 3 is
            // kept.
            if (text != (*defaults)[i]) fields += text;
        }
        line = "<component type=\"" + Escaped(type->name) + "\"";
        line += fields.empty() ? " />" : ">" + fields + "</component>";
        return true;
    }

    bool WriteField(const FieldInfo& field, const Component& component, std::string& text) {
        if (!field.write) {
            error = "its kind cannot be written";
            return false;
        }
        pugi::xml_document document;
        pugi::xml_node node = document.append_child("field");
        node.append_attribute("name").set_value(field.name.c_str());
        // The context is shared by all fields; an error left from the previous one would make this
        // one fail too.
        context.ClearError();
        field.write(component, node, context);
        if (context.Failed()) {
            error = context.Error();
            return false;
        }
        StringSink sink;
        // Raw format adds no indentation or line breaks, so equal values give equal text and the
        // default comparison can work on strings.
        node.print(sink, "", pugi::format_raw);
        text = std::move(sink.text);
        return true;
    }

    // The fields of a new component of the type, as written: a field that
    // reads the same is left out of the file.
    const std::vector<std::string>* DefaultsOf(const ComponentType& type) {
        // Each type is built once per Writer. The pointer stays valid as more types are added,
        // because std::map does not move its entries.
        if (auto found = defaults.find(&type); found != defaults.end()) return &found->second;
        // NOTE: the scratch object is detached and inactive, so the new
        // component never wakes.
        std::unique_ptr<SceneObject> scratch = SceneObject::CreateDetached("scratch");
        scratch->SetActive(false);
        Component& fresh = type.addTo(*scratch);
        std::vector<std::string> texts;
        for (const FieldInfo& field : type.fields) {
            std::string text;
            if (!WriteField(field, fresh, text)) {
                // A default that cannot be written (a reference to something
                // outside) never equals a written value.
                text = "\x01";
            }
            texts.push_back(std::move(text));
        }
        // Failures while writing defaults are expected and must not show up as the Writer's error.
        error.clear();
        return &defaults.emplace(&type, std::move(texts)).first->second;
    }

    FieldWriteContext context;
    std::map<const ComponentType*, std::vector<std::string>> defaults;
    std::string error;
};

}  // namespace

// Gives a bare fragment, without XML header or container, indented for the given depth.
Outcome<std::string> SceneWriter::WriteObject(const SceneObject& object, std::size_t depth,
                                              const std::vector<const SceneObject*>& tops) {
    Writer writer(tops);
    std::string out;
    if (!writer.WriteTree(object, depth, false, out)) return Outcome<std::string>::Failure(writer.Error());
    return Outcome<std::string>::Success(std::move(out));
}

Outcome<std::string> SceneWriter::WriteFile(const std::vector<Top>& tops, const std::string& containerTag,
                                            const std::string& comment) {
    // All tops are gathered before writing starts, so a reference in the first tree can name an
    // object in a later one.
    std::vector<const SceneObject*> objects;
    for (const Top& top : tops) objects.push_back(top.object);
    Writer writer(objects);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (!comment.empty()) out += "<!-- " + comment + " -->\n";
    out += "<" + containerTag + ">\n";
    for (const Top& top : tops) {
        if (!writer.WriteTree(*top.object, 1, top.persistent, out)) return Outcome<std::string>::Failure(writer.Error());
    }
    out += "</" + containerTag + ">\n";
    return Outcome<std::string>::Success(std::move(out));
}

}  // namespace eng
