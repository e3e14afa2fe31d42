#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/JLog.h"
#include "core/utils/HierarchyNode.h"
#include "core/utils/SceneObjectUtils.h"
#include "engine/object/TypeNames.h"

namespace jyr::utils {

// A snapshot of a whole scene tree for lookups by path ("Canvas/UI/Popups"),
// with the components of chosen types gathered beforehand (Load).
//
// Lookups are stateful: the nodes of the previous path are kept by segment
// position, so a path that shares a prefix with the previous one walks only
// its differing tail, and the same path twice is answered at once. A path
// names children of the root (never the root itself); it has at most
// maxDepth segments.
//
// `verbose` lookups log what they miss; `skip` is the log facade's count of
// call levels to skip, passed on plus one.
class SceneObjectHierarchy {
public:
    SceneObjectHierarchy(eng::SceneObject& rootSceneObject, int maxDepth, char separator);
    // Over an existing node, which must outlive the snapshot.
    SceneObjectHierarchy(HierarchyNode& node, int maxDepth, char separator);
    SceneObjectHierarchy(const SceneObjectHierarchy&) = delete;
    SceneObjectHierarchy& operator=(const SceneObjectHierarchy&) = delete;

    template <class T>
    void Load() {
        root->template Load<T>();
    }

    HierarchyNode* GetNode(const std::string& path, bool verbose, int skip = 0);
    eng::SceneObject* GetSceneObject(const std::string& path, bool verbose, int skip = 0);

    // The gathered T of the node, or else the object's own T (with a warning
    // when verbose, since it was not gathered).
    template <class T>
    T* GetComponent(const std::string& path, bool verbose, int skip = 0);

    // The first T on a direct child of the node's object.
    template <class T>
    T* GetComponentInChildren(const std::string& path, bool verbose, int skip = 0);

    eng::SceneObject* GetRootSceneObject() const { return root->GetSceneObject(); }
    eng::SceneObject* rootSceneObject() const { return GetRootSceneObject(); }

    // The largest index i below both sizes such that a[0..i] equals b[0..i];
    // -1 when the first elements differ or a size is 0.
    static int findLowestCommonAncestor(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                        int sizeA, int sizeB);

    // How much work the lookups did, for measurements.
    struct LookupStats {
        std::size_t lookups = 0;
        std::size_t segmentsWalked = 0;
        // Segments walked by the most recent lookup (0 when answered from the cache).
        std::size_t lastWalk = 0;
    };
    const LookupStats& Stats() const { return stats; }

    HierarchyNode* rootNode() const { return root; }
    char separator;

private:
    void Init(int maxDepth);
    template <class T>
    void ReportComponent(const T* found, const std::string& path, int skip) const;

    std::unique_ptr<HierarchyNode> ownedRoot;
    HierarchyNode* root = nullptr;
    int maxDepth = 0;

    std::vector<HierarchyNode*> currentNodePath;
    std::vector<std::string> currentSplitPath;
    int currentDepth = -1;
    std::optional<std::string> lastPath;
    HierarchyNode* lastNode = nullptr;

    // findLowestCommonAncestor of the split path and the cached one.
    int CommonPrefixEnd(int count) const;

    std::vector<std::string_view> segments;  // views into the path being looked up
    LookupStats stats;
};

template <class T>
void SceneObjectHierarchy::ReportComponent(const T* found, const std::string& path, int skip) const {
    if (found == nullptr) {
        JLog::Error("Missing component " + eng::ReadableTypeName<T>() + " in : " + path, skip + 1);
    } else {
        JLog::Warning("The component " + eng::ReadableTypeName<T>() + " of " + path +
                          " has not been preloaded in the [GameObjectHierarchy]",
                      skip + 1);
    }
}

template <class T>
T* SceneObjectHierarchy::GetComponent(const std::string& path, bool verbose, int skip) {
    HierarchyNode* node = GetNode(path, verbose, skip + 1);
    if (node == nullptr) return nullptr;
    if (T* gathered = node->GetComponent<T>()) return gathered;
    eng::SceneObject* object = node->GetSceneObject();
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (verbose) ReportComponent(found, path, skip);
    return found;
}

template <class T>
T* SceneObjectHierarchy::GetComponentInChildren(const std::string& path, bool verbose, int skip) {
    HierarchyNode* node = GetNode(path, verbose, skip + 1);
    if (node == nullptr) return nullptr;
    T* found = SceneObjectUtils::GetComponentInChildren<T>(node->GetSceneObject(), "", false, false, false, 0, 0);
    if (verbose) ReportComponent(found, path, skip);
    return found;
}

}  // namespace jyr::utils
