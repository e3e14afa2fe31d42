// Lookups by path on a generated tree of 5,230 objects (5 x 5 x 8 x 25, the
// 5,000 leaves four segments deep): the snapshot with its shared-prefix cache
// (paths in binding order, so neighbours share all but the last segment), the
// snapshot without the benefit of the cache (the same paths shuffled, so
// neighbours rarely share a prefix), the snapshot's nodes walked from the root
// for every path (no cache at all), and the engine's own walk from the root.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/SceneObjectHierarchy.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"

namespace {

struct GeneratedTree {
    eng::Runtime runtime;
    eng::SceneObject* root = nullptr;
    std::vector<std::string> leafPaths;

    GeneratedTree() {
        root = &eng::CreateObject("Root");
        const int fanout[] = {5, 5, 8, 25};
        const char* level[] = {"Canvas_", "Screen_", "Popup_", "Widget_"};
        Grow(*root, "", 0, fanout, level);
    }

    void Grow(eng::SceneObject& parent, const std::string& prefix, int depth, const int* fanout, const char** level) {
        if (depth == 4) {
            leafPaths.push_back(prefix);
            return;
        }
        for (int i = 0; i < fanout[depth]; ++i) {
            const std::string name = level[depth] + std::to_string(i);
            Grow(parent.CreateChild(name), prefix.empty() ? name : prefix + "/" + name, depth + 1, fanout, level);
        }
    }
};

GeneratedTree& Tree() {
    static GeneratedTree tree;
    return tree;
}

void Lookups(benchmark::State& state, const std::vector<std::string>& paths) {
    jyr::utils::SceneObjectHierarchy hierarchy(*Tree().root, 100, '/');
    for (auto _ : state) {
        for (const std::string& path : paths) benchmark::DoNotOptimize(hierarchy.GetNode(path, false));
    }
    const auto& stats = hierarchy.Stats();
    state.counters["segments_per_lookup"] =
        static_cast<double>(stats.segmentsWalked) / static_cast<double>(std::max<std::size_t>(stats.lookups, 1));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(paths.size()));
}

void BM_SnapshotWithSharedPrefixes(benchmark::State& state) { Lookups(state, Tree().leafPaths); }
BENCHMARK(BM_SnapshotWithSharedPrefixes)->Unit(benchmark::kMicrosecond);

void BM_SnapshotShuffled(benchmark::State& state) {
    std::vector<std::string> shuffled = Tree().leafPaths;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    Lookups(state, shuffled);
}
BENCHMARK(BM_SnapshotShuffled)->Unit(benchmark::kMicrosecond);

// Every segment of every path from the root node, child table by child table.
void BM_SnapshotWithoutCache(benchmark::State& state) {
    const std::vector<std::string>& paths = Tree().leafPaths;
    jyr::utils::SceneObjectHierarchy hierarchy(*Tree().root, 100, '/');
    for (auto _ : state) {
        for (const std::string& path : paths) {
            jyr::utils::HierarchyNode* node = hierarchy.rootNode();
            std::string_view rest = path;
            while (node != nullptr) {
                const std::size_t cut = rest.find('/');
                node = node->GetChildNode(rest.substr(0, cut));
                if (cut == std::string_view::npos) break;
                rest.remove_prefix(cut + 1);
            }
            benchmark::DoNotOptimize(node);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(paths.size()));
}
BENCHMARK(BM_SnapshotWithoutCache)->Unit(benchmark::kMicrosecond);

void BM_EngineWalkFromTheRoot(benchmark::State& state) {
    const std::vector<std::string>& paths = Tree().leafPaths;
    for (auto _ : state) {
        for (const std::string& path : paths) benchmark::DoNotOptimize(Tree().root->FindChild(path));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(paths.size()));
}
BENCHMARK(BM_EngineWalkFromTheRoot)->Unit(benchmark::kMicrosecond);

void BM_BuildSnapshot(benchmark::State& state) {
    for (auto _ : state) {
        jyr::utils::SceneObjectHierarchy hierarchy(*Tree().root, 100, '/');
        benchmark::DoNotOptimize(hierarchy.rootNode());
    }
}
BENCHMARK(BM_BuildSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
