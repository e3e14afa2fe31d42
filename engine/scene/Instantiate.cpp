/*
 * Makes new object trees, either from a live subtree or from a template asset, and attaches them
 * to a parent or to the active scene. A live copy takes two passes: CopyTree creates the objects
 * and components while recording each original and its copy in a CopyContext, then the fields are
 * copied with that context at hand. A template goes through ObjectTreeBuilder instead. Both ways
 * end in Place, so a tree stays detached until it is complete.
 */
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TemplateAsset.h"

namespace eng {

namespace {

// Remembers one copied component for the later field pass. The pointers are borrowed: the copy
// belongs to the tree under construction.
struct ComponentPair {
    const Component* original;
    Component* copy;
    const ComponentType* type;
};

// One object with its components, without its children.
std::unique_ptr<SceneObject> CopyOne(const SceneObject& original, CopyContext& context,
                                     std::vector<ComponentPair>& pairs) {
    auto copy = SceneObject::CreateDetached(original.Name());
    copy->SetActive(original.IsActiveSelf());
    context.Map(&original, copy.get());
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component* component = original.GetComponentAt(i);
        const ComponentType* type = component->Type();
        if (type == nullptr) {
            Console::Error("Instantiate: a component " + ReadableTypeName(typeid(*component)) + " of '" +
                           original.GetFullPath() + "' is not of a registered type and is left out of the copy");
            // The component gets no entry in the context or in pairs, so the field pass never sees
            // it.
            continue;
        }
        Component& added = type->addTo(*copy);
        added.SetEnabled(component->IsEnabled());
        context.Map(component, &added);
        pairs.push_back({component, &added, type});
    }
    return copy;
}

// The whole tree, walked with a stack of its own so that a deep tree cannot
// exhaust the call stack.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CopyContext& context,
                                      std::vector<ComponentPair>& pairs) {
    struct Job {
        const SceneObject* original;
        SceneObject* copy;
    };
    std::unique_ptr<SceneObject> root = CopyOne(original, context, pairs);
    std::vector<Job> jobs{{&original, root.get()}};
    while (!jobs.empty()) {
        const Job job = jobs.back();
        jobs.pop_back();
        // An index, not an iterator, because push_back may reallocate. Children A, B, C are pushed
        // in that order, then reversed to C, B, A, so that A is popped next and its whole subtree
        // is copied before B.
        const std::size_t firstChild = jobs.size();
        for (std::size_t i = 0; i < job.original->ChildCount(); ++i) {
            const SceneObject& child = *job.original->GetChild(i);
            SceneObject& copy = job.copy->AdoptChild(CopyOne(child, context, pairs));
            jobs.push_back({&child, &copy});
        }
        // The first child is copied on next, as a recursive copy would.
        std::reverse(jobs.begin() + static_cast<std::ptrdiff_t>(firstChild), jobs.end());
    }
    return root;
}

// Takes ownership of the finished tree. A null parent makes it a root of the active scene.
SceneObject& Place(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    if (parent != nullptr) return parent->AdoptChild(std::move(tree));
    return Runtime::Get().Scenes().GetActiveScene()->AdoptRoot(std::move(tree));
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    CopyContext context;
    std::vector<ComponentPair> pairs;
    std::unique_ptr<SceneObject> tree = CopyTree(original, context, pairs);
    // Fields are copied once every copy exists, so references can be remapped.
    for (const ComponentPair& pair : pairs) {
        // Reads from the original and writes to its copy, which have the same registered type, so
        // one field list serves both.
        for (const FieldInfo& field : pair.type->fields) field.copy(*pair.original, *pair.copy, context);
    }
    return Place(std::move(tree), parent);
}

SceneObject* Instantiate(std::string_view templatePath, SceneObject* parent) {
    std::shared_ptr<const TemplateAsset> asset = Runtime::Get().GetResources().Load<TemplateAsset>(templatePath);
    if (!asset) return nullptr;
    ObjectTreeBuilder builder(asset->Source());
    // The order matters, and the first failing stage skips the rest. TotalCount is known once
    // Prepare has run, and as a budget it lets a single Step build every object.
    if (!builder.Prepare(asset->Content()) || !builder.Step(builder.TotalCount()) || !builder.Finish()) {
        Console::Error("Instantiate: the template '" + std::string(templatePath) + "' was not built: " + builder.Error());
        return nullptr;
    }
    std::vector<ObjectTreeBuilder::BuiltRoot> roots = builder.TakeRoots();
    if (roots.size() != 1) return nullptr;
    return &Place(std::move(roots.front().object), parent);
}

}  // namespace eng
