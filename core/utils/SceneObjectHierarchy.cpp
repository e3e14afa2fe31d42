/*
 * Finds nodes in a HierarchyNode tree by separated paths, reusing the walk of the previous lookup.
 * GetNode splits the path, starts from the cached node at the end of the shared prefix and walks
 * the remaining segments, refilling the cache as it goes. currentDepth is the index of the last
 * valid cache entry, -1 when there is none, and entries beyond it are stale. Since lookups change
 * this state, one object must not serve several threads at once.
 */
#include "core/utils/SceneObjectHierarchy.h"

#include <algorithm>

namespace jyr::utils {

// root is initialised from ownedRoot, so ownedRoot must stay declared before root in the class.
SceneObjectHierarchy::SceneObjectHierarchy(eng::SceneObject& rootSceneObject, int maxDepth, char separator)
    : separator(separator), ownedRoot(std::make_unique<HierarchyNode>(rootSceneObject)), root(ownedRoot.get()) {
    Init(maxDepth);
}

SceneObjectHierarchy::SceneObjectHierarchy(HierarchyNode& node, int maxDepth, char separator)
    : separator(separator), root(&node) {
    Init(maxDepth);
}

void SceneObjectHierarchy::Init(int depth) {
    // A negative depth becomes 0, and then every lookup is refused, because even an empty path
    // splits into one segment.
    maxDepth = std::max(depth, 0);
    currentNodePath.assign(static_cast<std::size_t>(maxDepth), nullptr);
    currentSplitPath.assign(static_cast<std::size_t>(maxDepth), std::string());
}

// With A/B/C cached (currentDepth 2), the path A/B/D compares three segments and gives 1, the
// index of B. Stopping at currentDepth + 1 keeps stale entries out of the comparison.
int SceneObjectHierarchy::CommonPrefixEnd(int count) const {
    const int size = std::min(count, currentDepth + 1);
    int i = 0;
    while (i < size && segments[static_cast<std::size_t>(i)] == currentSplitPath[static_cast<std::size_t>(i)]) ++i;
    return i - 1;
}

int SceneObjectHierarchy::findLowestCommonAncestor(const std::vector<std::string>& a,
                                                   const std::vector<std::string>& b, int sizeA, int sizeB) {
    const int size = std::min({sizeA, sizeB, static_cast<int>(a.size()), static_cast<int>(b.size())});
    int i = 0;
    while (i < size && a[static_cast<std::size_t>(i)] == b[static_cast<std::size_t>(i)]) ++i;
    return i - 1;
}

HierarchyNode* SceneObjectHierarchy::GetNode(const std::string& path, bool verbose, int skip) {
    ++stats.lookups;
    stats.lastWalk = 0;
    // Only a successful lookup sets lastPath, so a repeated miss is walked again. lastNode is kept
    // apart from the cache arrays and stays right even after a miss has overwritten them.
    if (lastPath && *lastPath == path) return lastNode;

    // Empty segments stay: they match no child, so "/A" and "A//B" find nothing.
    // Segments are views into `path`; only the ones walked are copied into the cache.
    segments.clear();
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = path.find(separator, begin);
        const std::size_t length = end == std::string::npos ? path.size() - begin : end - begin;
        segments.emplace_back(path.data() + begin, length);
        // One segment over the limit is enough to know the path is too long, so the rest is not
        // split.
        if (end == std::string::npos || segments.size() > static_cast<std::size_t>(maxDepth)) break;
        begin = end + 1;
    }
    const std::size_t count = segments.size();

    // NOTE: the cache arrays hold maxDepth positions; a longer path cannot be
    // walked without writing past them, so it is refused and the cache kept.
    if (count > static_cast<std::size_t>(maxDepth)) {
        if (verbose) {
            JLog::Error("GetNode - The path " + path + " has more than " + std::to_string(maxDepth) +
                            " segments, the most a lookup can walk",
                        skip + 1);
        }
        return nullptr;
    }

    const int k = CommonPrefixEnd(static_cast<int>(count));
    // With no shared prefix the walk starts at the root, whose own name is not part of the path.
    HierarchyNode* node = k == -1 ? root : currentNodePath[static_cast<std::size_t>(k)];
    currentDepth = k;

    for (int i = k + 1; i < static_cast<int>(count); ++i) {
        const std::size_t position = static_cast<std::size_t>(i);
        HierarchyNode* next = node->GetChildNode(segments[position]);
        ++stats.segmentsWalked;
        ++stats.lastWalk;
        if (next == nullptr) {
            // Positions after k may already hold parts of the failed path, so the cache is cut
            // back to the shared prefix, which was not touched.
            currentDepth = k;
            if (verbose) JLog::Error("Missing game object : " + path, skip + 1);
            return nullptr;
        }
        currentNodePath[position] = next;
        // The cache needs its own copy, because the view is only good as long as the caller's path
        // string.
        currentSplitPath[position] = segments[position];
        ++currentDepth;
        node = next;
    }

    // Assigned in place, so the string's storage is reused from lookup to lookup.
    if (lastPath) {
        lastPath->assign(path);
    } else {
        lastPath = path;
    }
    lastNode = node;
    return node;
}

eng::SceneObject* SceneObjectHierarchy::GetSceneObject(const std::string& path, bool verbose, int skip) {
    HierarchyNode* node = GetNode(path, verbose, skip + 1);
    return node ? node->GetSceneObject() : nullptr;
}

}  // namespace jyr::utils
