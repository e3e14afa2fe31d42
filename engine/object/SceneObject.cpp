/*
 * Implements the tree node: ownership of children and components, moves between parents, and
 * lookup by path. A node hangs either in its parent's children or in its scene's roots, and only
 * the top of a tree stores the scene, so scene queries climb first. Structural changes update the
 * lists and back pointers, advance TreeGeneration, and then let Lifecycle work out activity and
 * call hooks. Path lookups share one walk, which also records where it failed for the error text.
 */
#include "engine/object/SceneObject.h"

#include <algorithm>

#include "engine/object/Lifecycle.h"
#include "engine/object/TreeGeneration.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

// Calls no OnDisable or OnDestroy itself; Lifecycle::DestroyNow has run those before it releases
// the object.
SceneObject::~SceneObject() {
    Expire();
    TreeGeneration::Advance();
    // Components go before the children so a component's destructor never
    // finds its object half emptied of children it may still point to.
    components.clear();
    children.clear();
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string objectName) {
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(objectName)));
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // Under an inactive parent only the stored flag changes; it takes effect when the parent
    // becomes active.
    Lifecycle::RefreshActivity(*this);
}

SceneObject* SceneObject::GetChild(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::GetChildren() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

// Answers 0 for an object without an owner as well as for a first sibling.
std::size_t SceneObject::GetSiblingIndex() const {
    const std::vector<std::unique_ptr<SceneObject>>* siblings =
        parent != nullptr ? &parent->children : (scene != nullptr ? &scene->roots : nullptr);
    if (siblings == nullptr) return 0;
    for (std::size_t i = 0; i < siblings->size(); ++i) {
        if ((*siblings)[i].get() == this) return i;
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    std::vector<std::unique_ptr<SceneObject>>* siblings =
        parent != nullptr ? &parent->children : (scene != nullptr ? &scene->roots : nullptr);
    if (siblings == nullptr) return;
    std::size_t current = GetSiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap around.
    index = std::min(index, siblings->size() - 1);
    // Code that puts its children in order every frame mostly finds them in it.
    if (index == current) return;
    TreeGeneration::Advance();
    std::unique_ptr<SceneObject> self = std::move((*siblings)[current]);
    siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(current));
    // The index is the final position, counted with the object already removed. Moving A to 2 in A
    // B C D leaves B C D after the erase and gives B C A D.
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent && (newParent != nullptr || scene != nullptr)) return;
    // Starts at newParent itself, so passing the object as its own parent is caught in the first
    // step.
    for (SceneObject* ancestor = newParent; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor == this) {
            Console::Error("SetParent: '" + GetFullPath() + "' cannot be moved under its own descendant '" +
                           newParent->GetFullPath() + "'");
            return;
        }
    }
    // Has to be read before Detach, which clears both the parent and the scene pointer.
    Scene* targetScene = newParent != nullptr ? nullptr : GetScene();
    // Reached when the tree lies in no scene: a child pulled out of a detached tree becomes a root
    // of the active scene.
    if (newParent == nullptr && targetScene == nullptr) targetScene = Runtime::Get().Scenes().GetActiveScene();
    std::unique_ptr<SceneObject> self = Lifecycle::Detach(*this);
    // The top of a detached tree has no owning list to be taken from, so it stays where it is.
    if (!self) return;
    if (newParent != nullptr) {
        newParent->AdoptChild(std::move(self));
    } else if (targetScene != nullptr) {
        targetScene->AdoptRoot(std::move(self));
    }
}

Scene* SceneObject::GetScene() const {
    const SceneObject* top = this;
    while (top->parent != nullptr) top = top->parent;
    return top->scene;
}

SceneObject& SceneObject::Root() {
    SceneObject* top = this;
    while (top->parent != nullptr) top = top->parent;
    return *top;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return AdoptChild(CreateDetached(std::move(childName)));
}

