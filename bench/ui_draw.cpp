// Drawing the UI with every shipped screen showing (with and without the
// loading overlay on top), at 1920 x 1080 on
// whatever GL the display gives (Mesa's software rasteriser under Xvfb), and
// beside it the engine's own frame on the same scenes without drawing.
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/default/bench/bench_ui_draw
//
// The ratio of the two is how much of a frame is the game's logic.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>

#include "app/LoadSceneOnStart.h"
#include "core/managers/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

eng::SceneObject* RootOf(eng::Runtime& runtime, const char* scene) {
    eng::Scene* found = runtime.Scenes().GetSceneByName(scene);
    return found && !found->GetRootObjects().empty() ? found->GetRootObjects().front() : nullptr;
}

// Boots the shipped scenes and turns every screen on: the loading overlay
// with its tip and gauge, the pause popup, both information popups and the
// instruction bar over the game's screen.
std::unique_ptr<eng::Runtime> BootWithEveryScreen(eng::Platform& platform, bool loadingOverlay) {
    auto runtime = std::make_unique<eng::Runtime>(eng::Runtime::Settings{MAREVO_ASSETS_DIR});
    eng::InstallModules(*runtime, platform);
    app::RegisterAppComponents();
    jyr::managers::RegisterMarevoComponents();
    (void)runtime->Scenes().LoadSceneAsync("Boot", eng::LoadSceneMode::Single);
    for (int i = 0; i < 900 && !(RootOf(*runtime, "UIMenu_Mobile") && RootOf(*runtime, "UIScene_Mobile")); ++i)
        runtime->Tick(DT);
    eng::SceneObject* menu = RootOf(*runtime, "UIMenu_Mobile");
    eng::SceneObject* ui = RootOf(*runtime, "UIScene_Mobile");
    if (!menu || !ui) return nullptr;
    menu->RequireChild<eng::Animator>("Canvas/Loading")->SetTrigger(loadingOverlay ? "Show" : "Hide");
    menu->RequireChild("Canvas/Loading/LoadingBar")->SetActive(true);
    menu->RequireChild("Canvas/GamePaused")->SetActive(true);
    for (const char* popup : {"Canvas/UI/Popups/Info_Popup", "Canvas/UI/Popups/Info_Popup2"})
        ui->RequireChild<eng::Animator>(popup)->SetTrigger("Show");
    for (int i = 0; i < 30; ++i) runtime->Tick(DT);
    menu->RequireChild<eng::Slider>("Canvas/Loading/LoadingBar/Gauge")->SetValueWithoutNotify(0.6f);
    menu->RequireChild<eng::Text>("Canvas/Loading/Tips/Title")->text = "Travel tip";
    menu->RequireChild<eng::Text>("Canvas/Loading/Tips/Text")->text =
        "Book the return early: seats go fast in summer. Как добраться? 東京までの行き方";
    menu->RequireChild<eng::Text>("Canvas/GamePaused/Popup/Header/Title_Text")->text = "Pause";
    ui->RequireChild<eng::Text>("Canvas/UI/Popups/Info_Popup2/Popup/Main_Text")->text =
        "Your client wants a week by the sea, <color=#1F8A8A>quiet</color> and not too far.";
    runtime->Tick(DT);
    return runtime;
}

void BM_DrawEveryScreen(benchmark::State& state) {
    eng::ResetModules();
    eng::SdlPlatform::Settings settings;
    settings.width = 1920;
    settings.height = 1080;
    settings.hidden = true;
    settings.spriteFolders = {MAREVO_SPRITES_DIR, MAREVO_ASSETS_DIR};
    auto opened = eng::SdlPlatform::Open(settings);
    if (!opened) {
        state.SkipWithError(("no window: " + opened.error).c_str());
        return;
    }
    std::unique_ptr<eng::SdlPlatform> platform = std::move(*opened);
    // 1: the loading overlay over everything (it hides what is under it);
    // 0: without it, the pause popup over both information popups over the game's screen.
    auto runtime = BootWithEveryScreen(*platform, state.range(0) != 0);
    if (!runtime) {
        state.SkipWithError("the shipped scenes did not load");
        return;
    }
    const glm::ivec2 size = platform->DrawableSize();
    for (auto _ : state) {
        platform->Renderer().DrawFrame(size, runtime->time.unscaledTime);
        glFinish();  // the rasteriser's work, not just the commands
    }
    state.counters["width"] = size.x;
    state.counters["height"] = size.y;
    state.counters["draw_calls"] = platform->Renderer().LastDrawCalls();
    runtime.reset();
    platform.reset();
    eng::ResetModules();
}
BENCHMARK(BM_DrawEveryScreen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_EngineFrameEveryScreen(benchmark::State& state) {
    eng::ResetModules();
    eng::Screen::SetResolution(1920, 1080);
    eng::HeadlessPlatform platform;
    auto runtime = BootWithEveryScreen(platform, true);
    if (!runtime) {
        state.SkipWithError("the shipped scenes did not load");
        return;
    }
    for (auto _ : state) runtime->Tick(DT);
    runtime.reset();
    eng::ResetModules();
}
BENCHMARK(BM_EngineFrameEveryScreen)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
