/*
 * Builds detached object trees from XML in stages: Prepare, then Step until it answers true, then
 * Finish, then TakeRoots. Prepare checks the whole file and queues the top objects on a work
 * stack; Step pops objects from it, builds them and queues their children, so building can be
 * spread over several calls. Finish resolves references once every object exists. The first error
 * is kept and stops the later stages.
 */
#include "engine/scene/ObjectTreeBuilder.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"

namespace eng {

namespace {

// A missing attribute gives the fallback and is no error. Other text, such as "yes", clears ok; ok
// is never set to true here, so one variable can gather the result of several reads.
bool ReadFlag(const pugi::xml_node& node, const char* name, bool fallback, bool& ok) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const std::string_view text = attribute.value();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    ok = false;
    return fallback;
}

// The path of an object element, for messages: the names of the object
// elements from the top of the file down to it. Built only when a message
// needs it.
std::string PathOfNode(pugi::xml_node node) {
    // Collected from the object upwards, then joined in reverse: c inside b inside a gives
    // "a/b/c". The walk ends at the first element that is not an object.
    std::vector<std::string_view> names;
    for (; node && std::string_view(node.name()) == "object"; node = node.parent()) {
        names.push_back(node.attribute("name").value());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += '/';
        path += *name;
    }
    return path;
}

// Gathered into a list so that callers can push the children on a stack last to first.
std::vector<pugi::xml_node> ObjectChildren(const pugi::xml_node& node) {
    std::vector<pugi::xml_node> list;
    for (pugi::xml_node child = node.child("object"); child; child = child.next_sibling("object")) list.push_back(child);
    return list;
}

}  // namespace

// Looks references up among the roots of this builder alone, not in the loaded scenes, and passes
// failures back to the builder.
class ObjectTreeBuilder::Resolver final : public ReferenceResolver {
public:
    Resolver(ObjectTreeBuilder& builder) : builder(builder) {}

    SceneObject* ResolveObject(std::string_view path) override {
        // "Hud/Panel/Title" splits into the root "Hud" and the child path "Panel/Title". Without a
        // slash the whole path is the root name. The first root of that name decides the answer,
        // even if a later one shares the name.
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (const BuiltRoot& root : builder.roots) {
            if (root.object->Name() != rootName) continue;
            if (slash == std::string_view::npos) return root.object.get();
            return root.object->FindChild(path.substr(slash + 1));
        }
        return nullptr;
    }
    void Fail(std::string message) override { builder.Fail(std::move(message)); }

private:
    ObjectTreeBuilder& builder;
};

ObjectTreeBuilder::ObjectTreeBuilder(std::string source) : source(std::move(source)) {}
ObjectTreeBuilder::~ObjectTreeBuilder() = default;

void ObjectTreeBuilder::Fail(std::string message) {
    // Later messages are dropped, so the error names the first cause rather than its consequences.
    if (error.empty()) error = source + ": " + message;
}

std::string ObjectTreeBuilder::PathOf(const SceneObject& object) { return object.GetFullPath(); }

// Checks names against the registered type without creating a component or reading a value; a bad
// value shows up only in BuildOne.
bool ObjectTreeBuilder::CheckComponent(const pugi::xml_node& component, const pugi::xml_node& object) {
    const std::string typeName = component.attribute("type").value();
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (type == nullptr) {
        Fail("object '" + PathOfNode(object) + "' uses the component type '" + typeName + "', which is not registered");
        return false;
    }
    // A field given twice would be read twice, and the references of its
    // first reading filled into a value that is gone by then.
    std::vector<std::string_view> seen;
    for (pugi::xml_node field = component.first_child(); field; field = field.next_sibling()) {
        // Comments and text between the fields are passed over.
        if (field.type() != pugi::node_element) continue;
        const std::string_view fieldName = field.attribute("name").value();
        if (std::string_view(field.name()) != "field" || type->FindField(fieldName) == nullptr) {
            Fail("component " + typeName + " of object '" + PathOfNode(object) + "' has no serialized field '" +
                 std::string(fieldName) + "'");
            return false;
        }
        if (std::find(seen.begin(), seen.end(), fieldName) != seen.end()) {
            Fail("component " + typeName + " of object '" + PathOfNode(object) + "' gives the field '" +
                 std::string(fieldName) + "' twice");
            return false;
        }
        seen.push_back(fieldName);
    }
    return true;
}

