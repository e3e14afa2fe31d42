// Hit-testing and pointer event dispatch over a canvas of 2,000 graphics: 40
// panels of 50 images each (a panel's own image included), every tenth image
// a button, so enter, exit, down, up and click all find handlers.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input/InputState.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int PANELS = 40;
constexpr int IMAGES_PER_PANEL = 49;  // plus the panel's own image: 50

eng::RectTransform& Place(eng::SceneObject& object, glm::vec2 min, glm::vec2 size) {
    eng::RectTransform& rt = eng::RectTransform::Of(object);
    rt.anchorMin = rt.anchorMax = rt.pivot = glm::vec2(0.0f);
    rt.anchoredPosition = min;
    rt.sizeDelta = size;
    return rt;
}

// 8 x 5 panels of 240 x 216 pixels over 1920 x 1080, each holding a 7 x 7 grid of images.
struct UiWorld {
    eng::Runtime runtime;
    eng::EventSystem* system = nullptr;
    int graphics = 0;
    int clicks = 0;

    UiWorld() {
        system = &eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        eng::SceneObject& canvas = eng::CreateObject("Canvas");
        canvas.AddComponent<eng::Canvas>();
        for (int p = 0; p < PANELS; ++p) {
            eng::SceneObject& panel = canvas.CreateChild("Panel");
            Place(panel, {240.0f * (p % 8), 216.0f * (p / 8)}, {240, 216});
            panel.AddComponent<eng::Image>();
            ++graphics;
            for (int i = 0; i < IMAGES_PER_PANEL; ++i) {
                eng::SceneObject& item = panel.CreateChild("Item");
                Place(item, {4.0f + 33.0f * (i % 7), 4.0f + 30.0f * (i / 7)}, {30, 27});
                item.AddComponent<eng::Image>();
                ++graphics;
                if (i % 10 == 0) {
                    eng::Button& button = item.AddComponent<eng::Button>();
                    button.onClick.Add(eng::HandlerKey::Explicit(this), [this] { ++clicks; }).Release();
                }
            }
        }
        runtime.Tick(1.0f / 60.0f);
    }
};

std::vector<glm::vec2> Points(int count) {
    std::vector<glm::vec2> points;
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % 1920);
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % 1080);
        points.push_back({x, y});
    }
    return points;
}

void BM_HitTest(benchmark::State& state) {
    UiWorld world;
    const std::vector<glm::vec2> points = Points(1024);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::Raycaster::Raycast(points[i++ % points.size()]));
    }
    state.counters["graphics"] = world.graphics;
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// One pointer event: the mouse moves, then the event system hit-tests and
// sends exit and enter along the hovered chain.
void BM_PointerMove(benchmark::State& state) {
    UiWorld world;
    const std::vector<glm::vec2> points = Points(1024);
    eng::InputState input;
    size_t i = 0;
    for (auto _ : state) {
        input.MoveMouse(points[i++ % points.size()]);
        input.BeginFrame();
        world.system->Process(input);
    }
    state.counters["graphics"] = world.graphics;
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond);

// A tap on a button: two pointer events (press, release) with down, up and
// click; the time is per event.
void BM_PointerTap(benchmark::State& state) {
    UiWorld world;
    eng::InputState input;
    input.MoveMouse({240.0f * 3 + 4 + 15, 216.0f * 2 + 4 + 13});  // the first button of panel 19
    input.BeginFrame();
    world.system->Process(input);
    for (auto _ : state) {
        input.PressMouseButton(0);
        input.BeginFrame();
        world.system->Process(input);
        input.ReleaseMouseButton(0);
        input.BeginFrame();
        world.system->Process(input);
    }
    if (world.clicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap did not click");
    state.counters["graphics"] = world.graphics;
    state.counters["per_event"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PointerTap)->Unit(benchmark::kMicrosecond);

// A whole frame with the canvas idle: what the UI costs when nothing happens
// (the layout check of the canvas, the input stage without input).
void BM_IdleFrame(benchmark::State& state) {
    UiWorld world;
    for (auto _ : state) world.runtime.Tick(1.0f / 60.0f);
    state.counters["graphics"] = world.graphics;
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
