/*
 * Builds an engine inside a temporary folder and drives its frames for a test. The constructor
 * resets global state, sets the paths and starts the captures before the engine exists, and
 * teardown runs the other way round. The waiting loops measure the engine's unscaled time, so they
 * end only as ticks move it forward.
 */
#include "tests/kit/EngineFixture.h"

#include <fstream>

#include "core/log/JLog.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Paths.h"
#include "tests/kit/EngineServices.h"

namespace kit {

Runtime::Runtime() : assetsRoot(temp / "assets") {
    eng::Console::Reset();
    jyr::utils::JLog::Reset();
    ResetEngineServices();
    std::filesystem::create_directories(assetsRoot);
    std::filesystem::create_directories(DataDir());
    std::filesystem::create_directories(ConfigDir());
    eng::Paths::SetPersistentDataPath(DataDir());
    eng::Paths::SetConfigurationPath(ConfigDir());
    console = std::make_unique<eng::ConsoleCapture>();
    log = std::make_unique<LogCapture>();
    engine = std::make_unique<eng::Runtime>(eng::Runtime::Settings{assetsRoot});
    // Ownership passes to the engine; the raw pointer kept for the test is valid only while the
    // engine lives. The clock below works the same way.
    auto scripted = std::make_unique<ScriptedRandom>();
    random = scripted.get();
    engine->SetRandomSource(std::move(scripted));
    auto manual = std::make_unique<ManualWallClock>();
    clock = manual.get();
    engine->SetWallClock(std::move(manual));
}

void Runtime::Shutdown() { engine.reset(); }

Runtime::~Runtime() {
    // The engine goes before the captures, so output from its teardown is still recorded. After
    // Shutdown() this reset does nothing.
    engine.reset();
    log.reset();
    console.reset();
    ResetEngineServices();
}

void Runtime::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine->Tick(dt);
}

void Runtime::RunFor(double seconds, float dt) {
    const double end = engine->time.unscaledTime + seconds;
    // The tolerance keeps a run of 0.5 s in 0.1 s frames at five frames.
    while (engine->time.unscaledTime + 1e-7 < end) engine->Tick(dt);
}

bool Runtime::UpdateUntil(int maxSteps, const std::function<bool()>& predicate, float dt) {
    for (int step = 0; step < maxSteps; ++step) {
        if (predicate()) return true;
        engine->Tick(dt);
    }
    // The last tick may have met the condition, and with maxSteps 0 this is the only check.
    if (predicate()) return true;
    ADD_FAILURE() << "the awaited condition did not hold within " << maxSteps << " frames";
    return false;
}

std::filesystem::path Runtime::WriteAsset(const std::filesystem::path& relative, std::string_view text) {
    const std::filesystem::path file = assetsRoot / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return file;
}

void Runtime::TickWhileHttpPending(double seconds) {
    const double end = engine->time.unscaledTime + seconds;
    while (engine->time.unscaledTime < end || eng::HttpClient::Main().PendingCount() > 0) {
        Tick();
        eng::HttpClient::Main().WaitForActivity(10);
        // Giving up here adds no test failure, so the caller must check the outcome.
        if (engine->time.unscaledTime > end + 120) break;
    }
}

}  // namespace kit