// Validates one top object and everything below it, adding its objects to total. It keeps its own
// stack, so the depth of the file does not use up the call stack.
bool ObjectTreeBuilder::Check(const pugi::xml_node& top) {
    struct Visit {
        pugi::xml_node object;
        std::size_t depth;
    };
    // The top object has depth 1, so an object at exactly MAX_DEPTH is accepted and its child is
    // refused.
    std::vector<Visit> pending{{top, 1}};
    while (!pending.empty()) {
        const Visit visit = pending.back();
        pending.pop_back();
        const pugi::xml_node object = visit.object;
        if (visit.depth > MAX_DEPTH) {
            Fail("objects under '" + std::string(top.attribute("name").value()) + "' are nested more than " +
                 std::to_string(MAX_DEPTH) + " deep");
            return false;
        }
        if (!object.attribute("name")) {
            Fail("an object under '" + PathOfNode(object.parent()) + "' has no name attribute");
            return false;
        }
        bool flagsOk = true;
        // Only the validity of the flags matters here; BuildOne reads the values again.
        ReadFlag(object, "active", true, flagsOk);
        ReadFlag(object, "persistent", false, flagsOk);
        if (!flagsOk) {
            Fail("object '" + PathOfNode(object) + "' has an active or persistent flag that is not true or false");
            return false;
        }
        // Counts objects, the same unit as the budget of Step.
        ++total;
        const std::size_t firstChild = pending.size();
        for (pugi::xml_node child = object.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view kind = child.name();
            if (kind == "object") {
                pending.push_back({child, visit.depth + 1});
            } else if (kind == "component") {
                if (!CheckComponent(child, object)) return false;
            } else {
                Fail("object '" + PathOfNode(object) + "' holds an unknown element <" + std::string(kind) + ">");
                return false;
            }
        }
        // Children are checked in file order.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
    }
    return true;
}

// Every top object is checked before the first is queued, so a refused file leaves no work from
// this call.
bool ObjectTreeBuilder::Prepare(const pugi::xml_node& container) {
    for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "object") {
            Fail("unknown element <" + std::string(child.name()) + "> at the top of the file");
            return false;
        }
        if (!Check(child)) return false;
    }
    const std::vector<pugi::xml_node> tops = ObjectChildren(container);
    // Pushed last to first, since Step pops from the back. The null parent marks a root.
    for (auto top = tops.rbegin(); top != tops.rend(); ++top) work.push_back({*top, nullptr});
    return true;
}

// Builds one object with its components, then queues its children. The object is attached first,
// so its full path is available to error messages.
void ObjectTreeBuilder::BuildOne(const Pending& pending) {
    bool flagsOk = true;
    auto detached = SceneObject::CreateDetached(pending.node.attribute("name").value());
    detached->SetActive(ReadFlag(pending.node, "active", true, flagsOk));
    // Taken before the move below leaves detached empty.
    SceneObject* object = detached.get();
    if (pending.parent != nullptr) {
        pending.parent->AdoptChild(std::move(detached));
    } else {
        // Only a root keeps its persistent flag; on a nested object the flag is checked but has no
        // effect.
        roots.push_back({std::move(detached), ReadFlag(pending.node, "persistent", false, flagsOk)});
    }
    ++built;

    for (pugi::xml_node component = pending.node.child("component"); component;
         component = component.next_sibling("component")) {
        const ComponentType* type = ComponentRegistry::Find(component.attribute("type").value());
        if (type == nullptr) {
            Fail("the component type '" + std::string(component.attribute("type").value()) + "' is not registered");
            return;
        }
        Component& added = type->addTo(*object);
        for (pugi::xml_node field = component.child("field"); field; field = field.next_sibling("field")) {
            const FieldInfo* info = type->FindField(field.attribute("name").value());
            if (info == nullptr) continue;  // Prepare has refused such files already
            // The shared fields reader also holds the references that Finish fills in later.
            info->read(added, field, fields);
            if (fields.Failed()) {
                Fail("field '" + info->name + "' of component " + type->name + " on '" + PathOf(*object) +
                     "': " + fields.Error());
                return;
            }
        }
    }
    const std::vector<pugi::xml_node> children = ObjectChildren(pending.node);
    // These land on top of the stack, so the first child and its subtree are built before the next
    // sibling of this object.
    for (auto child = children.rbegin(); child != children.rend(); ++child) work.push_back({*child, object});
}

// Builds at most budget objects and answers true once none are left. With five objects and a
// budget of 2, three calls answer false, false, true. False can also mean failure, which Failed
// tells apart.
bool ObjectTreeBuilder::Step(std::size_t budget) {
    if (Failed()) return false;
    for (std::size_t count = 0; count < budget && !work.empty() && !Failed(); ++count) {
        // Copied out before the pop, because BuildOne pushes onto the same vector.
        const Pending next = work.back();
        work.pop_back();
        BuildOne(next);
    }
    return !Failed() && work.empty();
}

// Call it after Step has answered true: a reference may name an object that comes later in the
// file. The error is tested again afterwards because the resolver reports through Fail.
bool ObjectTreeBuilder::Finish() {
    if (Failed()) return false;
    Resolver resolver(*this);
    fields.RunFixups(resolver);
    return !Failed();
}

// Hands ownership to the caller and leaves the builder without roots, so it must follow Finish,
// whose resolver searches them.
std::vector<ObjectTreeBuilder::BuiltRoot> ObjectTreeBuilder::TakeRoots() { return std::move(roots); }

}  // namespace eng
