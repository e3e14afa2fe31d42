#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/ManualWallClock.h"
#include "tests/kit/ScriptedRandom.h"
#include "tests/kit/TempDir.h"

namespace kit {

// A fresh engine for one test: every static registry reset, a runtime whose
// assets folder is an empty temporary folder, the persistent data and
// configuration folders in that same temporary folder, scripted random draws,
// a manual wall clock, and the console and JLog output captured.
class Runtime {
public:
    static constexpr float DEFAULT_DT = 1.0f / 60.0f;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    eng::Runtime& Engine() { return *engine; }
    // Ends the engine now, with its objects' destroy hooks (the destructor does
    // it otherwise). The fixture calls it in TearDown, while the test's own
    // members, which components may point to, still exist.
    void Shutdown();
    eng::Time& Time() { return engine->time; }

    void Tick(float dt = DEFAULT_DT) { engine->Tick(dt); }
    // Ticks for `seconds` of unscaled time, and on while HTTP requests are in
    // flight (two minutes past at most), waiting on their sockets between
    // frames rather than on the clock.
    void TickWhileHttpPending(double seconds);
    void Frames(int count, float dt = DEFAULT_DT);
    // Ticks until `seconds` of unscaled time have passed from now.
    void RunFor(double seconds, float dt = DEFAULT_DT);
    // Ticks until the predicate holds, checking it before each frame. Fails
    // the test, and answers false, when it still does not after maxSteps frames.
    bool UpdateUntil(int maxSteps, const std::function<bool()>& predicate, float dt = DEFAULT_DT);

    // Writes a file under the assets folder (folders are created) and answers its path.
    std::filesystem::path WriteAsset(const std::filesystem::path& relative, std::string_view text);
    const std::filesystem::path& AssetsRoot() const { return assetsRoot; }
    std::filesystem::path DataDir() const { return temp / "data"; }
    std::filesystem::path ConfigDir() const { return temp / "config"; }

    TempDir& Temp() { return temp; }
    ScriptedRandom& Random() { return *random; }
    ManualWallClock& Clock() { return *clock; }
    eng::ConsoleCapture& Console() { return *console; }
    LogCapture& Log() { return *log; }

private:
    TempDir temp;
    std::filesystem::path assetsRoot;
    std::unique_ptr<eng::ConsoleCapture> console;
    std::unique_ptr<LogCapture> log;
    ScriptedRandom* random = nullptr;
    ManualWallClock* clock = nullptr;
    std::unique_ptr<eng::Runtime> engine;
};

// The gtest fixture over kit::Runtime.
class EngineFixture : public ::testing::Test {
protected:
    void TearDown() override { kit.Shutdown(); }
    Runtime kit;
};

}  // namespace kit
