// The zoom map on the shipped user-interface scene: one zoom step (two
// temporary markers made and destroyed, the map scaled, moved and clamped,
// the followers updated) and one drag step.
#include <benchmark/benchmark.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "engine/Engine.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Slider.h"
#include "world/ZoomMapView.h"

namespace {

using jyr::managers::ESceneLoadMode;
using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;

// Keeps the runtime as the first member: it exists before the constructor body loads the scene and
// is destroyed only after the destructor body has reset the managers and modules. The view is a
// plain pointer that this struct does not own.
struct LoadedMap {
    eng::Runtime runtime{eng::Runtime::Settings{MAREVO_ASSETS_DIR}};
    jyr::views::ZoomMapView* view = nullptr;

    LoadedMap() {
        eng::InstallModules(runtime);
        jyr::managers::RegisterMarevoComponents();
        eng::CreateObject("MainRoot").AddComponent<jyr::utils::PlayerPreferencesManager>();
        GlobalManager* registry = GlobalManager::Instance();
        GlobalViewsManager* views = GlobalViewsManager::Instance();
        registry->sceneManager->LoadScene("UIScene_Mobile", ESceneType::UIScene, ESceneLoadMode::Additive);
        // Loading advances with the frames, so the loop ticks until no scene is still loading, for
        // at most 100 frames of 0.016 s, which is 1.6 s of game time.
        for (int frame = 0; frame < 100 && registry->sceneManager->scenesInLoading > 0; ++frame) runtime.Tick(0.016f);
        // The view pointer is read only after this binding, and the binding only after the loading
        // loop.
        views->BindViews();
        view = views->zoomMapView.Get();
    }
    ~LoadedMap() {
        GlobalManager::Reset();
        GlobalViewsManager::Reset();
        eng::ResetModules();
    }
};

void BM_ZoomStep(benchmark::State& state) {
    LoadedMap loaded;
    bool in = true;
    for (auto _ : state) {
        const float zoom = loaded.view->Zoom(in, {1200.0f, 400.0f, 0.0f}, jyr::views::ZoomMapView::ZOOM_FORCE);
        // Turning round at either limit keeps the steps moving through the range; otherwise later
        // iterations would go on asking for a zoom beyond the limit.
        if (zoom >= jyr::views::ZoomMapView::ZOOM_MAX) in = false;
        if (zoom <= jyr::views::ZoomMapView::ZOOM_MIN) in = true;
        benchmark::DoNotOptimize(zoom);
    }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMicrosecond);

void BM_DragStep(benchmark::State& state) {
    LoadedMap loaded;
    loaded.view->zoomSlider->SetValue(4.0f);
    float dx = 5.0f;
    glm::vec2 pointer{960.0f, 540.0f};
    for (auto _ : state) {
        // The previous position is set by hand, so each Pan sees a move of exactly 5 units. From
        // 960 the pointer reaches 1805 on step 169, dx becomes -5, and the next step lands on
        // 1800, which no longer passes the test; the left end turns at 95 in the same way.
        loaded.view->preVMousePos = pointer;
        pointer.x += dx;
        if (pointer.x > 1800.0f || pointer.x < 100.0f) dx = -dx;
        loaded.view->Pan(pointer);
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
