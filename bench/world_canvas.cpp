// What one canvas placed in the world adds to a frame: a hundred generated
// building sets seen by one camera at 1920 x 1080, without a world canvas
// (0) and with one card of an image and a label standing among them (1), on
// whatever GL the display gives (Mesa's software rasteriser under Xvfb).
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/default/bench/bench_world_canvas
#include <benchmark/benchmark.h>

#include "bench/WorldBenchScene.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"

namespace {

const char* const SETS[] = {"Set_HouseA1", "Set_HouseB2", "Set_ApartmentA1", "Set_ApartmentB2"};

void AddCard() {
    eng::SceneObject& card = eng::CreateObject("Card");
    eng::Transform& place = eng::Transform::Of(card);
    place.localPosition = {0, 30, -100};
    place.localScale = {0.1f, 0.1f, 0.1f};
    eng::RectTransform::Of(card).sizeDelta = {300, 150};
    card.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
    card.AddComponent<eng::CanvasGroup>().alpha = 0.8f;
    card.AddComponent<eng::GraphicRaycaster>();
    eng::SceneObject& face = card.CreateChild("Face");
    eng::RectTransform::Of(face).sizeDelta = {300, 150};
    face.AddComponent<eng::Image>().color = {0.9f, 0.35f, 0.3f, 1.0f};
    eng::SceneObject& label = card.CreateChild("Label");
    eng::RectTransform::Of(label).sizeDelta = {280, 60};
    auto& text = label.AddComponent<eng::Text>();
    text.font = "ARIALUNI";
    text.fontSize = 40;
    text.text = "Lisbon, Portugal";
}

void BM_WorldCanvas(benchmark::State& state) {
    worldbench::RunInWorld(state, [&state](eng::SdlPlatform& platform, eng::Runtime& runtime) {
        if (!worldbench::PlaceBuildingSets(state, SETS, 100, 10)) return;
        if (state.range(0) > 0) AddCard();
        runtime.Tick(1.0f / 60.0f);
        worldbench::DrawFrames(state, platform, runtime);
        state.counters["ui_draw_calls"] = platform.Renderer().LastDrawCalls();
    });
}
BENCHMARK(BM_WorldCanvas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
