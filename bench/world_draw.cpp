// Drawing the 3D world: a grid of the generated building sets (as many as the
// building pool holds at most, 600, and fewer) on grass, seen by one camera at
// 1920 x 1080 on whatever GL the display gives (Mesa's software rasteriser
// under Xvfb), under an empty UI.
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/default/bench/bench_world_draw
#include <benchmark/benchmark.h>

#include "bench/WorldBenchScene.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/runtime/Runtime.h"

namespace {

const char* const SETS[] = {"Set_HouseA1",     "Set_HouseB2",     "Set_HouseC3",     "Set_ApartmentA1",
                            "Set_ApartmentB2", "Set_ApartmentC3", "Set_ApartmentA4", "Set_HouseA2"};

void BM_DrawACity(benchmark::State& state) {
    worldbench::RunInWorld(state, [&state](eng::SdlPlatform& platform, eng::Runtime& runtime) {
        const int count = static_cast<int>(state.range(0));
        if (!worldbench::PlaceBuildingSets(state, SETS, count, 25)) return;
        runtime.Tick(1.0f / 60.0f);
        worldbench::DrawFrames(state, platform, runtime);
        int visible = 0;
        for (const eng::MeshRenderer* renderer : eng::MeshRenderer::Live()) visible += renderer->IsVisible();
        state.counters["buildings"] = count;
        state.counters["visible"] = visible;
        state.counters["draw_calls"] = platform.Renderer().World().LastDrawCalls();
    });
}
BENCHMARK(BM_DrawACity)->Arg(0)->Arg(100)->Arg(600)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
