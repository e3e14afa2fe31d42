// The world benches' common scene: a hidden 1920 x 1080 window with the
// engine's modules, one camera above and behind a grid of generated building
// sets, and the timed loop of drawn frames. The benches differ in what they add to it and count, so they
// share this set-up to measure the same city.
#pragma once

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <span>
#include <string>

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"

namespace worldbench {

// The window, or null with the bench marked skipped when no display is there.
inline std::unique_ptr<eng::SdlPlatform> OpenWindow(benchmark::State& state) {
    eng::SdlPlatform::Settings settings;
    settings.width = 1920;
    settings.height = 1080;
    settings.hidden = true;
    auto opened = eng::SdlPlatform::Open(settings);
    if (!opened) {
        state.SkipWithError(("no window: " + opened.error).c_str());
        return nullptr;
    }
    return std::move(*opened);
}

inline void PlaceCamera() {
    eng::SceneObject& eye = eng::CreateObject("Camera");
    eng::Camera& camera = eye.AddComponent<eng::Camera>();
    camera.mainCamera = true;
    eng::Transform& transform = eng::Transform::Of(eye);
    transform.localPosition = {0, 120, -260};
    transform.SetEulerAngles({25, 0, 0});
}

// `count` building sets taken in turn from `sets`, in rows of `side` centred
// on the camera's axis, 18 apart; false, with the bench marked skipped, when
// a set is missing.
inline bool PlaceBuildingSets(benchmark::State& state, std::span<const char* const> sets, int count, int side) {
    for (int i = 0; i < count; ++i) {
        const std::string path = std::string("CityGeneration/CombinedPrefabs/") + sets[static_cast<std::size_t>(i) % sets.size()];
        eng::SceneObject* building = eng::Instantiate(path, nullptr);
        if (!building) {
            state.SkipWithError(("no building set " + path).c_str());
            return false;
        }
        eng::Transform::Of(*building).localPosition = {(i % side - side / 2) * 18.0f, 0, (i / side) * 18.0f};
    }
    return true;
}

// The timed loop: one whole frame drawn per iteration.
inline void DrawFrames(benchmark::State& state, eng::SdlPlatform& platform, const eng::Runtime& runtime) {
    const glm::ivec2 size = platform.DrawableSize();
    for (auto _ : state) {
        platform.Renderer().DrawFrame(size, runtime.time.unscaledTime);
        glFinish();  // the rasteriser's work, not just the commands
    }
}

// Runs `body(platform, runtime)` on a fresh runtime in the window, the camera
// placed, and takes it all down after, whatever the body did.
template <class Body>
void RunInWorld(benchmark::State& state, Body body) {
    eng::ResetModules();
    std::unique_ptr<eng::SdlPlatform> platform = OpenWindow(state);
    if (!platform) return;
    {
        eng::Runtime runtime(eng::Runtime::Settings{MAREVO_ASSETS_DIR});
        eng::InstallModules(runtime, *platform);
        PlaceCamera();
        body(*platform, runtime);
    }
    platform.reset();
    eng::ResetModules();
}

}  // namespace worldbench
