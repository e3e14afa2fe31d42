/*
 * Checks that focus changes, a quit request and GUI drawing reach a component. The fixture uses a
 * bare runtime with the engine services attached in SetUp and shuts it down in TearDown.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Gui.h"
#include "engine/runtime/Runtime.h"
#include "tests/kit/EngineFixture.h"
#include "tests/kit/EngineServices.h"

namespace {

class Listener : public eng::Component {
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
    void OnGUI() override {
        eng::Gui::Label("frame");
        if (eng::Gui::Button("Quit")) eng::Application::Quit(3);
    }
};

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override { kit::AttachEngineServices(kit.Engine()); }
    void TearDown() override { kit.Shutdown(); }

    // Declared before listener because members are initialised in order, and listener's
    // initialiser already creates an object.
    kit::Runtime kit;
    Listener& listener = eng::CreateObject("Listener").AddComponent<Listener>();
};

TEST_F(ApplicationTest, FocusChangesAndQuitReachComponentsOnce) {
    eng::Application::SetFocus(true);  // no change
    eng::Application::SetFocus(false);
    eng::Application::SetFocus(false);
    eng::Application::SetFocus(true);
    eng::Application::Quit(2);
    // The first request wins: "quit" is heard once and the exit code stays 2.
    eng::Application::Quit(5);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"blur", "focus", "quit"}));
    EXPECT_TRUE(eng::Application::IsQuitting());
    EXPECT_EQ(eng::Application::ExitCode(), 2);
}

TEST_F(ApplicationTest, DrawingHooksDrawIntoOnePassPerFrame) {
    kit.Tick(0.02f);
    kit.Tick(0.02f);
    // One frame draws a label and a button, so 2 entries; a pass kept across both frames would
    // hold 4.
    ASSERT_EQ(eng::Gui::LastPass().size(), 2u) << "each frame starts a fresh pass";
    EXPECT_EQ(eng::Gui::LastPass()[0].text, "frame");

    // Makes Button return true in the next frame's OnGUI, which then calls Quit(3).
    eng::Gui::Press("Quit");
    kit.Tick(0.02f);
    EXPECT_TRUE(eng::Application::IsQuitting());
    EXPECT_EQ(eng::Application::ExitCode(), 3);
}

}  // namespace