// The child must not be null. Its links are set before RefreshActivity, which derives the new
// activity from the parent; a detached tree adopted by an active parent gets its first Awake and
// OnEnable calls here.
SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *child;
    adopted.parent = this;
    adopted.scene = nullptr;
    children.push_back(std::move(child));
    TreeGeneration::Advance();
    Lifecycle::RefreshActivity(adopted);
    return adopted;
}

void SceneObject::MarkPersistent() {
    if (parent != nullptr) {
        Console::Warning("MarkPersistent: only root objects can persist across scene loads; '" + GetFullPath() +
                         "' is a child and stays with its scene");
        return;
    }
    if (persistent) return;
    persistent = true;
    // An object not yet in a scene only keeps the mark.
    if (scene != nullptr) Runtime::Get().Scenes().MoveToPersistentScene(*this);
}

// Builds the path from the bottom up: Text, then Title/Text, then Popup/Title/Text.
std::string SceneObject::GetFullPath() const {
    std::string path = name;
    for (const SceneObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent) {
        path = ancestor->name + "/" + path;
    }
    return path;
}

// The back pointer and the list entry come before ComponentAdded, because Activate follows
// component.object and an Awake hook may look up its own component.
Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object = this;
    components.push_back(std::move(component));
    TreeGeneration::Advance();
    Lifecycle::ComponentAdded(added);
    return added;
}

Component* SceneObject::GetComponentAt(std::size_t index) const {
    return index < components.size() ? components[index].get() : nullptr;
}

namespace {

// Walks a '/'-separated path of child names. Answers the object reached, or
// null with the failing segment and the object it was looked for under.
struct PathWalk {
    SceneObject* found = nullptr;
    // A view into the caller's path, valid only as long as that text is.
    std::string_view missingSegment;
    const SceneObject* searchedUnder = nullptr;
};

// For "Popup/Title" the first '/' is at 5, giving "Popup"; begin moves to 6, no further '/' is
// found, and "Title" is the last segment. An empty segment never matches, so "", "/Popup" and
// "Popup/" all fail.
PathWalk Walk(const SceneObject& start, std::string_view path) {
    PathWalk walk;
    const SceneObject* current = &start;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = path.find('/', begin);
        std::string_view segment = path.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        SceneObject* next = nullptr;
        if (!segment.empty()) {
            for (std::size_t i = 0; i < current->ChildCount(); ++i) {
                SceneObject* child = current->GetChild(i);
                if (child->Name() == segment) {
                    // The first match is final: if it lacks the next segment, a later sibling of
                    // the same name is not tried.
                    next = child;
                    break;
                }
            }
        }
        if (next == nullptr) {
            walk.missingSegment = segment;
            walk.searchedUnder = current;
            return walk;
        }
        current = next;
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    walk.found = const_cast<SceneObject*>(current);
    return walk;
}

}  // namespace

SceneObject* SceneObject::FindChild(std::string_view path) const { return Walk(*this, path).found; }

SceneObject* SceneObject::RequireChild(std::string_view path) const {
    PathWalk walk = Walk(*this, path);
    if (walk.found == nullptr) {
        std::string message = "child '" + std::string(walk.missingSegment) + "' not found under '" +
                              walk.searchedUnder->GetFullPath() + "'";
        // Added only when the walk got past the first segment. With Popup present but Title
        // absent, looking up "Popup/Title" from Menu reports 'Title' under 'Menu/Popup', then the
        // full request under 'Menu'.
        if (walk.searchedUnder != this) message += " (looking for '" + std::string(path) + "' under '" + GetFullPath() + "')";
        Console::Error(message);
    }
    return walk.found;
}

// Used by the typed RequireChild once the path has resolved, so a missing component reads
// differently from a missing object.
void SceneObject::ReportMissingComponent(std::string_view path, const std::string& typeName) const {
    Console::Error("child '" + std::string(path) + "' under '" + GetFullPath() + "' has no component " + typeName);
}

// Requires an active scene, which becomes the owner of the new object.
SceneObject& CreateObject(std::string name) {
    return Runtime::Get().Scenes().GetActiveScene()->CreateRoot(std::move(name));
}

}  // namespace eng
