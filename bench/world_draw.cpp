// Drawing the 3D world: a grid of the generated building sets (as many as the
// building pool holds at most, 600, and fewer) on grass, seen by one camera at
// 1920 x 1080 on whatever GL the display gives (Mesa's software rasteriser
// under Xvfb), under an empty UI.
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/default/bench/bench_world_draw
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"

namespace {

const char* const SETS[] = {"Set_HouseA1",     "Set_HouseB2",     "Set_HouseC3",     "Set_ApartmentA1",
                            "Set_ApartmentB2", "Set_ApartmentC3", "Set_ApartmentA4", "Set_HouseA2"};

void BM_DrawACity(benchmark::State& state) {
    eng::ResetModules();
    eng::SdlPlatform::Settings settings;
    settings.width = 1920;
    settings.height = 1080;
    settings.hidden = true;
    auto opened = eng::SdlPlatform::Open(settings);
    if (!opened) {
        state.SkipWithError(("no window: " + opened.error).c_str());
        return;
    }
    std::unique_ptr<eng::SdlPlatform> platform = std::move(*opened);
    {
        eng::Runtime runtime(eng::Runtime::Settings{MAREVO_ASSETS_DIR});
        eng::InstallModules(runtime, *platform);
        eng::SceneObject& eye = eng::CreateObject("Camera");
        eng::Camera& camera = eye.AddComponent<eng::Camera>();
        camera.mainCamera = true;
        eng::Transform& transform = eng::Transform::Of(eye);
        transform.localPosition = {0, 120, -260};
        transform.SetEulerAngles({25, 0, 0});
        const int count = static_cast<int>(state.range(0));
        const int side = 25;
        for (int i = 0; i < count; ++i) {
            const std::string path = std::string("CityGeneration/CombinedPrefabs/") + SETS[i % 8];
            eng::SceneObject* building = eng::Instantiate(path, nullptr);
            if (!building) {
                state.SkipWithError(("no building set " + path).c_str());
                return;
            }
            eng::Transform::Of(*building).localPosition = {(i % side - side / 2) * 18.0f, 0, (i / side) * 18.0f};
        }
        runtime.Tick(1.0f / 60.0f);
        const glm::ivec2 size = platform->DrawableSize();
        int visible = 0;
        for (auto _ : state) {
            platform->Renderer().DrawFrame(size, runtime.time.unscaledTime);
            glFinish();  // the rasteriser's work, not just the commands
        }
        for (const eng::MeshRenderer* renderer : eng::MeshRenderer::Live()) visible += renderer->IsVisible();
        state.counters["buildings"] = count;
        state.counters["visible"] = visible;
        state.counters["draw_calls"] = platform->Renderer().World().LastDrawCalls();
    }
    platform.reset();
    eng::ResetModules();
}
BENCHMARK(BM_DrawACity)->Arg(0)->Arg(100)->Arg(600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
