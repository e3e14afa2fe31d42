/*
 * Runs whole frames of a runtime with the engine's modules installed and compares what happened,
 * in order, with a list of short texts. A scripted front-end and a probe component write into the
 * same journal, so one comparison shows how pumping, component callbacks and rendering follow one
 * another. Tests with the probe tick once so that it starts, clear the journal and tick again,
 * which is why their expectations begin at frame 2. The others read the engine's statics and hook
 * counts.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/UiScreen.h"
#include "tests/kit/EngineFixture.h"

namespace {

using Journal = std::vector<std::string>;

// A front-end played by the test: it hands over the events it is told to,
// reports the screen it is given, and notes when the frame loop calls it.
class ScriptedPlatform final : public eng::Platform {
public:
    explicit ScriptedPlatform(Journal& journal) : journal(journal) {}

    // Keys and window events last for one pump: the keys are cleared once pressed and the events
    // are swapped for default ones. A quit or focus change set by a test would otherwise be
    // reported again on the next tick.
    void PumpEvents(eng::InputState& input, eng::WindowEvents& events) override {
        journal.push_back("pump");
        for (eng::KeyCode key : keysToPress) input.PressKey(key);
        keysToPress.clear();
        events = std::exchange(nextEvents, {});
    }
    std::optional<eng::ScreenMetrics> CurrentScreen() override { return screen; }
    void Render(eng::Runtime& runtime) override {
        journal.push_back("render frame " + std::to_string(runtime.time.frameCount));
    }
    std::unique_ptr<eng::AudioBackend> CreateAudioBackend() override {
        auto backend = std::make_unique<eng::HeadlessAudioBackend>();
        // The raw pointer is taken before ownership goes to the caller; it serves to compare
        // identities and is good only while the caller keeps the backend.
        createdBackend = backend.get();
        return backend;
    }
    // No expected journal holds a "wait", so a tick that paced itself through the platform would
    // fail the comparisons.
    void WaitForNextFrame(double) override { journal.push_back("wait"); }

    std::vector<eng::KeyCode> keysToPress;
    eng::WindowEvents nextEvents;
    std::optional<eng::ScreenMetrics> screen;
    eng::AudioBackend* createdBackend = nullptr;

private:
    Journal& journal;
};

// Notes what a component sees of the frame and of the application.
struct Probe : eng::Component {
    Journal* journal = nullptr;
    explicit Probe(Journal& journal) : journal(&journal) {}
    void Update() override {
        if (eng::Input::State().GetKeyDown(eng::KeyCode::Space)) journal->push_back("space down in Update");
    }
    void OnGUI() override { journal->push_back("OnGUI"); }
    void OnApplicationFocus(bool hasFocus) override { journal->push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { journal->push_back("quit"); }
};

// The routine holds the journal by reference across its wait, so the journal has to outlive it.
eng::Routine EndOfFrame(Journal& journal) {
    co_await eng::WaitForEndOfFrame();
    journal.push_back("end of frame");
}

class EngineTest : public kit::EngineFixture {
protected:
    // Declared before the platform, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    Journal journal;
    ScriptedPlatform platform{journal};
};

TEST_F(EngineTest, InstallsTheComponentTypesOfEveryModule) {
    eng::InstallModules(kit.Engine());
    for (const char* name : {"RectTransform", "Canvas", "Button", "EventSystem", "Animator", "AudioSource",
                             "AudioListener", "VideoPlayer", "Transform", "Camera", "BoxCollider",
                             "SphereCollider", "MeshCollider", "GraphicRaycaster", "PhysicsRaycaster",
                             "SceneRenderSettings"}) {
        EXPECT_NE(eng::ComponentRegistry::Find(name), nullptr) << name;
    }
    eng::ResetModules();
    EXPECT_EQ(eng::ComponentRegistry::Find("Button"), nullptr) << "reset forgets the types";
}

TEST_F(EngineTest, InstallsOncePerRuntime) {
    eng::InstallModules(kit.Engine(), platform);
    const auto& hooks = kit.Engine().Hooks();
    // The counts after the first install are the yardstick, since how many hooks the modules add
    // does not matter here; only the render hook is fixed at one.
    const std::size_t input = hooks.Count(eng::FrameStage::Input);
    const std::size_t animation = hooks.Count(eng::FrameStage::Animation);
    EXPECT_EQ(hooks.Count(eng::FrameStage::Render), 1u);

    eng::InstallModules(kit.Engine(), platform);
    // Asking again without a platform must not replace the one already there: the journal below
    // still shows its pump and its render.
    eng::InstallModules(kit.Engine());
    EXPECT_EQ(hooks.Count(eng::FrameStage::Input), input);
    EXPECT_EQ(hooks.Count(eng::FrameStage::Animation), animation);
    EXPECT_EQ(hooks.Count(eng::FrameStage::Render), 1u);
    kit.Tick();
    EXPECT_EQ(journal, (Journal{"pump", "render frame 1"})) << "one platform, called once per frame";
}

TEST_F(EngineTest, ARuntimeMadeInsideAnotherDoesNotReinstallTheOuterOne) {
    eng::InstallModules(kit.Engine());
    const std::size_t input = kit.Engine().Hooks().Count(eng::FrameStage::Input);
    {
        // The inner runtime gets a full install of its own and is destroyed at the end of the
        // block. If only the latest runtime were remembered, the outer one would look new
        // afterwards and get its hooks twice.
        eng::Runtime inner;
        eng::InstallModules(inner);
        EXPECT_EQ(inner.Hooks().Count(eng::FrameStage::Input), input);
    }
    eng::InstallModules(kit.Engine());
    EXPECT_EQ(kit.Engine().Hooks().Count(eng::FrameStage::Input), input);
}

TEST_F(EngineTest, AFreshRuntimeGetsItsOwnInstall) {
    eng::InstallModules(kit.Engine());
    kit.Shutdown();
    // The next runtime may well sit at the same address.
    eng::Runtime next;
    EXPECT_EQ(next.Hooks().Count(eng::FrameStage::Render), 0u);
    eng::InstallModules(next);
    EXPECT_EQ(next.Hooks().Count(eng::FrameStage::Render), 1u);
}

TEST_F(EngineTest, ThePlatformFeedsInputBeforeTheFrameReadsIt) {
    eng::InstallModules(kit.Engine(), platform);
    eng::CreateObject("Probe").AddComponent<Probe>(journal);
    kit.Tick();  // the probe starts
    journal.clear();

    // Pressed during the pump of the next tick, the key is seen by Update in that same frame, not
    // one frame later.
    platform.keysToPress = {eng::KeyCode::Space};
    kit.Tick();
    EXPECT_EQ(journal, (Journal{"pump", "space down in Update", "OnGUI", "render frame 2"}));
}

TEST_F(EngineTest, RenderComesAfterDrawingAndBeforeEndOfFrameRoutines) {
    eng::InstallModules(kit.Engine(), platform);
    Probe& probe = eng::CreateObject("Probe").AddComponent<Probe>(journal);
    kit.Tick();
    journal.clear();
    // Started between two ticks, the routine has its wait end in the second frame, once the
    // platform has rendered.
    probe.StartCoroutine(EndOfFrame(journal));
    kit.Tick();
    EXPECT_EQ(journal, (Journal{"pump", "OnGUI", "render frame 2", "end of frame"}));
}

TEST_F(EngineTest, WindowQuitAndFocusReachTheApplication) {
    eng::InstallModules(kit.Engine(), platform);
    eng::CreateObject("Probe").AddComponent<Probe>(journal);
    kit.Tick();
    journal.clear();

    platform.nextEvents.focus = false;
    kit.Tick();
    EXPECT_FALSE(eng::Application::IsFocused());
    platform.nextEvents.focus = true;
    // Focus and quit arrive in one pump: focus is told first, then quit, and the frame still goes
    // on to OnGUI and render. A quit asked for by the window leaves the exit code at 0.
    platform.nextEvents.quitRequested = true;
    kit.Tick();
    EXPECT_TRUE(eng::Application::IsFocused());
    EXPECT_TRUE(eng::Application::IsQuitting());
    EXPECT_EQ(eng::Application::ExitCode(), 0);
    EXPECT_EQ(journal,
              (Journal{"pump", "blur", "OnGUI", "render frame 2", "pump", "focus", "quit", "OnGUI", "render frame 3"}));
}

TEST_F(EngineTest, TheWindowsScreenIsTheScreenTheGameAndItsUiSee) {
    eng::InstallModules(kit.Engine(), platform);
    platform.screen = eng::ScreenMetrics{1280, 720, 144.0f};
    kit.Tick();
    EXPECT_EQ(eng::Screen::Width(), 1280);
    EXPECT_EQ(eng::Screen::Height(), 720);
    EXPECT_FLOAT_EQ(eng::Screen::Dpi(), 144.0f);
    EXPECT_EQ(eng::UiScreen::Size(), glm::vec2(1280.0f, 720.0f));

    platform.screen = eng::ScreenMetrics{800, 600, 144.0f};
    kit.Tick();
    EXPECT_EQ(eng::UiScreen::Size(), glm::vec2(800.0f, 600.0f)) << "a resized window lays the UI out anew";

    // A zero-sized screen is skipped as a whole: size and dpi both stay at 800x600 and 144, and
    // three such frames log no error.
    platform.screen = eng::ScreenMetrics{0, 0, 0.0f};
    kit.Frames(3);
    EXPECT_EQ(eng::UiScreen::Size(), glm::vec2(800.0f, 600.0f)) << "a minimised window keeps the last size";
    EXPECT_FLOAT_EQ(eng::Screen::Dpi(), 144.0f);
    EXPECT_TRUE(kit.Console().Texts(eng::ConsoleStream::Error).empty());
}

TEST_F(EngineTest, SoundPlaysThroughThePlatformsBackend) {
    eng::InstallModules(kit.Engine(), platform);
    ASSERT_NE(platform.createdBackend, nullptr);
    EXPECT_EQ(&eng::Audio::Backend(), platform.createdBackend);
}

// Headless is what the runner and the tests had before there was a seam.
TEST_F(EngineTest, HeadlessKeepsTheScreenSettings) {
    eng::Screen::SetResolution(1024, 768);
    eng::InstallModules(kit.Engine());
    kit.Tick();
    EXPECT_EQ(eng::Screen::Width(), 1024);
    EXPECT_EQ(eng::UiScreen::Size(), glm::vec2(1024.0f, 768.0f))
        << "the runner's screen setting is the screen the UI lays out on";
    EXPECT_NE(eng::Audio::Headless(), nullptr);
    EXPECT_FALSE(eng::Application::IsQuitting());
}

TEST_F(EngineTest, ResetPutsTheModulesStaticsBack) {
    eng::InstallModules(kit.Engine(), platform);
    eng::Screen::SetResolution(640, 480);
    // No tick follows, so the key press is still waiting when the reset comes; the reset has to
    // drop it, along with the requested quit and the 640x480 screen.
    eng::Input::State().PressKey(eng::KeyCode::Space);
    eng::Application::Quit(4);
    eng::ResetModules();
    EXPECT_EQ(eng::Screen::Width(), 1920);
    EXPECT_EQ(eng::UiScreen::Size(), glm::vec2(1920.0f, 1080.0f));
    EXPECT_FALSE(eng::Input::State().HasPendingEvents());
    EXPECT_FALSE(eng::Application::IsQuitting());
}

}  // namespace
