// The per-frame logic of the bound user-interface scene while the mission
// panel's satisfaction flight runs, on top of an emitter keeping particles
// alive so that about 200 are on screen. The flight is the panel's own
// (its path, template and animator come with the shipped scene) and is
// launched again as it ends, so every timed frame has it flying.
// One iteration is one frame of the runtime at 60 frames per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mission_screens/Particle2DEmitter.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "mission_views/MissionLeftPanelView.h"

namespace {

using jyr::managers::ESceneLoadMode;
using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;

// Used for the warm-up as well as the timed frames, so the animations see the same time step
// throughout.
constexpr float FRAME = 1.0f / 60.0f;

// Adds a child with a RectTransform of the given position and size. The object belongs to its
// parent, and the reference returned lets the caller add more components.
eng::SceneObject& Place(eng::SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    eng::SceneObject& object = parent.CreateChild(name);
    auto& transform = object.AddComponent<eng::RectTransform>();
    transform.anchoredPosition = at;
    transform.sizeDelta = size;
    return object;
}

struct BoundInterface {
    eng::Runtime runtime{eng::Runtime::Settings{MAREVO_ASSETS_DIR}};
    GlobalManager* registry = nullptr;
    GlobalViewsManager* views = nullptr;

    BoundInterface() {
        eng::InstallModules(runtime);
        // A fixed seed gives the same random sequence in each run, so that results can be
        // compared.
        runtime.SetRandomSource(std::make_unique<eng::SeededRandomSource>(200));
        jyr::managers::RegisterMarevoComponents();
        eng::CreateObject("MainRoot").AddComponent<jyr::utils::PlayerPreferencesManager>();
        registry = GlobalManager::Instance();
        views = GlobalViewsManager::Instance();
        registry->sceneManager->LoadScene("UIScene_Mobile", ESceneType::UIScene, ESceneLoadMode::Additive);
        // Ticks until no scene is loading, for at most 100 frames, because the views can be bound
        // only once their scene is there.
        for (int frame = 0; frame < 100 && registry->sceneManager->scenesInLoading > 0; ++frame) runtime.Tick(FRAME);
        views->BindViews();
    }
    ~BoundInterface() {
        // Runs before the runtime member is destroyed, so the managers let go of the scene while
        // it still exists.
        GlobalManager::Reset();
        GlobalViewsManager::Reset();
        eng::ResetModules();
    }
};

void BM_PanelFlightFrame(benchmark::State& state) {
    BoundInterface bound;
    jyr::views::MissionLeftPanelView* panel = bound.views->missionLeftPanelView.Get();
    // Yields null when either the panel or its animation is missing, which the next test turns
    // into a skipped benchmark.
    jyr::views::ParticlePathAnimation* flight = panel ? panel->satisfactionFeedbackBadPathAnimations.Get() : nullptr;
    if (flight == nullptr) {
        state.SkipWithError("the bound scene has no panel flight");
        return;
    }
    eng::SceneObject& ui =
        *bound.registry->sceneManager->GetRootOfSceneType(ESceneType::UIScene)->RequireChild("Canvas/UI");
    // The object the emitter takes as its template, with an Image child so that each particle has
    // something to draw.
    eng::SceneObject& particle = Place(ui, "BenchParticle", {0, 0}, {20, 20});
    Place(particle, "Image", {0, 0}, {20, 20}).AddComponent<eng::Image>();
    eng::SceneObject& area = Place(ui, "BenchEmitter", {0, 0}, {400, 200});
    eng::SceneObject& particles = Place(ui, "BenchParticles", {0, 0}, {100, 100});
    auto& emitter = area.AddComponent<jyr::views::Particle2DEmitter>();
    emitter.particleTemplate = eng::Ref<eng::SceneObject>(&particle);
    emitter.particlesParent = eng::Ref<eng::SceneObject>(&particles);
    emitter.emitter = eng::Ref<eng::RectTransform>(&eng::RectTransform::Of(area));
    emitter.multipier = 10;
    emitter.delayBetweenParticles = {0.1f, 0.1f};
    emitter.emissionOrigin = jyr::views::ParticleEmissionOrigin::Surface;
    // One frame for the newly added components to start before the emitter is used.
    bound.runtime.Tick(FRAME);

    // The flight's particles are counted under its own parent object or, where none is set, under
    // the object of the animation itself.
    eng::SceneObject& flying = flight->ParticlesParent ? *flight->ParticlesParent.Get() : flight->Object();
    // Taken before the first launch, so that children belonging to the scene can be subtracted
    // from the later counts.
    const std::size_t idleChildren = flying.ChildCount();
    // Starts as true so that the first timed frame launches a flight. Its address is also the
    // handler's key, and the handler writes to it, so it has to outlive the subscription.
    bool ended = true;
    eng::Connection restart = panel->OnEndAnimation.Add(eng::HandlerKey::Explicit(&ended), [&] { ended = true; });
    emitter.StartEmitting(0.0f);
    // 180 untimed frames are 3 s of emission, which lets the number of live particles build up
    // before the measurement.
    for (int frame = 0; frame < 180; ++frame) bound.runtime.Tick(FRAME);
    std::size_t alive = 0;
    std::size_t flightParticles = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        if (ended) {
            // Cleared before the launch, so that an end signalled during the launch itself would
            // not be overwritten.
            ended = false;
            panel->LaunchSatisfactionFeedbackBad(50, 3);
        }
        bound.runtime.Tick(FRAME);
        // The counts are unsigned, so the comparison prevents a wrap if children have gone. With 2
        // idle children, 52 give 50 in flight and 1 gives 0.
        const std::size_t inFlight = flying.ChildCount() > idleChildren ? flying.ChildCount() - idleChildren : 0;
        flightParticles += inFlight;
        alive += emitter.AliveParticles().size() + inFlight;
        ++frames;
    }
    // Avoids a division by zero when no frame was timed.
    const double count = frames > 0 ? static_cast<double>(frames) : 1.0;
    // Reports averages per frame: 12,000 particles summed over 60 frames show as 200. The total
    // includes the flight's particles, which the second counter also gives separately.
    state.counters["particles_alive"] = static_cast<double>(alive) / count;
    state.counters["flight_particles"] = static_cast<double>(flightParticles) / count;
}
BENCHMARK(BM_PanelFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
