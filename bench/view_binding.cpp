// Binding the views on the shipped user-interface scene: the time of
// BindViews, and the snapshot lookups of every object path of that scene in
// the order a binding walks them (each popup's widgets one after the other).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "data/views/LocalisationView.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "engine/Engine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Find.h"

namespace {

using jyr::managers::ESceneLoadMode;
using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;

// Measures path lookups on a loaded interface scene, once through the real binding and once as a
// plain walk over all its paths. Both benchmarks construct a LoadedInterface first, which sets up
// the modules, components and managers and ticks until the scene is in. BM_BindViews gets its
// lookup count from a view swapped in for the localisation view, while the other benchmark reads
// the statistics from its own hierarchy.
struct LoadedInterface {
    eng::Runtime runtime{eng::Runtime::Settings{MAREVO_ASSETS_DIR}};
    GlobalManager* registry = nullptr;
    GlobalViewsManager* views = nullptr;

    LoadedInterface() {
        eng::InstallModules(runtime);
        jyr::managers::RegisterMarevoComponents();
        eng::CreateObject("MainRoot").AddComponent<jyr::utils::PlayerPreferencesManager>();
        registry = GlobalManager::Instance();
        views = GlobalViewsManager::Instance();
        registry->sceneManager->LoadScene("UIScene_Mobile", ESceneType::UIScene, ESceneLoadMode::Additive);
        // Loading advances with the ticks, so the loop runs until nothing is pending, for at most
        // 100 frames or 1.6 simulated seconds.
        for (int frame = 0; frame < 100 && registry->sceneManager->scenesInLoading > 0; ++frame) runtime.Tick(0.016f);
    }
    // This body runs before the runtime member is destroyed, so the managers and modules are reset
    // while the runtime still exists.
    ~LoadedInterface() {
        GlobalManager::Reset();
        GlobalViewsManager::Reset();
        eng::ResetModules();
    }
};

// The paths of every object below the root, in pre-order.
void CollectPaths(eng::SceneObject& object, const std::string& prefix, std::vector<std::string>& paths) {
    // The root's own name is left out: a child A holding B gives "A", then "A/B". Siblings with
    // equal names give the same path twice.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        eng::SceneObject& child = *object.GetChild(i);
        const std::string path = prefix.empty() ? child.Name() : prefix + "/" + child.Name();
        paths.push_back(path);
        CollectPaths(child, path, paths);
    }
}

// Bound last by BindViews: reads how many lookups the binding made on its snapshot.
struct CountingLocalisationView : jyr::views::LocalisationView {
    std::size_t lookups = 0;
    // Overwrites rather than adds, so the counter shows the last binding, not a sum over
    // iterations. The base Bind is not called, so its lookups are not counted.
    void Bind(jyr::utils::SceneObjectHierarchy& hierarchy) override { lookups = hierarchy.Stats().lookups; }
};

void BM_BindViews(benchmark::State& state) {
    LoadedInterface loaded;
    CountingLocalisationView& counter = loaded.views->Object().AddComponent<CountingLocalisationView>();
    // Must be set before the timed loop, or the counter stays at 0.
    loaded.views->localisationView = &counter;
    for (auto _ : state) loaded.views->BindViews();
    state.counters["lookups"] = static_cast<double>(counter.lookups);
}
BENCHMARK(BM_BindViews)->Unit(benchmark::kMicrosecond);

void BM_ResolveEveryPathOfTheInterface(benchmark::State& state) {
    LoadedInterface loaded;
    eng::SceneObject* root = loaded.registry->sceneManager->GetRootOfSceneType(ESceneType::UIScene);
    std::vector<std::string> paths;
    CollectPaths(*root, "", paths);
    jyr::utils::SceneObjectHierarchy::LookupStats stats;
    for (auto _ : state) {
        // Built anew in each iteration, so its construction is part of the measured time, while
        // collecting the paths is not.
        auto hierarchy = loaded.views->GetSceneObjectHierarchyFromUIScene();
        for (const std::string& path : paths) benchmark::DoNotOptimize(hierarchy->GetSceneObject(path, true));
        // Copied out because the hierarchy goes out of scope with the iteration.
        stats = hierarchy->Stats();
    }
    state.counters["lookups"] = static_cast<double>(stats.lookups);
    state.counters["segments"] = static_cast<double>(stats.segmentsWalked);
}
BENCHMARK(BM_ResolveEveryPathOfTheInterface)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
